// The pitch-keeping tempo modes through the tempo-mode unit, set up with the
// factory defaults of their tempo-mode definitions: their rows of the
// stretcher table (stretch_table.cpp).

#include <vector>

#include <gtest/gtest.h>

#include "stretch_table.h"

using namespace stretch;

namespace {

std::vector<ModeCase> modes()
{
    return {
        {auDefaults(), 512},
        // A time-domain stretcher skips input between its grains when it
        // speeds up. The factory settings of "Houg MB" give its middle band,
        // where a click lands before the transient follower has risen, grains
        // whose fade-out covers 0.1 of their length while the input moves on
        // by 0.25 of it at tempo 1.25: part of each click is skipped (about
        // 4.5 dB).
        {hougMBDefaults(), 9200, 6},
        {hougTDDefaults(), 4600},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(PitchKeeping, StretcherTable, testing::ValuesIn(modes()));
