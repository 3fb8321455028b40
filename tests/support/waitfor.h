// Waiting in a test for what it checks: the condition is polled until it
// comes true or the bound runs out. What the tests wait for normally takes a
// few of the device's blocks; a loaded machine may take much longer, so the
// bound is generous and a passing test pays only for the real wait.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testwait {

inline bool waitFor(const std::function<bool()>& condition,
                    std::chrono::duration<double> bound = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace testwait
