// The comb and all-pass cells of the reverbs.

#include <cmath>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "effects/reverb/reverbcells.h"
#include "platform/rbj.h"

TEST(ReverbCells, LengthFollowsSizeAndSpread)
{
    struct Case { float size, spread; int side, length; };
    const Case cases[] = {
        {1116, 0, 0, 1116}, {1116, 0.115f, 1, 1139}, {1116, 0.115f, 0, 1116},
        {4000, 0, 0, 3000}, {0, 0, 0, 1}, {3000, 5, 1, 3200},  // capped at the reservation
    };
    for (const Case& c : cases) {
        comb cell;
        cell.spreadSide = c.side;
        cell.setbuffer(3000);
        EXPECT_EQ(cell.length, 3200);
        cell.setbuffersize(c.size, c.spread);
        EXPECT_EQ(cell.length, c.length) << c.size << " " << c.spread << " side " << c.side;

        allpass line;
        line.spreadSide = c.side;
        line.setbuffer(3000);
        line.setbuffersize(c.size, c.spread, 0);
        // Size 0 and spread 0 equal the cached values: nothing happens.
        EXPECT_EQ(line.length, c.size != 0 ? c.length : 3200) << c.size;
    }
    allpass small;
    small.setbufferN();
    EXPECT_EQ(small.length, 700);
}

TEST(ReverbCells, ImpulseResponses)
{
    // All-pass, feedback 0.5, length L: -1 at once, then 1, 0.5, 0.25 at L, 2L, 3L.
    allpass line;
    line.setbuffer(3000);
    line.setbuffersize(50, 0, 0);
    line.setfeedback(0.5f);
    ASSERT_EQ(line.length, 50);
    std::vector<float> x(200, 0.0f);
    x[0] = 1.0f;
    line.processBuffer(x.data(), 200);
    EXPECT_EQ(x[0], -1.0f);
    EXPECT_EQ(x[50], 1.0f);
    EXPECT_EQ(x[100], 0.5f);
    EXPECT_EQ(x[150], 0.25f);
    EXPECT_EQ(x[1], 0.0f);

    // Comb, feedback 0.5: damping 0 halves each repeat, damping 1 stops after one.
    struct Case { float damp; std::vector<float> repeats; };
    for (const Case& c : {Case{0, {1, 0.5f, 0.25f}}, Case{1, {1, 0, 0}}}) {
        comb cell;
        cell.setbuffer(3000);
        cell.setbuffersize(40, 0);
        cell.setfeedback(0.5f);
        cell.setdamp(c.damp);
        std::vector<float> y(130, 0.0f);
        y[0] = 1.0f;
        cell.processBuffer(y.data(), 130);
        EXPECT_EQ(y[0], 0.0f);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(y[40 * (k + 1)], c.repeats[k]) << "damping " << c.damp << ", repeat " << k;
    }
}

TEST(ReverbCells, ClearingAndTheBiquadMode)
{
    // Setting the same size twice leaves the line alone; resetbuffersize clears it.
    allpass line;
    line.setbuffer(3000);
    line.setbuffersize(30, 0, 0);
    for (int i = 0; i < 10; ++i)
        line.process(1.0f);
    line.setbuffersize(30, 0, 0);
    EXPECT_EQ(line.buffer[0], 1.0f);
    EXPECT_EQ(line.pos, 10);
    line.resetbuffersize();
    EXPECT_EQ(line.buffer[0], 0.0f);
    EXPECT_EQ(line.pos, 0);
    EXPECT_EQ(line.length, 30);

    // The comb keeps its contents when its length moves.
    comb cell;
    cell.setbuffer(100);
    cell.process(0.75f);
    cell.setbuffersize(10, 0);
    EXPECT_EQ(cell.buffer[0], 0.75f);

    // Mode 1: sizes 0..3000 map to 50..9050 Hz, + spread x 300 on the right.
    struct Case { int side; float spread, hz; };
    for (Case c : {Case{0, 0, 4550}, Case{1, 1, 4850}}) {
        allpass biquad;
        biquad.spreadSide = c.side;
        biquad.setMode(1, 48000);
        ASSERT_NE(biquad.filter, nullptr);
        biquad.setbuffersize(1500, c.spread, 0);
        // An all-pass turns the phase by 180 degrees at its frequency.
        const std::complex<double> h = biquad.filter->response(c.hz / 48000.0);
        EXPECT_NEAR(h.real(), -1.0, 1e-9) << c.hz;
        EXPECT_NEAR(std::abs(h), 1.0, 1e-9);
        biquad.setMode(0, 48000);
        EXPECT_EQ(biquad.filter, nullptr);
    }
}
