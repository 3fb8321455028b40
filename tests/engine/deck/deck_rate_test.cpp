// A deck's playback rate: a glide that ends on rate 1 plays the file as it
// is, with the highs at their level and every sample unchanged.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "deck/player.h"
#include "deck_support.h"
#include "decode/conv.h"
#include "test_rate.h"
#include "vorta.h"

namespace {

constexpr int kBlock = 512;

class DeckRate : public ::testing::Test {
protected:
    void SetUp() override { setDeckGlobals(); }
};

// Rates set while playing, each followed by the seconds it plays; the last
// one is 1.
struct Sequence {
    const char* what;
    std::vector<std::pair<float, double>> rates;
};

const Sequence kSequences[] = {
    {"rate 1 throughout", {}},
    {"1.0137, then 1", {{1.0137f, 1.0}, {1.0f, 2.0}}},
    {"0.92, 1.06, then 1", {{0.92f, 0.7}, {1.06f, 0.7}, {1.0f, 2.0}}},
};

// Plays the deck from the start, half a second at rate 1, then the sequence.
Rendered play(BC* deck, const Sequence& s)
{
    Rendered out;
    player_controls_play(deck);
    renderDeck(deck, kRate / 2, out, kBlock);
    for (auto [rate, seconds] : s.rates) {
        SetRate(deck, rate);
        renderDeck(deck, static_cast<int>(seconds * kRate), out, kBlock);
    }
    return out;
}

} // namespace

// A 15 kHz tone, after the rate has come back to 1, comes out at the level
// it has in the file.
TEST_F(DeckRate, AToneOf15kHzKeepsItsLevelOnceTheRateIsBackAtOne)
{
    std::vector<float> tone;
    const std::string path = sineFile("rate-15k", 15000, 12, kRate, 0.5, &tone);
    const double level = toneLevel(tone, 0, kRate, 15000, kRate);
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.what);
        convs* reader = decodedReader(path);
        ASSERT_NE(reader, nullptr);
        BC* deck = deckOn(reader);
        Rendered out = play(deck, s);
        renderDeck(deck, kRate, out, kBlock);
        const double measured = toneLevel(out.left, out.size() - kRate, out.size(), 15000, kRate);
        EXPECT_NEAR(dB(measured / level), 0.0, 0.05);
        player_delete(deck);
        conv_delete(reader);
    }
}

// At rate 1 every output sample is a sample of the file: after the glides
// the deck copies the file through, one frame of the file per output frame.
TEST_F(DeckRate, AtRateOneTheOutputIsTheFileSampleForSample)
{
    // Noise, so that a stretch of the output matches the file at one place.
    const int frames = 12 * kRate;
    std::vector<int16_t> pcm(2 * static_cast<size_t>(frames));
    std::vector<float> left(static_cast<size_t>(frames));
    uint32_t seed = 12345;
    for (int i = 0; i < frames; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const auto v = static_cast<int16_t>((static_cast<int32_t>(seed >> 16) - 32768) / 2);
        pcm[2 * static_cast<size_t>(i)] = pcm[2 * static_cast<size_t>(i) + 1] = v;
        left[static_cast<size_t>(i)] = v * (1.0f / 32767.0f);  // as the decoded file scales it
    }
    const std::string path = std::string(std::getenv("HOME")) + "/rate-noise.wav";
    writeWav16(path, kRate, 2, pcm);

    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.what);
        convs* reader = decodedReader(path);
        ASSERT_NE(reader, nullptr);
        BC* deck = deckOn(reader);
        Rendered out = play(deck, s);
        const size_t from = out.size();
        renderDeck(deck, kRate, out, kBlock);

        // Where the first frame of the last second lies in the file.
        const float first = out.left[from];
        size_t at = 0;
        double best = 1e9;
        for (size_t k = 0; k + kRate < left.size(); ++k) {
            double d = 0;
            for (size_t j = 0; j < 64 && d < best; ++j)
                d += std::fabs(out.left[from + j] - left[k + j]);
            if (d < best) {
                best = d;
                at = k;
            }
        }
        ASSERT_NE(first, 0.0f);
        int differing = 0;
        double largest = 0;
        for (size_t j = 0; j < static_cast<size_t>(kRate); ++j) {
            const double d = std::fabs(out.left[from + j] - left[at + j]);
            largest = std::max(largest, d);
            differing += d > 0 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << "largest difference " << largest << " at file frame " << at;
        player_delete(deck);
        conv_delete(reader);
    }
}
