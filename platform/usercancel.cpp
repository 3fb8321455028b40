/*
 * Keeps one process-wide callback behind a mutex and asks it whether long work should stop.
 */
#include "platform/usercancel.h"

#include <mutex>
#include <utility>

namespace platform {

namespace {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<bool()>& cancelSource()
{
    static std::function<bool()> current;
    return current;
}

} // namespace

bool UserCancelled()
{
    // The copy is called after the lock is released, so a source may itself call
    // SetUserCancelledSource without deadlock.
    std::function<bool()> ask;
    {
        std::lock_guard lock(sourceMutex());
        ask = cancelSource();
    }
    return ask && ask();
}

std::function<bool()> SetUserCancelledSource(std::function<bool()> next)
{
    std::lock_guard lock(sourceMutex());
    return std::exchange(cancelSource(), std::move(next));
}

} // namespace platform
