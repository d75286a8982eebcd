#pragma once
// The windows the tests left are destroyed, as at the end of the program; apart from windows.h,
// which the recording's win32.h cannot meet.

void DestroyWindowsLeft();
