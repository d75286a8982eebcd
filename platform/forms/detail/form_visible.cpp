/*
 * Passes a visibility flag on to Show or Hide.
 */
#include "platform/forms/form.h"

void Form::SetVisible(bool visible) {
    if (visible) {
        Show();
    } else {
        Hide();
    }
}
