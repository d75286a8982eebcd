#pragma once
// A timer of a window. Ticks come on the user-interface thread. Like the classic Windows timer,
// ticks fall on a 15.625 ms clock, so an interval below 16 ms runs at about 15.6 ms.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/forms/control.h"

class FormTimer {
  public:
    FormTimer(Container* parent, const TimerProps& props);
    ~FormTimer();
    FormTimer(const FormTimer&) = delete;
    FormTimer& operator=(const FormTimer&) = delete;

    bool Enabled() const;
    void SetEnabled(bool enabled);  // (re)starts the count when true
    int32_t Interval() const;
    void SetInterval(int32_t ms);  // restarts the count; 0 stops the ticks

    std::function<void()> Timer;

    struct Clock;

  private:
    Form* form_;
    std::unique_ptr<Clock> clock_;
};
