// The offset player view of the main window, as far as the program has it
// yet: the requests to make its waveform pictures again at a skin change,
// counted until its drawing exists.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class OffsetPlaysc : public sc {
public:
    virtual void CreateWaveBackground() { ++skinRebuilds; }
    virtual void CreateWavePocture() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;
};
