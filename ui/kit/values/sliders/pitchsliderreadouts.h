// The readouts beside a deck's pitch and tempo slider: the number its
// percent readout shows for the deck's view mode and the readout style, and
// the BPM the deck plays at. The readout controls format the numbers.
#pragma once

#include <cstdint>

class ppla;

namespace pitchsliderreadout {

// The slider's temporary setting: while it is active the readouts follow its
// position instead of the deck state.
struct Temporary {
    bool active = false;
    double position = 0;
};

// The signed fraction the slider's position stands for (0.08 for +8
// percent); a pitch in steps times 0.001.
double valuePercentNewer(ppla& deck, const Temporary& temporary, bool equal);
// The speed factor; a pitch in steps times 0.001.
double valuePercent100(ppla& deck, const Temporary& temporary);
// The speed factor less 1; a pitch in steps times 0.001.
double valuePercent(ppla& deck, const Temporary& temporary);

// What the percent readout shows for a deck with content: the signed
// fraction in style 0 and for a pitch, else the factor (style 2 its inverse)
// at most 9.999.
double readoutValue(ppla& deck, const Temporary& temporary, std::int64_t style, bool equal);
// Hands the numbers to the percent readout of the deck's current panel and
// to the deck's BPM readout; a deck without its panel touches neither.
void DispString(ppla& deck, const Temporary& temporary, std::int64_t style, bool equal);

} // namespace pitchsliderreadout
