#pragma once
// The strings the program registered (RegisterStringTable), for each backend's LoadResString,
// which adds the executable's own where it carries any.

#include <optional>
#include <string>

namespace forms_detail {
std::optional<std::u16string> RegisteredString(int id);
}  // namespace forms_detail
