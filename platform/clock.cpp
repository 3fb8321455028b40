#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Start-up is when the program's static objects are made, before main().
const SteadyClock::time_point startUp = SteadyClock::now();

class SystemClock : public ClockSource {
public:
    double microseconds() const override
    {
        auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - startUp);
        return double(elapsed.count());
    }
};

SystemClock systemClock;
std::atomic<ClockSource*> current{nullptr};

const ClockSource& source()
{
    ClockSource* installed = current.load(std::memory_order_acquire);
    return installed != nullptr ? *installed : systemClock;
}

} // namespace

double Microseconds()
{
    return std::floor(source().microseconds());
}

std::int64_t Ticks()
{
    // The small allowance keeps a clock advanced by exact sixtieths (which a
    // double cannot hold) from landing a hair below the tick it reached.
    return std::int64_t(std::floor(source().microseconds() * 60.0 / 1e6 + 1e-6));
}

ClockSource* SetClockSource(ClockSource* source)
{
    return current.exchange(source, std::memory_order_acq_rel);
}

} // namespace platform
