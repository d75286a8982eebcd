// The Linux program's string table is the one it registers.

#include "platform/forms/app.h"
#include "platform/forms/detail/string_table.h"

std::optional<std::u16string> LoadResString(int id) {
    return forms_detail::RegisteredString(id);
}
