#pragma once
// The records the modules keep for the whole run, and the state a new run starts from (a test
// that starts the program's windows afresh). A module's new record is reset here too:
// scripts/lint.sh finds one that is not.

#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"

inline void ResetModuleState() {
    Module1 = {};
    Module2 = {};
    modFormUP = {};
}
