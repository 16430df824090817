# SPDX-License-Identifier: MIT
# Writes the bytes of INPUT into OUTPUT as the C++ array NAME, for the program to carry the file in
# itself. Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=identifier -P embed.cmake
#
# The array goes to the section .rodata1, which the linker's default script places after all of the
# program's other read-only data: bytes that are read only when asked for then share no page with
# data that every start reads (the kernel maps a program's pages in blocks around each one read).
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Thirty-two bytes a line.
string(REPEAT "0x[0-9a-f][0-9a-f]," 32 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Made from ${INPUT} by embed.cmake.
extern const unsigned char ${NAME}[];
[[gnu::section(\".rodata1\")]] const unsigned char ${NAME}[] = {
${bytes}
};
")
