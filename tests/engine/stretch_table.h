// The table of the pitch-keeping tempo modes: one row per mode, through the
// tempo-mode unit, over tempo {0.8, 1.25} x {1 kHz sine, two-tone chord,
// 120 BPM clicks}. Every row gives its mode's figures at each tempo, each
// with its source beside the row: the mode's block geometry and gains, or
// the property of its kind of stretcher that it departs from, and why. The
// test holds the mode to those figures, within what the measurement of a
// click's centre and of a level can resolve, so that a change in how a mode
// sounds or keeps time fails. A test program
// instantiates StretcherTable with its rows:
//   INSTANTIATE_TEST_SUITE_P(Name, StretcherTable, testing::ValuesIn(rows));
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "tempomode_params.h"

namespace stretch {

// What a mode must meet at one tempo. The frame figures are bounds worked
// out from the mode's block geometry; the levels are what its kind of
// stretcher gives, computed from its geometry where the row can.
struct Figures {
    // The mode's hop: the input advance of its steps (in input frames), the
    // granularity of its reported latency.
    int hop;
    // The largest latency error (frames) at a click, and at the onset of the
    // sine or the chord.
    int clickLatency;
    int onsetLatency;
    // The largest error (frames) of the spacing of two consecutive clicks.
    int spacing;
    // The level (dB) of the sine and of the chord against the input's, and
    // the energy (dB) of the click train against the input's.
    double sineDb, chordDb, clickDb;
};

struct ModeCase {
    ModeParameters parameters;
    Figures slower;  // at tempo 0.8
    Figures faster;  // at tempo 1.25
    // Whether the unit gets the track's BPM at the tempo before the blocks,
    // as a deck gives it: the stretchers whose blocks follow the beat.
    bool followsBeat = false;
    // Where a tone counts as ended: 0 at a level of 0.05; otherwise at this
    // share of the output's own level over its middle second. A stretcher
    // that blends its blocks into a reverb rings on after its input, a few dB
    // below the stretched tone; its tone ends where it falls to half its
    // level.
    double endShare = 0;
};

inline void PrintTo(const ModeCase& m, std::ostream* os)
{
    *os << m.parameters.name;
}

} // namespace stretch

class StretcherTable : public ::testing::TestWithParam<stretch::ModeCase> {
protected:
    static void SetUpTestSuite();
};
