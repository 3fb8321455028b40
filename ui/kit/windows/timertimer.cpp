/*
 * Runs the owner's handlers in a fixed order at each firing and guards against nested firings with
 * running_.
 */
#include "ui/kit/windows/timertimer.h"

#include "platform/scopeexit.h"

namespace {

void raise(const std::function<void()>& event)
{
    if (event)
        event();
}

} // namespace

void timertimer::Period2(int milliseconds)
{
    // Read before switching off, or Off would be what gets restored.
    const platform::TimerMode mode = Mode();
    SetMode(platform::TimerMode::Off);
    SetPeriod(milliseconds);
    SetMode(mode);
}

void timertimer::Event_Action()
{
    if (running_)
        return;
    running_ = true;
    // Clears the flag even when a handler throws; otherwise every later firing would be skipped.
    const platform::ScopeExit done([this] { running_ = false; });
    raise(action);
    raise(actionfast);
    raise(ActionFastB);
    if (index == 0)
        index = 1;
    else
        raise(actionslow);
}
