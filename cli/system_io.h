// What albhed's command line and streams need of the system, which Windows gives otherwise.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The arguments as UTF-8, the program's name first; on Windows from the wide command line, so
// that every file name comes through whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard input and output as bytes: no line end changed, no end at a Ctrl+Z.
void UseBinaryStreams();

// A file named in UTF-8 (as Utf8Arguments gives it), opened to read bytes.
std::FILE* OpenInput(const char* name);

// Whether a write that failed with that errno went into a pipe whose reader is gone. Where a
// closed pipe raises a signal, the signal ends albhed before it sees the error.
bool ReaderGone(int error);
