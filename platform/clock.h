// The program's clocks: the tick counter (sixtieths of a second) and the
// microsecond counter, both counted from start-up and monotonic. Tests put
// a clock of their own in place of the system's with SetClockSource.
#pragma once

#include <cstdint>

namespace platform {

// A source of elapsed time. The system clock is the default; a test installs
// a ManualClock (or its own source) to drive every timing of the program.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Microseconds since an origin of the source's choosing; never decreases.
    virtual double microseconds() const = 0;
};

// Whole ticks (1/60 s) since start-up: the elapsed microseconds times 60,
// divided by one million and rounded down.
std::int64_t Ticks();

// Microseconds since start-up, as a double holding a whole number.
double Microseconds();

// Makes `source` the clock behind Ticks and Microseconds and returns the one
// it replaces; nullptr puts the system clock back. The caller keeps
// ownership and must restore the previous source before destroying it.
ClockSource* SetClockSource(ClockSource* source);

// A clock that moves only when told to; for tests.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(double startMicroseconds = 0) : now_(startMicroseconds) {}
    double microseconds() const override { return now_; }
    void set(double microseconds) { now_ = microseconds; }
    void advance(double microseconds) { now_ += microseconds; }
    void advanceTicks(std::int64_t ticks) { now_ += double(ticks) * 1e6 / 60.0; }

private:
    double now_;
};

// Installs a clock source for the lifetime of the object, then restores the
// previous one.
class ScopedClockSource {
public:
    explicit ScopedClockSource(ClockSource& source) : previous_(SetClockSource(&source)) {}
    ~ScopedClockSource() { SetClockSource(previous_); }
    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;

private:
    ClockSource* previous_;
};

} // namespace platform
