#pragma once
// The texts Qt draws itself (the edit menu of a text box, the buttons of its dialogs) in the
// user's language where the program speaks it: Japanese.

namespace forms_detail {

// Installs Qt's Japanese translation when LC_ALL, LC_MESSAGES or LANG (the first one set) names a
// Japanese locale, and takes away one installed before otherwise. True when it is installed.
bool UseToolkitTranslation();

}  // namespace forms_detail
