#pragma once
// windows.h for the backend's own files. It comes after the toolkit's headers, so that its
// macros of the same names (RGB, the COLOR_ indexes) stand for the values already declared.

#include "platform/forms/forms.h"

#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <windowsx.h>
