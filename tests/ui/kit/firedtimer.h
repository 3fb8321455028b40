// A timer whose firings the test makes itself.
#pragma once

#include "ui/kit/windows/timertimer.h"

class FiredTimer : public timertimer {
public:
    void fire() { Event_Action(); }
};
