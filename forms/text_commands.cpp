/*
 * Selects a box's whole text, or replaces the clipboard's content with it; a blank box leaves the
 * old content alone.
 */
#include "forms/text_commands.h"

#include <cstdint>

#include "modules/blank_text.h"
#include "platform/forms/forms.h"

void SelectAllText(TextBox& box) {
    box.SetSelStart(0);
    box.SetSelLength(int32_t(box.Text().size()));
}

void CopyText(const TextBox& box) {
    if (!IsBlankText(box.Text())) {
        Clipboard.Clear();
        Clipboard.SetText(box.Text());
    }
}
