/*
 * Runs a form's timers on the system's WM_TIMER messages. Each timer enters itself in its form's
 * list and sets the system timer anew whenever its switch or interval changes; the form's window
 * procedure passes the ticks to TimerTicked, which finds the timer by its id.
 */
#include "platform/forms/form_timer.h"

#include <algorithm>

#include "platform/windows/detail/form_timer_impl.h"

// The system's own timer: WM_TIMER on the window's queue, on the system's clock.
struct FormTimer::Clock {
    void Arm() {
        // An interval of 0 or less stops the clock, though Enabled still reads true.
        if (enabled && interval > 0) {
            SetTimer(hwnd, Id(), UINT(interval), nullptr);  // restarts the count
        } else {
            KillTimer(hwnd, Id());
        }
    }
    // The timer's address serves as id, unique among those alive.
    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(owner); }

    const FormTimer* owner;
    HWND hwnd;
    bool enabled;
    int32_t interval;
};

FormTimer::FormTimer(Container* parent, const TimerProps& props)
    : form_(&parent->ParentForm()),
      clock_(std::make_unique<Clock>(
          Clock{this, forms_detail::ImplOf(*form_).hwnd, props.Enabled, props.Interval})) {
    forms_detail::ImplOf(*form_).timers.push_back(this);
    clock_->Arm();
}

FormTimer::~FormTimer() {
    KillTimer(clock_->hwnd, clock_->Id());
    std::erase(forms_detail::ImplOf(*form_).timers, this);
}

bool FormTimer::Enabled() const {
    return clock_->enabled;
}

void FormTimer::SetEnabled(bool enabled) {
    clock_->enabled = enabled;
    clock_->Arm();
}

int32_t FormTimer::Interval() const {
    return clock_->interval;
}

void FormTimer::SetInterval(int32_t ms) {
    clock_->interval = ms;
    clock_->Arm();
}

namespace forms_detail {

bool TimerTicked(Form::Impl& form, WPARAM id) {
    for (FormTimer* timer : form.timers) {
        if (reinterpret_cast<UINT_PTR>(timer) == id) {
            // KillTimer leaves a tick that is already queued, so one may arrive after the timer
            // was switched off.
            if (timer->Enabled() && timer->Timer) {
                timer->Timer();
            }
            return true;
        }
    }
    return false;
}

}  // namespace forms_detail
