// The wave deck strip under a main deck, as far as the program has it yet:
// a strip (pplaconts) whose background the re-skin pass sets, with its
// waveform display.
#pragma once

#include "platform/ref.h"
#include "ui/kit/widgets/panels/pplaconts.h"

#include <cstdint>

// The strip's waveform display; its drawing comes with the strip.
class WaveDecknwtClasssc : public sc {
public:
    // Makes the waveform's background again from the current skin; until
    // the drawing exists the requests are counted.
    virtual void CreateWaveBackground() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;
};

class wavedeckbottomsc : public pplaconts {
public:
    platform::Ref<WaveDecknwtClasssc> wavedeckdisplay;
};
