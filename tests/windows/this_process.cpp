/*
 * Fetches the process id where windows.h is confined.
 */
#include "this_process.h"

#include <windows.h>

unsigned long ThisProcessId() {
    return GetCurrentProcessId();
}
