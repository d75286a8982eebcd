#pragma once
// What the test program does around its tests, apart from windows.h, which the recording's
// win32.h cannot meet: each test starts with the pointer in the screen's corner, away from the
// windows it shows; the windows left are destroyed at the end, as at the end of the program.

void PutPointerAway();
void DestroyWindowsLeft();
