#pragma once

#include "platform/windows/detail/form_impl.h"

namespace forms_detail {
// WM_TIMER of a window: true when it was one of its timers'.
bool TimerTicked(Form::Impl& form, WPARAM id);
}  // namespace forms_detail
