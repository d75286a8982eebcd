// Writes this system's code page 932 mapping (cp932_mapping.h) to the file named, as the fixture
// that the Windows build's test compares Windows' own mapping with.
#include <cstdio>

#include "cp932_mapping.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: cp932_mapping_dump FILE\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    const std::string lines = Cp932Mapping();
    const bool written =
        out != nullptr && std::fwrite(lines.data(), 1, lines.size(), out) == lines.size();
    return out != nullptr && std::fclose(out) == 0 && written ? 0 : 1;
}
