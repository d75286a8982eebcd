/*
 * Drives each form timer from a single-shot QTimer whose due times are rounded up to a tick clock
 * of 64 a second. Arm computes the next due time, Fired checks that it has come, and Tick arms the
 * next period before running the handler. While HoldTimerTicks is on, clocks that come due wait in
 * a shared list, and releasing the hold ticks them.
 */
#include "platform/forms/form_timer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "platform/qt/detail/form_impl.h"

namespace {

constexpr int64_t kTickMicros = 15625;  // the classic Windows timer clock: 64 ticks a second

int64_t NowMicros() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.nsecsElapsed() / 1000;
}

// Rounds up to a multiple of the tick: 20000 becomes 31250, while 31250 stays as it is.
int64_t NextTick(int64_t micros) {
    return (micros + kTickMicros - 1) / kTickMicros * kTickMicros;
}

std::vector<FormTimer::Clock*>& Held() {
    static std::vector<FormTimer::Clock*> held;
    return held;
}

bool& Holding() {
    static bool holding = false;
    return holding;
}

}  // namespace

struct FormTimer::Clock {
    Clock(FormTimer* owner, const TimerProps& p)
        : owner(owner), enabled(p.Enabled), interval(p.Interval) {
        qtimer.setSingleShot(true);
        qtimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&qtimer, &QTimer::timeout, [this] { Fired(); });
    }
    // A clock destroyed during a hold must leave the list, or the release would tick a dead
    // pointer.
    ~Clock() { std::erase(Held(), this); }

    // Due times fall on the tick clock; a running timer counts from its last due time, so a
    // slow handler does not stretch the period.
    void Arm(bool restart) {
        std::erase(Held(), this);
        if (!enabled || interval <= 0) {
            qtimer.stop();
            return;
        }
        // With an interval of 100 ms, a start at 20000 is due at 120000, rounded up to 125000. The
        // next period counts from 125000, giving 225000, rounded up to 234375.
        const int64_t now = NowMicros();
        // A timer more than one tick late counts from one tick ago, so missed periods are dropped
        // rather than fired in a burst.
        const int64_t from = restart ? now : std::max(due, now - kTickMicros);
        due = NextTick(from + int64_t(interval) * 1000);
        if (due <= now) {
            due = NextTick(now + 1);
        }
        qtimer.start(int(std::ceil(double(due - now) / 1000.0)));
    }

    void Fired() {
        if (NowMicros() + 500 < due) {  // woke a little early
            qtimer.start(int(std::ceil(double(due - NowMicros()) / 1000.0)));
            return;
        }
        if (Holding()) {
            // The single-shot timer is not started again here, so a clock is in the list once at
            // most and stays silent until the release.
            Held().push_back(this);
            return;
        }
        Tick();
    }

    void Tick() {
        // Armed before the handler runs, so that an Enabled or Interval set by the handler has the
        // last word.
        Arm(false);
        if (owner->Timer) {
            owner->Timer();
        }
    }

    FormTimer* owner;
    bool enabled;
    int32_t interval;
    int64_t due = 0;
    QTimer qtimer;
};

FormTimer::FormTimer(Container* parent, const TimerProps& props)
    : form_(&parent->ParentForm()), clock_(std::make_unique<Clock>(this, props)) {
    forms_detail::ImplOf(*form_).timers.push_back(this);
    clock_->Arm(true);
}

FormTimer::~FormTimer() {
    std::erase(forms_detail::ImplOf(*form_).timers, this);
}

bool FormTimer::Enabled() const {
    return clock_->enabled;
}

void FormTimer::SetEnabled(bool enabled) {
    clock_->enabled = enabled;
    // Setting Enabled starts the period afresh even when the value is unchanged.
    clock_->Arm(true);
}

int32_t FormTimer::Interval() const {
    return clock_->interval;
}

void FormTimer::SetInterval(int32_t ms) {
    clock_->interval = ms;
    clock_->Arm(true);
}

namespace forms_detail {

void HoldTimerTicks(bool hold) {
    Holding() = hold;
    if (!hold) {
        // The list is moved out first because Tick reaches Arm, which erases from Held() and would
        // upset a loop over it.
        auto held = std::move(Held());
        Held().clear();
        for (FormTimer::Clock* clock : held) {
            clock->Tick();  // one tick for all that came due meanwhile, as WM_TIMER does
        }
    }
}

}  // namespace forms_detail
