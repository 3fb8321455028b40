// The stages after a deck's read: automix fades and their knees, silent
// gates, balance; the numbered settings; recording the deck's output and
// mixing the microphone into it.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deck/player.h"
#include "deck_support.h"
#include "decode/conv.h"
#include "system/pplasetting.h"
#include "test_rate.h"
#include "vorta.h"

namespace {

class DeckStages : public ::testing::Test {
protected:
    void SetUp() override
    {
        setDeckGlobals();
        reader = decodedReader(sineFile("stages", 441, 10, kRate, 0.5));
        ASSERT_NE(reader, nullptr);
        deck = deckOn(reader);
    }
    void TearDown() override
    {
        player_delete(deck);
        conv_delete(reader);
    }

    convs* reader = nullptr;
    BC* deck = nullptr;
};

constexpr double kSineRms = 0.5 / M_SQRT2;

} // namespace

TEST_F(DeckStages, FadeCurvesFallAndRiseThroughTheirKnees)
{
    SetAutomixProperties(deck, -1, 0, 1000, 0, -1, 0.5f, 0.5f, 0.5f, 0.5f, 0);
    struct Case {
        bool out;
        float progress, expected;
    };
    const Case cases[] = {
        {true, 0.0f, 1.0f},
        {true, 0.25f, static_cast<float>(std::pow(0.75, 1.26))},
        {true, 0.5f, static_cast<float>(std::pow(0.5, 1.26))},
        {true, 0.75f, static_cast<float>(std::pow(0.25, 1.26))},
        {true, 1.0f, 0.0f},
        {false, 0.0f, 0.0f},
        {false, 0.25f, static_cast<float>(std::pow(0.25, 1.26))},
        {false, 0.5f, static_cast<float>(std::pow(0.5, 1.26))},
        {false, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const float g = c.out ? CalculateFadeOutGain(deck, c.progress) : CalculateFadeInGain(deck, c.progress);
        EXPECT_NEAR(g, c.expected, 1e-5) << (c.out ? "out " : "in ") << c.progress;
    }
    player_loopin(deck, 100, 1, 1000, 0.1f);
    EXPECT_EQ(CalculateFadeInGain(deck, 0.25f), 1.0f) << "no fade-in inside a loop";
}

// A fade-out from 1 s over 1 s without a knee: the level follows
// (1 - t)^1.26 and the deck is silent at its end.
TEST_F(DeckStages, TheAutomixFadeOutShapesTheOutput)
{
    EXPECT_FALSE(SetAutomixProperties(deck, kRate, kRate, -1, 0, 2 * kRate, 0, 0, 0, 0, 0));
    player_controls(deck, 1, kRate / 2, -1, 0);
    Rendered out;
    renderDeck(deck, 2 * kRate, out);
    const size_t fadeStart = kRate / 2;  // output frame at file frame 1 s
    EXPECT_NEAR(rms(out.left, fadeStart - 4410, fadeStart), kSineRms, 0.01);
    for (double t : {0.25, 0.5, 0.75}) {
        const size_t at = fadeStart + static_cast<size_t>(t * kRate);
        EXPECT_NEAR(rms(out.left, at - 441, at + 441) / kSineRms, std::pow(1 - t, 1.26), 0.03) << t;
    }
    EXPECT_LT(rms(out.left, out.size() - 441, out.size()), 1e-3);
    EXPECT_TRUE(SetAutomixProperties(deck, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0)) << "the fade-out start was cleared";
}

// Balance 1 puts the sum of both channels on the right; 0.75 halves both and
// adds half the sum to the right.
TEST_F(DeckStages, BalanceMovesTheSumToOneSide)
{
    struct Case {
        float pan, left, right;  // output level as a multiple of the sine
    };
    for (const Case& c : {Case{1.0f, 0.0f, 2.0f}, Case{0.75f, 0.5f, 1.5f}, Case{0.5f, 1.0f, 1.0f}}) {
        BC* panned = deckOn(reader);
        SetDeckPan(panned, true, c.pan);
        player_controls(panned, 1, kRate, -1, 0);
        Rendered out;
        renderDeck(panned, kRate / 2, out);
        EXPECT_NEAR(rms(out.left, kRate / 4, kRate / 2) / kSineRms, c.left, 0.02) << c.pan;
        EXPECT_NEAR(rms(out.right, kRate / 4, kRate / 2) / kSineRms, c.right, 0.02) << c.pan;
        player_delete(panned);
    }
}

// Gate A at 1 s mutes what is read before it and ramps up after; the gate
// follows the read position of each block, so it opens within the block
// that reads its point.
TEST_F(DeckStages, ASilentGateMutesUntilItsPoint)
{
    BC_setfval(deck, 3, 1.0f);
    BC_setfval(deck, 5, 0.0f);  // the fastest ramp
    player_controls(deck, 1, kRate / 2, -1, 0);
    Rendered out;
    renderDeck(deck, kRate, out);
    EXPECT_LT(rms(out.left, 0, kRate / 2 - 1024), 1e-6);
    EXPECT_NEAR(rms(out.left, kRate / 2 + 2048, kRate), kSineRms, 0.01);
    BC_setfval(deck, 3, -1);
    EXPECT_EQ(deck->gatePoint[0], -1);
}

TEST_F(DeckStages, SettingsByNumberAndTheSlotBlock)
{
    struct Global {
        float value;
        int pauseDelay;
        float playOut;
    };
    for (const Global& g : {Global{0.5f, 32000, 0.5f}, Global{0.1f, 16000, 0.1f}, Global{20, 968000, 8}}) {
        setBCGlobalSetting(1, g.value);
        EXPECT_EQ(pauseddelay_set, g.pauseDelay) << g.value;
        EXPECT_EQ(playoutf_set, g.playOut) << g.value;
    }
    setDeckGlobals();

    SetRate(deck, 20);
    EXPECT_EQ(deck->targetRate, 10);
    SetRate(deck, 0);
    EXPECT_FLOAT_EQ(deck->targetRate, 0.1f);
    EXPECT_FLOAT_EQ(deck->currentRate, 0.1f) << "a paused deck takes the rate at once";
    SetVolume(deck, 0, 0.25f);
    EXPECT_FLOAT_EQ(deck->volumeTarget, 0.125f);
    SetVolume(deck, 0, 1.5f);
    EXPECT_FLOAT_EQ(deck->volumeTarget, 1.5f);

    pplaSetting* block = pplaSetting_new();
    pplaSetting_setfval(block, 0, 0.25f);
    EXPECT_DOUBLE_EQ(block->gainATarget, 1);
    EXPECT_DOUBLE_EQ(block->gainBTarget, 0.5);
    pplaSetting_setfval(block, 0, 0.75f);
    EXPECT_DOUBLE_EQ(block->gainATarget, 0.5);
    EXPECT_DOUBLE_EQ(block->gainBTarget, 1);
    pplaSetting_delete(block);
    pplaSetting_delete(nullptr);

    // A skip count swallows requests without touching the output.
    BC_setIVal(deck, 4, 0, 1000);
    std::vector<float> l(512, 7), r(512, 7);
    float* dst[2] = {l.data(), r.data()};
    EXPECT_EQ(deck->output(dst, 512, 0, false), 512);
    EXPECT_EQ(deck->output(dst, 512, 0, false), 512);
    EXPECT_EQ(l[0], 7);
    EXPECT_LE(deck->skipCount, 0);
    deck->output(dst, 512, 0, false);
    EXPECT_EQ(l[0], 0);
}

// A recording of the deck holds exactly the frames rendered while it ran.
TEST_F(DeckStages, RecordingHoldsWhatWasRendered)
{
    EXPECT_EQ(BC_recStop(deck), nullptr);
    player_controls(deck, 1, kRate, -1, 0);
    Rendered out;
    renderDeck(deck, 4096, out);
    convs* recording = BC_recStart(deck);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(BC_recStart(deck), nullptr) << "one recording at a time";
    renderDeck(deck, 10 * 512, out);
    econv* finished = BC_recStop(deck);
    ASSERT_EQ(finished, recording->decodedFile);
    EXPECT_TRUE(finished->finished);
    EXPECT_EQ(finished->recStored.load(), 10 * 512);
    renderDeck(deck, 2048, out);
    EXPECT_EQ(finished->recStored.load(), 10 * 512) << "nothing after the stop";
    conv_delete(recording);
}

// The microphone plays once its delay is buffered, only while the deck plays.
TEST_F(DeckStages, TheMicrophoneEntersAfterItsDelay)
{
    BC_setIVal(deck, 6, 0, 1);
    BC_setIVal(deck, 7, 0, 100);
    EXPECT_EQ(deck->mic.delay, 4410);
    std::vector<float> in(441, 0.1f);
    float* input[2] = {in.data(), in.data()};
    deck->micInputWrite(input, 441);
    EXPECT_EQ(deck->mic.written, 0) << "input is dropped while the deck is paused";
    player_controls(deck, 1, kRate, -1, 0);
    Rendered out;
    renderDeck(deck, 512, out);
    for (int n = 0; n < 9; ++n)
        deck->micInputWrite(input, 441);
    EXPECT_EQ(deck->mic.reading, 0) << "3969 frames are fewer than the delay";
    deck->micInputWrite(input, 441);
    EXPECT_EQ(deck->mic.reading, 1);
    BC_setIVal(deck, 6, 0, 0);
    EXPECT_EQ(deck->mic.reading, 0);
}
