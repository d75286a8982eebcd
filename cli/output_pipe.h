// The one POSIX call of albhed's output, apart so that a build without it can leave it out.
#pragma once

#include <cstddef>

// When standard output is a pipe whose buffer holds less than bytes, asks for one that holds
// them, so that albhed and its reader work at the same time instead of by turns. A refusal (the
// system's limit for unprivileged users, an old kernel) changes nothing and is not reported.
void GrowOutputPipe(size_t bytes);
