/*
 * Leaves arguments, file names and streams as the system gives them, with no conversion.
 */
#include "cli/system_io.h"

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void UseBinaryStreams() {}

std::FILE* OpenInput(const char* name) {
    return std::fopen(name, "rb");
}

bool ReaderGone(int) {
    return false;
}
