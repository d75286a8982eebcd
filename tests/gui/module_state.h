#pragma once
// The module state of a new run, for tests that start the program's windows afresh.

#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"

inline void ResetModuleState() {
    Module1 = {};
    Module2 = {};
    modFormUP = {};
}
