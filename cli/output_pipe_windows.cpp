#include "cli/output_pipe.h"

// A pipe's buffer is chosen by the program that makes it; the reader's end cannot grow it.
void GrowOutputPipe(size_t) {}
