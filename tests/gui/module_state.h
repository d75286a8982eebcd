#pragma once
// The module state of a new run, for tests that start the program's windows afresh.

#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"

inline void ResetModuleState() {
    FormInfo = {};
    ActiveFormFlag = 0;
    PrevWndProc = 0;
    MainMenuHandle = 0;
    StatusTarget = nullptr;
    DockedBottom = 0;
    DockedLeft = 0;
    MenuHintBusy = false;
    ZoomFromRect = {};
    ZoomToRect = {};
}
