// Preloaded into a program: iconv as a C library without the CP932 conversion module has it.
#include <dlfcn.h>
#include <iconv.h>
#include <strings.h>

#include <cerrno>
#include <initializer_list>

extern "C" iconv_t iconv_open(const char* to, const char* from) {
    for (const char* name : {to, from}) {
        if (strncasecmp(name, "CP932", 5) == 0) {
            errno = EINVAL;
            return iconv_t(-1);
        }
    }
    using Open = iconv_t (*)(const char*, const char*);
    static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "iconv_open"));
    return next(to, from);
}
