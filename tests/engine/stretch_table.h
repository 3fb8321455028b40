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
    // how far the reported latency may be from the measured one.
    int hop;
    // How much of the clicks' energy (dB) may be lost when speeding up.
    double clickLossAtSpeedUp = 3;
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
