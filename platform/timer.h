// Timers: an Action event raised on the main thread, once or repeatedly,
// every Period milliseconds, entering application code through the guard.
// Mode and period can be set from any of the application's threads; setting
// either while the timer is on starts its period anew from that moment.
// Needs the application object (QCoreApplication) for the events to come.
#pragma once

#include <functional>
#include <memory>

#include "platform/ref.h"

namespace platform {

enum class TimerMode {
    Off = 0,
    Single = 1,   // fires once, then turns itself off (before its action runs)
    Multiple = 2, // fires every period
};

class Timer : public Object {
public:
    // Off, with a period of 1000 ms.
    Timer();
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    TimerMode Mode() const;
    void SetMode(TimerMode mode);
    int Period() const;
    void SetPeriod(int ms);

    // The handler of the Action event, called by the default Event_Action
    // (for a timer owned by a window, say).
    void SetActionHandler(std::function<void(Timer&)> handler);

protected:
    virtual void Event_Action();

private:
    struct Core;
    void apply();

    std::shared_ptr<Core> core_;
};

} // namespace platform
