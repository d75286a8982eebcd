#pragma once
// Whether the display the toolkit will open is there, asked before the application object is
// made: without one, Qt aborts with a long message and a core dump.

#include <optional>
#include <string>

// Nothing when a display platform Qt will try is usable (or is one this check does not know);
// otherwise one line for the user, in Japanese and English, saying what is missing and what to
// do. Call after ChooseDisplayPlatform.
std::optional<std::string> DisplayProblem();
