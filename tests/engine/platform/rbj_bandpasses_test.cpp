// Band-pass designs made many at a time (BandPass1::designMany) agree with
// the cookbook design of each frequency (BandPass1::setup) within 1e-13,
// across the frequencies and bandwidths a swept filter takes, below the 20 Hz
// floor, above the design's highest frequency, and exactly at bandwidths too
// wide for the series, alone or beside ordinary ones.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rbj.h"
#include "vector_width.h"

TEST(RbjBandPasses, ManyAtOnceAsEachDesigned)
{
    struct Case {
        const char* name;
        double rate;
        std::vector<double> bandwidths; // one for all, or one per centre
        std::vector<float> centres;
        double bound; // largest difference of a coefficient
    };
    std::vector<float> sweep;
    for (int k = 0; k < 61; ++k)
        sweep.push_back(30.0f * std::pow(500.0f, static_cast<float>(k) / 60)); // 30 Hz to 15 kHz
    const Case cases[] = {
        {"a sweep, narrow", 44100, {0.1}, sweep, 1e-13},
        {"a sweep, a third of the bandwidths", 44100, {2.3}, sweep, 1e-13},
        {"a sweep, wide", 48000, {7}, sweep, 1e-13},
        {"below the 20 Hz floor", 44100, {0.5}, {0.0f, 5.0f, 19.9f, 20.0f, -40.0f}, 1e-13},
        {"above the highest frequency", 44100, {0.001}, {22000.0f, 22049.0f, 30000.0f}, 1e-13},
        {"a bandwidth too wide for the series", 44100, {1000}, {1000.0f, 100.0f, 5000.0f, 8000.0f, 300.0f}, 0},
        {"bandwidths of their own, some too wide", 44100, {0.3, 1000, 4.0, 0.2, 800, 1.5},
         {500.0f, 1000.0f, 2000.0f, 9000.0f, 300.0f, 60.0f}, 1e-13},
        {"a short run", 96000, {1.0}, {440.0f}, 1e-13},
    };
    for (bool wide : vectorWidths()) {
        const VectorWidth width(wide);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const int n = static_cast<int>(c.centres.size());
            std::vector<rbj::Coefficients> got(static_cast<size_t>(n) + 1, {7, 7, 7, 7, 7});
            std::vector<double> widths = c.bandwidths;
            widths.resize(static_cast<size_t>(n), c.bandwidths.back());
            rbj::BandPass1::designMany(c.rate, widths.data(), c.centres.data(), n, got.data());
            EXPECT_EQ(got[static_cast<size_t>(n)].b0, 7) << "nothing written past the last design";
            for (int k = 0; k < n; ++k) {
                rbj::BandPass1 one(1);
                one.setup(c.rate, std::max(20.0f, c.centres[static_cast<size_t>(k)]), widths[static_cast<size_t>(k)]);
                const rbj::Coefficients want = one.normalized(), at = got[static_cast<size_t>(k)];
                EXPECT_NEAR(at.b0, want.b0, c.bound) << "centre " << c.centres[static_cast<size_t>(k)];
                EXPECT_EQ(at.b1, 0.0);
                EXPECT_EQ(at.b2, -at.b0);
                EXPECT_NEAR(at.a1, want.a1, c.bound) << "centre " << c.centres[static_cast<size_t>(k)];
                EXPECT_NEAR(at.a2, want.a2, c.bound) << "centre " << c.centres[static_cast<size_t>(k)];
            }
        }
    }
}
