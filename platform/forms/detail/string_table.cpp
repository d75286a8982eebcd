// The program's string table: registered once at start, read by number.

#include "platform/forms/detail/string_table.h"

#include <map>

#include "platform/forms/app.h"

namespace {
// Built on first use, so a call during static initialisation finds it ready.
std::map<int, std::u16string>& Strings() {
    static std::map<int, std::u16string> strings;
    return strings;
}
}  // namespace

void RegisterStringTable(std::vector<std::pair<int, std::u16string>> strings) {
    // A second registration replaces the first; within one list the last entry for a number wins.
    Strings().clear();
    for (auto& entry : strings) {
        Strings()[entry.first] = std::move(entry.second);
    }
}

std::optional<std::u16string> forms_detail::RegisteredString(int id) {
    // Indexing with [] would add an empty entry for a missing number.
    const auto it = Strings().find(id);
    if (it == Strings().end()) {
        return std::nullopt;
    }
    return it->second;
}
