// The phase vocoder's bin maths beside the maths library, at every vector
// width the processor runs, and the vocoder's output at each width.

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/binmaths.h"
#include "tempo/venyy_t2.h"
#include "vector_width.h"

using namespace stretch;

namespace {

constexpr double kTurn = 6.283185307179586;

void padTo(std::vector<float>& v)
{
    v.resize(static_cast<size_t>(binmaths::roundedBins(static_cast<int>(v.size()))));
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(float) * a.size()) == 0;
}

} // namespace

TEST(BinMaths, AnglesFollowAtan2WithinTheirBound)
{
    const float denormal = std::numeric_limits<float>::denorm_min() * 1000, tiny = std::numeric_limits<float>::min();
    std::vector<float> ys, xs;
    // Zeros of both signs against each other and against both signs of 1 and
    // of a denormal: atan2's quadrants, +-0 and +-pi.
    for (float y : {0.0f, -0.0f, 1.0f, -1.0f, denormal, -denormal})
        for (float x : {0.0f, -0.0f, 1.0f, -1.0f, denormal, -denormal}) {
            ys.push_back(y);
            xs.push_back(x);
        }
    // A full circle at magnitudes from denormal to huge, with the octant
    // borders on it.
    for (float r : {denormal, tiny, 1e-3f, 1.0f, 3e4f, 1e30f})
        for (int i = 0; i <= 4096; ++i) {
            const double a = kTurn * i / 4096 - kTurn / 2;
            ys.push_back(static_cast<float>(r * std::sin(a)));
            xs.push_back(static_cast<float>(r * std::cos(a)));
        }
    padTo(ys);
    padTo(xs);
    std::vector<std::vector<float>> byWidth;
    for (bool wide : vectorWidths()) {
        const VectorWidth width(wide);
        std::vector<float> out(ys.size());
        binmaths::angles(ys.data(), xs.data(), out.data(), static_cast<int>(out.size()));
        double worst = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double library = std::atan2(static_cast<double>(ys[i]), static_cast<double>(xs[i]));
            const double error = std::fabs(out[i] - library);
            worst = std::max(worst, error);
            ASSERT_LE(error, binmaths::kAngleBound) << "atan2(" << ys[i] << ", " << xs[i] << ") = " << library << ", got " << out[i];
            if (library == 0) {
                EXPECT_EQ(std::signbit(out[i]), std::signbit(library)) << "atan2(" << ys[i] << ", " << xs[i] << ")";
            }
        }
        RecordProperty(wide ? "worst_wide" : "worst_narrow", testing::PrintToString(worst));
        byWidth.push_back(out);
    }
    for (const std::vector<float>& out : byWidth)
        EXPECT_TRUE(sameBits(out, byWidth.front()));
}

TEST(BinMaths, TurnsFollowRemainderSineAndCosineWithinTheirBounds)
{
    std::vector<double> phases = {0.0, -0.0, std::numeric_limits<double>::denorm_min(), -1e-310, 1e-30,
                                  // Odd multiples of pi, where a half turn decides the way.
                                  kTurn / 2, -kTurn / 2, 1.5 * kTurn, -2.5 * kTurn, 161.5 * kTurn,
                                  // Quarter turns, where the polynomials change over.
                                  kTurn / 4, -kTurn / 4, kTurn / 8, 3 * kTurn / 8, -3 * kTurn / 8,
                                  // Long damped accumulations.
                                  1e6, -1e6 - 0.5, 1e9 + 0.25, 2.7e10, -2.7e10};
    // A phase plus a synthesis step's advance, both ways, finely.
    for (int i = -40000; i <= 40000; ++i)
        phases.push_back(i * 0.0421);
    phases.resize(static_cast<size_t>(binmaths::roundedBins(static_cast<int>(phases.size()))));
    std::vector<std::vector<float>> sinesByWidth;
    for (bool wide : vectorWidths()) {
        const VectorWidth width(wide);
        std::vector<double> wrapped(phases.size());
        std::vector<float> sine(phases.size()), cosine(phases.size());
        binmaths::turns(phases.data(), wrapped.data(), sine.data(), cosine.data(), static_cast<int>(phases.size()));
        for (size_t i = 0; i < phases.size(); ++i) {
            const double phi = phases[i], library = std::remainder(phi, kTurn);
            const double turnBound = binmaths::kTurnBound * (1 + std::fabs(phi));
            SCOPED_TRACE(testing::Message() << "phase " << phi << ", remainder " << library << ", wrapped " << wrapped[i]);
            ASSERT_LE(std::fabs(wrapped[i]), kTurn / 2 + turnBound);
            // Where the phase lies on an odd multiple of pi, the other end of
            // the turn is as good.
            const double off = std::fabs(wrapped[i] - library);
            ASSERT_TRUE(off <= turnBound || std::fabs(off - kTurn) <= turnBound);
            const double bound = binmaths::kSineBound + turnBound;
            ASSERT_LE(std::fabs(sine[i] - std::sin(library)), bound) << "sine " << sine[i];
            ASSERT_LE(std::fabs(cosine[i] - std::cos(library)), bound) << "cosine " << cosine[i];
        }
        sinesByWidth.push_back(sine);
        sinesByWidth.push_back(cosine);
    }
    for (size_t w = 2; w < sinesByWidth.size(); ++w)
        EXPECT_TRUE(sameBits(sinesByWidth[w], sinesByWidth[w % 2]));
}

// A row shorter than its vectors (a quality below the top bin) advances the
// phases of its own bins and leaves those of the bins past it as they were.
TEST(BinMaths, SynthesisLeavesThePhasesPastItsCountAlone)
{
    constexpr int kRow = 16;
    const std::vector<float> mag(kRow, 1.0f), freq(kRow, 100.0f), binFreq(kRow, 0.0f), expectedAdv(kRow, 0.5f);
    for (bool wide : vectorWidths()) {
        const VectorWidth width(wide);
        for (int count : {1, 5, 8, 11}) {
            SCOPED_TRACE(testing::Message() << (wide ? "256" : "128") << " bits, " << count << " bins");
            std::vector<double> phase(kRow, 0.25);
            std::vector<float> re(kRow), im(kRow);
            const binmaths::Synthesis s{mag.data(), freq.data(), phase.data(), binFreq.data(), expectedAdv.data(),
                                        50.0f, 0.25f, 1.0f, re.data(), im.data()};
            binmaths::synthesise(s, count);
            // 100 Hz off a 0 Hz bin at 50 Hz a bin is 2 bins: 2 x 2 pi / 4
            // + 0.5 on top of 0.25, less a turn.
            const double advanced = std::remainder(0.25 + static_cast<double>(6.2831855f * 2 * 0.25f + 0.5f), kTurn);
            for (int j = 0; j < kRow; ++j)
                EXPECT_NEAR(phase[static_cast<size_t>(j)], j < count ? advanced : 0.25, 1e-6) << "bin " << j;
            EXPECT_NEAR(re[0], std::cos(advanced), binmaths::kSineBound);
            EXPECT_NEAR(im[0], std::sin(advanced), binmaths::kSineBound);
        }
    }
}

// Both widths do the same operations lane by lane: the vocoder's output is
// the same to the bit, runs on and off, damped and not.
TEST(PhaseVocoder, EveryVectorWidthGivesTheSameOutput)
{
    const Signal in = chord(1000, 1500, 2);
    for (int runs : {0, 1}) {
        for (float damping : {0.0f, 0.7f}) {
            SCOPED_TRACE(testing::Message() << "runs " << runs << ", damping " << damping);
            std::vector<std::vector<float>> outs;
            for (bool wide : vectorWidths()) {
                const VectorWidth width(wide);
                venyyt2 s(kRate, 2, 1, 2048, 512);
                s.setParamI(1, runs);
                s.setParamF(2, 1);
                s.setParamF(3, damping);
                s.settime(1.25f);
                std::vector<float> l(static_cast<size_t>(kRate)), r(l.size());
                float* out[2] = {l.data(), r.data()};
                int fed = 0;
                for (int done = 0; done < kRate;) {
                    if (const int n = s.inputNeeded(); n > 0) {
                        float* b[2] = {const_cast<float*>(in.ch[0].data()) + fed, const_cast<float*>(in.ch[1].data()) + fed};
                        s.input(b, n);
                        fed += n;
                        continue;
                    }
                    done += s.output(out, std::min(s.outputAvailable(), kRate - done), done);
                }
                ASSERT_GT(rms(l, kRate / 2, kRate / 2), 0.05);
                outs.push_back(l);
            }
            for (const std::vector<float>& out : outs)
                EXPECT_TRUE(sameBits(out, outs.front()));
        }
    }
}
