// Helpers of the worker thread tests: waits that let the bodies run and the
// main thread's posted work happen, measured in real time.
#pragma once

#include "base/files/blankthread.h"
#include "platform/thread.h"

#include <QCoreApplication>

#include <chrono>

namespace threadstest {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Handles the main thread's events and gives the bodies their turns until
// the condition holds, at most for the time given; whether it holds.
template <class Condition>
bool settle(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until)
            return false;
        QCoreApplication::processEvents();
        platform::SleepYielding(2);
    }
    return true;
}

} // namespace threadstest
