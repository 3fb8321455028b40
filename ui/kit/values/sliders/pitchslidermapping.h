// The arithmetic of a deck's pitch and tempo slider: between the slider's
// position (0 the top of the travel, 1 the bottom, 0.5 the centre) and the
// tempo, rate or pitch its deck state holds for the state's view mode (0
// tempo, 1 rate, 2 pitch). Tempo and rate are speed factors within a range
// in percent; pitch is whole pitch steps within a range of steps. With the
// equal mapping the top of the travel slows down by the ratio by which the
// bottom speeds up; otherwise the factor is linear in the position.
#pragma once

#include <cstdint>

class ppla;

namespace pitchslidermap {

// The factor of a signed position s (-1 top, +1 bottom) in a range r in
// percent; a range of 0 acts as 100. Never below 0.0002.
double APplyrange(double s, double r, bool equal);
// The position (0..1) of a factor in a range; a factor beyond the range
// reads as the end of the travel, a range of 0 as 100.
double APplyrange_get01(double f, double r, bool equal);

// The position that shows the deck state's value in its view mode; 0 in a
// mode that is none of the three. A pitch range of 0 reads the centre.
double positionOf(ppla& deck, bool equal);
// Stores the position into the deck state for its view mode and has the
// deck apply it; the deck's bend returns to neutral. A mode that is none of
// the three stores nothing and applies nothing.
void store(ppla& deck, double p, bool equal);
// Moves the view mode's value by steps: a BPM target by tenths of a BPM
// from its value rounded to a tenth, a factor by thousandths, a pitch by
// whole steps. A step that passes the unchanged value (the deck's BPM, or
// factor 1) stops on it. Then the state's composition stream and the deck
// are brought up to date.
void adjust(ppla& deck, double steps);
// A readout value back to a factor: a pitch passes unchanged; otherwise by
// the readout style, 0 a signed fraction, 1 a factor, 2 an inverse factor,
// any other style 0.
double convertpercentagetorate(std::int64_t viewmode, std::int64_t style, double x, bool equal);

} // namespace pitchslidermap
