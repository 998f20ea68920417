#pragma once
// "Now" as a date value: days since 1899-12-30 00:00 UTC as a real number. One clock for
// the whole game; tests and headless runs set it and let it advance 1/60 s per frame.

namespace engine {

class Clock {
 public:
  // A clock that follows the system time.
  Clock() = default;
  // A clock that stands at `days` until advanced.
  static Clock manual(double days) {
    Clock c;
    c.manual_ = true;
    c.now_ = days;
    return c;
  }

  double now() const;
  bool is_manual() const { return manual_; }
  void set(double days) {
    manual_ = true;
    now_ = days;
  }
  // Advances a manual clock; a system clock ignores it.
  void advance_seconds(double s) {
    if (manual_) now_ += s / 86400.0;
  }

 private:
  bool manual_ = false;
  double now_ = 0;
};

}  // namespace engine
