// A timer object that does not run by itself: its owner calls DoAction,
// which raises Action while Active is set.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <functional>

class IdleTimer : public platform::Object {
public:
    virtual void DoAction()
    {
        if (Active)
            Event_Action();
    }

    bool Active = false;
    // Carried for the owner; nothing here reads them.
    std::int64_t Period = 1;
    std::int64_t CountForPeriod = 0;

    std::function<void()> Action;

protected:
    // Raises Action; a subclass may handle it itself instead.
    virtual void Event_Action()
    {
        if (Action)
            Action();
    }
};
