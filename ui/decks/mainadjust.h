// The master controls panel, as far as the program has it yet: its two
// backgrounds, which the re-skin pass sets, and the requests to lay out its
// equaliser again. Its tempo state is mainadjustmodule.h.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class giffext;

class mainadjust : public scContainer {
public:
    // Mode 1 lays the equaliser out even when nothing changed; the layout
    // comes with the panel, until then the requests are counted.
    virtual void updateequalizer(std::int64_t mode)
    {
        (void)mode;
        ++equalizerUpdates;
    }

    platform::Ref<giffext> bkA;
    platform::Ref<giffext> bkB;
    std::int64_t equalizerUpdates = 0;
};
