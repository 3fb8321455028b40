// The three-band equaliser: in filter mode a deck's band follows the design
// the application set, within +-12 dB times each stage's mix; in band-split
// mode a band at 0 is killed and at 1 three times louder.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deck/player.h"
#include "deck/tripleq.h"
#include "deck_support.h"
#include "test_rate.h"
#include "vorta.h"

namespace {

class Equaliser : public ::testing::Test {
protected:
    void SetUp() override { setDeckGlobals(); }
    void TearDown() override
    {
        tripleq_bandsplit_mode(0, 0);
        tripleq_bandsplit_mode(1, 3);
    }
};

// Designs whose bands are easy to predict at their test tones: each band's
// stage 1 and stage 2 both act fully at the tone.
void setDesigns(int counter)
{
    SetEQPrefs(0, counter, 2000, 0.7f, 1.0f, 100, 0.5f, 0.5f);     // low: shelf well above 100 Hz, band at 100 Hz
    SetEQPrefs(1, counter, 1000, 0.5f, 1.0f, 1000, 0.5f, 0.25f);   // mid-low: two bands at 1 kHz
    SetEQPrefs(2, counter, 3000, 0.5f, 1.0f, 3000, 0.5f, 1.0f);    // mid-high
    SetEQPrefs(3, counter, 500, 0.7f, 1.0f, 10000, 0.5f, 0.5f);    // high: shelf well below 10 kHz, band at 10 kHz
}

// Level of the tone in the settled second half of one second of it, in dB
// against the tone's own level.
double levelAfter(const std::function<void(float**, int)>& process, double hz)
{
    std::vector<float> l(kRate), r(kRate);
    for (int i = 0; i < kRate; ++i)
        l[i] = r[i] = static_cast<float>(0.25 * std::sin(2 * M_PI * hz * i / kRate));
    const double in = toneLevel(l, kRate / 2, kRate, hz, kRate);
    for (int at = 0; at < kRate; at += 512) {
        float* block[2] = {l.data() + at, r.data() + at};
        process(block, std::min(512, kRate - at));
    }
    return dB(toneLevel(l, kRate / 2, kRate, hz, kRate) / in);
}

} // namespace

// Through a deck: SettripleqGain with instant, a tone file, the level of the
// rendered output.
TEST_F(Equaliser, FilterModeBandsFollowTheDesignsGainTimesMix)
{
    setDesigns(7);
    struct Case {
        const char* what;
        int band;
        float value;
        double hz;
        double expectedDb;  // (value - 0.5) x 24 x (mix1 + mix2)
    };
    const Case cases[] = {
        {"low killed at 100 Hz", 0, 0.0f, 100, -12 * 1.5},
        {"low raised at 100 Hz", 0, 0.75f, 100, 6 * 1.5},
        {"mid-low at 1 kHz", 1, 0.0f, 1000, -12 * 1.25},
        {"high killed at 10 kHz", 3, 0.0f, 10000, -12 * 1.5},
        {"mid-high has no effect with three bands", 2, 0.0f, 3000, 0},
        {"all neutral", 0, 0.5f, 1000, 0},
    };
    for (const Case& c : cases) {
        const std::string path = sineFile("eq" + std::to_string(static_cast<int>(c.hz)), c.hz, 2, kRate, 0.25);
        convs* reader = decodedReader(path);
        ASSERT_NE(reader, nullptr);
        BC* deck = deckOn(reader);
        SettripleqGain(deck, c.band, false, true, c.value);
        player_controls_play(deck);
        Rendered out;
        renderDeck(deck, kRate, out);
        const double level = dB(rms(out.left, kRate / 2, kRate) / (0.25 / std::sqrt(2.0)));
        EXPECT_NEAR(level, c.expectedDb, 0.5) << c.what;
        player_delete(deck);
        conv_delete(reader);
    }
}

// A deck's equaliser takes new designs when their counter changes, and one
// band's design can be given to one deck alone.
TEST_F(Equaliser, DesignsReachEqualisersBuiltAfterwardsOrSetDirectly)
{
    setDesigns(8);
    tripleq* eq = Createtripleq(kRate, 2, false);
    eq->targetLow = 0;
    eq->instantGain();
    EXPECT_NEAR(levelAfter([&](float** b, int n) { eq->process(b, n); }, 100), -18, 0.5);
    SettripleqPreferencesIntern(eq, 0, 2000, 0.7f, 0.5f, 100, 0.5f, 0.0f);
    EXPECT_NEAR(levelAfter([&](float** b, int n) { eq->process(b, n); }, 100), -6, 0.5) << "mix 0.5 and 0";
    Destructtripleq(eq);

    // With all controls at 0.5 the audio passes untouched.
    tripleq* flat = Createtripleq(kRate, 2, false);
    std::vector<float> l(4096), r(4096);
    for (int i = 0; i < 4096; ++i)
        l[i] = r[i] = static_cast<float>(std::sin(i * 0.01));
    const std::vector<float> before = l;
    float* block[2] = {l.data(), r.data()};
    flat->process(block, 4096);
    EXPECT_EQ(l, before);
    Destructtripleq(flat);
}

// Band-split mode: crossovers at 200 Hz and 5 kHz (three bands), or 100 Hz,
// 500 Hz and 12 kHz (four bands).
TEST_F(Equaliser, BandSplitKillsABandAtZeroAndTriplesItAtOne)
{
    SetTripleDisplayFrequency(0, 200);
    SetTripleDisplayFrequency(1, 5000);
    SetTripleDisplayFrequency(2, 5000);
    tripleq_bandsplit_mode(0, 1);
    struct Case {
        const char* what;
        int count;  // tripleq_count when built (0: never set)
        Relaxed<float> tripleq::*target;
        float value;
        double hz;
        double lowestDb, highestDb;
    };
    const Case cases[] = {
        {"low killed", 3, &tripleq::targetLow, 0.0f, 50, -400, -40},
        {"mid killed", 3, &tripleq::targetMidLow, 0.0f, 1000, -400, -40},
        {"high killed", 3, &tripleq::targetHigh, 0.0f, 16000, -400, -40},
        {"low tripled", 3, &tripleq::targetLow, 1.0f, 50, 9.0, 10.1},
        {"neutral passes", 3, &tripleq::targetLow, 0.5f, 1000, -0.01, 0.01},
        {"a count never set builds three bands", 0, &tripleq::targetHigh, 0.0f, 16000, -400, -40},
        {"four bands: mid-high killed", 4, &tripleq::targetMidHigh, 0.0f, 2450, -400, -40},
    };
    for (const Case& c : cases) {
        tripleq_count = c.count;
        if (c.count == 4) {
            SetTripleDisplayFrequency(0, 100);
            SetTripleDisplayFrequency(1, 500);
            SetTripleDisplayFrequency(2, 12000);
        }
        tripleq* eq = Createtripleq(kRate, 2, false);
        ASSERT_NE(eq->split, nullptr) << c.what;
        eq->*c.target = c.value;
        eq->instantGain();
        const double level = levelAfter([&](float** b, int n) { eq->process(b, n); }, c.hz);
        EXPECT_GE(level, c.lowestDb) << c.what;
        EXPECT_LE(level, c.highestDb) << c.what;
        Destructtripleq(eq);
    }
}

TEST(EqualiserGlobals, SetEQPrefsStoresOneBandAndTheCounter)
{
    SetEQPrefs(1, 42, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(eqpref_counter, 42);
    EXPECT_EQ(eqpref_bands[1].freq1, 1);
    EXPECT_EQ(eqpref_bands[1].mix2, 6);
    SetEQPrefs(9, 43, 7, 7, 7, 7, 7, 7);
    EXPECT_EQ(eqpref_counter, 43) << "another type changes only the counter";
    for (const EQBandDesign& d : eqpref_bands)
        EXPECT_NE(d.freq1, 7);
    EXPECT_EQ(tripleq_bandsplit_mode(5, 1), 0);
}
