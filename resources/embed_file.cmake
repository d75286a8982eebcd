# SPDX-License-Identifier: MIT
# Writes a C++ source that returns the bytes of a file:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=Name -DHEADER=header.h -P embed_file.cmake
# With several files (INPUT=a|b|c) the function returns the bytes of each, in that order.
string(REPLACE "|" ";" inputs "${INPUT}")
set(arrays "")
set(names "")
set(index 0)
foreach(input IN LISTS inputs)
    file(READ "${input}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "const unsigned char bytes${index}[] = {\n${bytes}\n};\n")
    list(APPEND names "bytes${index}")
    math(EXPR index "${index} + 1")
endforeach()
list(LENGTH inputs count)
if(count EQUAL 1)
    set(function "std::span<const unsigned char> ${FUNCTION}() {\n    return bytes0;\n}\n")
else()
    list(JOIN names ", " spans)
    set(function "std::vector<std::span<const unsigned char>> ${FUNCTION}() {\n    return {${spans}};\n}\n")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}.\n#include \"${HEADER}\"\n\nnamespace {\n${arrays}}  // namespace\n\n${function}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
