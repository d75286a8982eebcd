// The names of the files that ReplaceFileBytes writes before they take a file's place:
// ".NAME.PID.N.tmp" beside NAME, PID the writer's, N the attempt.
#pragma once

#include <filesystem>

std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned long pid,
                                    int attempt);

// The PID of a name of that form, or 0 for any other name.
unsigned long TemporaryWriter(std::filesystem::path::string_type name);
