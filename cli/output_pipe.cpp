/*
 * Raises the kernel's buffer for standard output when that is a pipe smaller than asked, and
 * otherwise leaves it as it is.
 */
#include "cli/output_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void GrowOutputPipe(size_t bytes) {
#ifdef F_SETPIPE_SZ
    struct stat info;
    if (fstat(STDOUT_FILENO, &info) != 0 || !S_ISFIFO(info.st_mode)) {
        return;
    }
    const int size = fcntl(STDOUT_FILENO, F_GETPIPE_SZ);
    if (size >= 0 && size_t(size) < bytes) {
        fcntl(STDOUT_FILENO, F_SETPIPE_SZ, int(bytes));
    }
#else
    (void)bytes;
#endif
}
