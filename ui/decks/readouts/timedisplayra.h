// A time display whose press is reported to its owner (code 8), so the owner
// can act on a click on the time; the owner's true answer keeps the mouse.
#pragma once

#include "ui/kit/widgets/displays/timedisplaysc.h"

class timedisplayra : public timedisplaysc {
public:
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
};
