/*
 * Wraps dlopen with all symbols resolved at load; a failed open leaves a null handle, which the
 * other methods check.
 */
#include "platform/library/shared_library.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* SharedLibrary::Address(const char* symbol) const {
    return handle_ != nullptr ? dlsym(handle_, symbol) : nullptr;
}
