#pragma once
// The period rule of a timer control: negative counts as 0, the same value changes
// nothing, another value stops the timer and, when positive, starts it anew so that
// the first tick comes one full period later.
#include <cstdint>

class TimerPeriod {
 public:
  enum class Change { None, Stop, Restart };

  Change set(int32_t period_ms) {
    if (period_ms < 0) period_ms = 0;
    if (period_ms == period_) return Change::None;
    period_ = period_ms;
    return period_ > 0 ? Change::Restart : Change::Stop;
  }
  int32_t period() const { return period_; }

 private:
  int32_t period_ = 0;
};
