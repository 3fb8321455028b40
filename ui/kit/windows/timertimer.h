// The periodic timer of the main window's scheduler. Each firing raises, in
// this order, action, actionfast and ActionFastB, and then actionslow on
// every firing but the very first, so one timer feeds the fast passes and
// the slow pass. An event the owner does not handle is skipped; one that
// raises ends its firing there. A firing that comes while an event is still
// running (a modal dialog opened from it runs the event loop) is skipped, so
// the events never run inside themselves.
#pragma once

#include "platform/timer.h"

#include <cstdint>
#include <functional>

class timertimer : public platform::Timer {
public:
    // Changes the period and keeps the mode: an off timer stays off, a
    // repeating one repeats at the new period.
    void Period2(int milliseconds);

    std::function<void()> actionslow;
    std::function<void()> actionfast;
    std::function<void()> action;
    std::function<void()> ActionFastB;

    // 0 until the first firing, then 1 for good (switching the timer off and
    // on does not reset it).
    std::int64_t index = 0;

protected:
    void Event_Action() override;

private:
    bool running_ = false;
};
