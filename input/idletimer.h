// A soft timer without a clock of its own: whoever drives it calls DoAction,
// and it raises Action while it is active. The main window's scheduler pass
// drives its soft timers this way; Period and CountForPeriod are kept for
// the owner and not read here.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <functional>

class IdleTimer : public platform::Object {
public:
    void DoAction()
    {
        if (Active && Action)
            Action();
    }

    bool Active = false;
    std::int64_t Period = 1;
    std::int64_t CountForPeriod = 0;
    // The owner's handler; none does nothing.
    std::function<void()> Action;
};
