// The table of the pitch-keeping tempo modes: one row per mode, through the
// tempo-mode unit, over tempo {0.8, 1.25} x {1 kHz sine, two-tone chord,
// 120 BPM clicks}. A test program instantiates StretcherTable with its rows:
//   INSTANTIATE_TEST_SUITE_P(Name, StretcherTable, testing::ValuesIn(rows));
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "tempomode_params.h"

namespace stretch {

struct ModeCase {
    ModeParameters parameters;
    // The longest hop of the stretcher at these settings, in input frames:
    // how far the reported latency may be from the measured one. Mode 0
    // renders in steps of 512; the time-domain stretchers' hop is at most
    // their longest block (block length plus search range) at 0.8 and 1.25,
    // the multiband one's lowest band counting twice for its half rate.
    int hop;
    // How much of the clicks' energy (dB) may be lost when speeding up. A
    // time-domain stretcher skips input between its grains when it speeds
    // up. The factory settings of "Houg MB" give its middle band, where a
    // click lands before the transient follower has risen, grains whose
    // fade-out covers 0.1 of their length while the input moves on by 0.25
    // of it at tempo 1.25: part of each click is skipped (about 4.5 dB).
    double clickLossAtSpeedUp = 3;
    // How much the clicks' energy (dB) may grow. The block overlap stretcher
    // ("Omitpo") overlap-adds its blocks without a search and without
    // normalising: at its factory settings the input moves on by 0.4 of a
    // block, so every click is laid down about 2.5 times (about +3.9 dB).
    double clickGain = 3;
    // Whether the unit gets the track's BPM at the tempo before the blocks,
    // as a deck gives it: the stretchers whose blocks follow the beat.
    bool followsBeat = false;
    // Where a tone counts as ended: 0 at a level of 0.05; otherwise at this
    // share of the output's own level over its middle second. A stretcher
    // that blends its blocks into a reverb rings on after its input, a few dB
    // below the stretched tone; its tone ends where it falls to half its
    // level.
    double endShare = 0;
    // How far (dB) the level of the sine and the chord may be from the input's.
    double levelTolerance = 3;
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
