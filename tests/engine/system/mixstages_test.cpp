// The mixer pass's stages beside the main decks: the transition sample, the
// transition-sample decks and further decks, the master chains, simple
// sounds, the microphone stage, transition chains and their tails, the
// headphone stage's solo and the sample preview pad.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deck/player.h"
#include "deck_support.h"
#include "effects/effchain.h"
#include "mix_support.h"
#include "soundsystem_fixture.h"
#include "system/mic.h"
#include "system/pplasetting.h"
#include "system/samp.h"
#include "system/sys.h"
#include "system/transsample.h"
#include "test_rate.h"
#include "vorta.h"

namespace {

constexpr int kBlock = 512;

class MixStages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(System_Init(), 0);
        setDeckGlobals();
        sc = mixSystem();
    }
    void TearDown() override
    {
        for (int slot = 0; slot < SC::kSlots; ++slot)
            if (sc->mixSlots[slot] != nullptr)
                SoundSystem_ClearDeckStructure(sc, slot);
        endSystem(sc);
        for (Deck& deck : decks)
            deleteDeck(deck);
        System_Close();
    }
    BC* deck(const std::string& path)
    {
        decks.push_back(deckOnFile(path));
        return decks.back().player;
    }
    // The first frame of a deck buffer that sounds (-1: none).
    int firstSounding(float* buffer) const
    {
        for (int i = 0; i < kBlock; ++i)
            if (buffer[i] != 0)
                return i;
        return -1;
    }

    SC* sc = nullptr;
    std::vector<Deck> decks;
};

} // namespace

// Offset 0.5 s after the fade-out start: the sample starts on the frame at
// which the current deck's position reaches it, delayed in that block by the
// frames before it; and it fades in and out over 1024 frames.
TEST_F(MixStages, TheTransitionSampleStartsOnItsFrame)
{
    BC* a = deck(toneFile("silence_a", 440, 5, 0));
    BC* b = deck(toneFile("silence_b", 440, 5, 0));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    SoundSystem_SetDeckStructure(sc, 0, a);
    SoundSystem_SetDeckStructure(sc, 1, b);
    const int fadeOut = 10000;
    SetAutomixProperties(a, fadeOut, kRate, -1, 0, 150000, 0, 0, 0, 0, 0);
    std::vector<float> clip(2 * 10000, 1.0f);
    SoundSystem_LoadTransitionSample(sc, clip.data(), 10000, 1.0f, 0.5f);
    player_controls(a, 1, 0, 0, 0);

    const int start = fadeOut + kRate / 2; // 32050
    TransitionSampler* s = sc->transitionSampler;
    int k = 0;
    while (deliveredPosition(a) + kBlock < start) {
        renderBlock(sc, kBlock);
        ++k;
        ASSERT_EQ(s->stopped, 1);
    }
    renderBlock(sc, kBlock);
    ++k;
    ASSERT_EQ(s->stopped, 0);
    EXPECT_EQ(s->position, k * kBlock - start);
    // Registering another deck meanwhile does not start it again.
    SoundSystem_ClearDeckStructure(sc, 15);
    EXPECT_EQ(s->stopped, 0);
    EXPECT_EQ(s->position, k * kBlock - start);
    // The next block plays at the envelope of its start position.
    renderBlock(sc, kBlock);
    EXPECT_FLOAT_EQ(sc->mainBus[0][100], (k * kBlock - start) / 1024.0f);

    // Rearmed by the roles' swap; cleared it has the default gain.
    SoundSystem_SetNowPlaying(sc, 0);
    EXPECT_EQ(s->position, 0);
    EXPECT_EQ(s->stopped, 1);
    SoundSystem_ClearTransitionSample(sc);
    EXPECT_EQ(s->data, nullptr);
    EXPECT_FLOAT_EQ(s->gain, 0.333f);

    // The envelope of a 10000-frame sample in blocks of 512, constant per
    // block: 0, 0.5, then 1 ... 0.765625 at frame 9216, 0.265625 for the last
    // 272 frames.
    TransitionSampler direct;
    direct.data = clip.data();
    direct.length = 10000;
    direct.gain = 1;
    direct.stopped = 0;
    std::vector<float> left(kBlock), right(kBlock);
    float* bus[2] = {left.data(), right.data()};
    std::vector<float> envelopes;
    while (!direct.finished()) {
        std::fill(left.begin(), left.end(), 0.0f);
        const int before = direct.position;
        ProcessTransitionSampler(&direct, kBlock, bus, 2);
        envelopes.push_back(left[0]);
        if (direct.position - before < kBlock) {
            EXPECT_EQ(direct.position - before, 272);
            EXPECT_EQ(left[272], 0.0f);
        }
    }
    ASSERT_EQ(envelopes.size(), 20u);
    EXPECT_EQ(envelopes[0], 0.0f);
    EXPECT_EQ(envelopes[1], 0.5f);
    EXPECT_EQ(envelopes[2], 1.0f);
    EXPECT_EQ(envelopes[18], 0.765625f);
    EXPECT_EQ(envelopes[19], 0.265625f);
}

// A transition-sample deck (slot 18) started inside a block renders only the
// frames after its lead-in; a further deck without a settings block is not
// rendered, and a settings block without a player still turns the main bus
// down by its gain B.
TEST_F(MixStages, FurtherDecksFollowTheirSettingsBlocks)
{
    BC* a = deck(toneFile("further_a", 440, 5, 0));
    BC* sample = deck(toneFile("further_s", 1000, 5, 0.5, -1, M_PI / 2));
    BC* c = deck(toneFile("further_c", 660, 5));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(c, nullptr);
    pplaSetting sampleSettings, noPlayer;
    noPlayer.gainB = noPlayer.gainBTarget = 0.5;
    SC_setpplaSetting(sc, 18, &sampleSettings);
    SC_setpplaSetting(sc, 16, &noPlayer);
    SoundSystem_SetDeckStructure(sc, 0, a);
    SoundSystem_SetDeckStructure(sc, 15, c);
    SoundSystem_SetDeckStructure(sc, 18, sample);
    const int trigger = 10 * kBlock - 300;
    a->sampleStarts[0] = trigger;
    a->sampleValues[0] = 2;
    player_controls(a, 1, 0, 0, 0);
    player_controls(c, 1, 0, 0, 0);

    for (int k = 1; k <= 9; ++k) {
        renderBlock(sc, kBlock);
        ASSERT_TRUE(sample->paused());
    }
    renderBlock(sc, kBlock);
    ASSERT_TRUE(sample->playing());
    EXPECT_TRUE(sample->startedByTransition);
    const int first = firstSounding(sc->deckBuf[0][0]);
    EXPECT_GE(first, kBlock - 300);
    EXPECT_LE(first, kBlock - 300 + 1);
    // Deck C has no settings block: never rendered.
    EXPECT_EQ(c->renderedTotal, 0u);

    // Gain B of the block without a player scales what is on the bus.
    std::vector<float> left(kBlock, 1.0f), right(kBlock, 1.0f);
    sc->workMain[0] = left.data();
    sc->workMain[1] = right.data();
    SC_setpplaSetting(sc, 18, nullptr);
    sc->decksCDE(kBlock);
    EXPECT_NEAR(left[kBlock - 1], std::pow(0.5, 1.16), 1e-6);
}

// The master chains run at their points of the pass: kind 1 only chain 2,
// kind 2 only chain 3, kind 0 every other one in the range asked.
TEST_F(MixStages, MasterChainsRunAtTheirPoints)
{
    effChain chains[10];
    for (int b = 0; b < 10; ++b)
        SC_setEffChain(sc, 0, 2, b, 0, &chains[b], 0);
    auto ran = [&](int kind, int first, int last) {
        std::string which;
        sc->currentDeckFadedOut = 1; // keeps their tails counting down
        for (effChain& chain : chains) {
            chain.setTailActive(true);
            chain.tailRemaining = 10000;
        }
        sc->workMain[0] = sc->mainBus[0];
        sc->workMain[1] = sc->mainBus[1];
        sc->mainEffects(kind, kBlock, first, last);
        for (int b = 0; b < 10; ++b)
            if (chains[b].tailRemaining != 10000)
                which += static_cast<char>('0' + b);
        return which;
    };
    EXPECT_EQ(ran(0, 0, 4), "014");
    EXPECT_EQ(ran(0, 5, 9), "56789");
    EXPECT_EQ(ran(1, 0, 9), "2");
    EXPECT_EQ(ran(2, 0, 9), "3");
    // Without a faded-out deck the chains keep no tail.
    sc->currentDeckFadedOut = 0;
    sc->mainEffects(0, kBlock, 0, 0);
    EXPECT_FALSE(chains[0].tailActive());
    EXPECT_EQ(chains[0].tailRemaining, 0);
    for (int b = 0; b < 10; ++b)
        SC_setEffChain(sc, 0, 2, b, 0, nullptr, 0);
}

// A simple sound of 1000 frames plays 512 frames, then 488, and is done.
TEST_F(MixStages, ASimpleSoundPlaysOnceFromTheBlockStart)
{
    std::vector<short> clip(2 * 1000, 16384);
    SC_setSimpleSound(sc, 0, nullptr, clip.data(), 1000, 2, 0);
    const float level = 16384 / 32767.0f * 0.8f;
    renderBlock(sc, kBlock);
    EXPECT_EQ(sc->simpleSoundPlaying, 1);
    EXPECT_FLOAT_EQ(sc->mainBus[0][kBlock - 1], level);
    renderBlock(sc, kBlock);
    EXPECT_TRUE(sc->simpleSounds[0].finished);
    EXPECT_FLOAT_EQ(sc->mainBus[0][487], level);
    EXPECT_EQ(sc->mainBus[0][488], 0.0f);
    renderBlock(sc, kBlock);
    EXPECT_EQ(sc->simpleSoundPlaying, 0);
}

// With an input parameter of 2048 the microphone starts once 2560 frames
// wait, then sounds while a block's worth waits, fading in over 15435
// frames; the fade before a stop counts down to 1 and stays silent.
TEST_F(MixStages, TheMicrophoneWaitsForItsPreBuffer)
{
    MicStruct* mic = sc->mic;
    sc->inputParameter = 2048;
    mic->fadeIn = 15435;
    auto input = [&](int frames) {
        const int64_t w = mic->ringWritten;
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < 2; ++c)
                mic->ring[((w + i) % MicStruct::kRingFrames) * 2 + c] = 0.25f;
        mic->ringWritten = w + frames;
    };
    std::vector<float> left(kBlock), right(kBlock);
    float* bus[2] = {left.data(), right.data()};
    auto block = [&] {
        std::fill(left.begin(), left.end(), 0.0f);
        sc->micOutput(bus, kBlock);
        return mic->stageFlag;
    };
    input(2048);
    EXPECT_FALSE(block());
    input(kBlock);
    EXPECT_TRUE(block());
    EXPECT_EQ(left[0], 0.0f);
    EXPECT_NEAR(left[1], 0.5 / 15435, 1e-7);
    for (int k = 0; k < 4; ++k) {
        input(kBlock);
        EXPECT_TRUE(block());
    }
    // 2048 frames still wait: enough for a block, no more pre-buffer needed.
    EXPECT_TRUE(block());
    input(kBlock - 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(block());
    EXPECT_FALSE(block()); // 511 frames wait

    input(40000);
    SoundSystem_MicFadeOutBeforeStop(sc);
    EXPECT_EQ(SoundSystem_MicGetFadeOutRemaining(sc), 15435);
    for (int k = 0; k < 10; ++k)
        block();
    EXPECT_EQ(SoundSystem_MicGetFadeOutRemaining(sc), 15435 - 10 * kBlock);
    for (int k = 0; k < 30; ++k)
        block();
    EXPECT_EQ(SoundSystem_MicGetFadeOutRemaining(sc), 1);
    EXPECT_EQ(left[kBlock - 1], 0.0f);
}

// A transition chain replaced with mode 1 while it rings takes a tail place;
// with all ten taken, the tail closest to its end gives way. Installing the
// installed chain again resets it, except slot 0 of the now-playing deck. A
// tail that stays silent for 88200 frames ends.
TEST_F(MixStages, ReplacedChainsRingOutAsTails)
{
    effChain* tails[10];
    for (int p = 0; p < 10; ++p) {
        tails[p] = new effChain;
        tails[p]->tailRemaining = 100000 + (p == 6 ? -50000 : p);
        tails[p]->tailState = effChain::kDeletePending; // released by the application
        sc->tailChains[1][0][p] = tails[p];
    }
    VortaEffChain* ringing = effChain_new();
    VortaEffect* echo = CreateEffect(kRate, 0, false);
    ASSERT_NE(echo, nullptr);
    UpdateEffectEnabled(echo, true);
    UpdateEffectChainStart(ringing);
    UpdateEffectChainIndex(ringing, 0, echo);
    UpdateEffectChainStop(ringing);
    VortaEffChain* next = effChain_new();
    SC_setEffChain(sc, 1, 0, 1, 0, ringing, 0);
    SC_setEffChain(sc, 1, 0, 1, 0, next, 1);
    auto* old = static_cast<effChain*>(ringing);
    EXPECT_EQ(sc->tailChains[1][0][6], old);
    EXPECT_TRUE(old->tailActive());
    EXPECT_GT(old->tailRemaining, 0);
    for (int p = 0; p < 10; ++p) {
        if (p != 6) {
            EXPECT_EQ(sc->tailChains[1][0][p], tails[p]);
        }
    }

    // Installed again: reset unless slot 0 of the now-playing deck.
    auto* n = static_cast<effChain*>(next);
    n->silentFrames = 5;
    SC_setEffChain(sc, 1, 0, 1, 0, next, 1);
    EXPECT_EQ(n->silentFrames, 0);
    SC_setEffChain(sc, 1, 0, 0, 0, next, 1);
    n->silentFrames = 5;
    SC_setEffChain(sc, 1, 0, 0, 0, next, 1);
    EXPECT_EQ(n->silentFrames, 5);

    // The tails run on silence; silent ones end after 88200 frames.
    SC::StoppedTails stopped;
    sc->stopTails(0, stopped);
    SC::freeTails(stopped);
    effChain* quiet = new effChain;
    quiet->tailRemaining = 10 * kRate;
    quiet->tailState = effChain::kDeletePending;
    sc->tailChains[0][1][3] = quiet;
    sc->workMain[0] = sc->mainBus[0];
    sc->workMain[1] = sc->mainBus[1];
    int frames = 0;
    while (sc->tailChains[0][1][3] != nullptr && frames < 3 * kRate) {
        sc->tailStep(kBlock);
        frames += kBlock;
    }
    EXPECT_EQ(sc->tailChains[0][1][3], nullptr);
    EXPECT_GE(frames, 88200);
    EXPECT_LT(frames, 88200 + kBlock);

    SC_setEffChain(sc, 1, 0, 0, 0, nullptr, 0);
    SC_setEffChain(sc, 1, 0, 1, 0, nullptr, 0);
    effChain_del(next);
    effChain_del(ringing);
    DestroyEffect(echo);
}

// Solo mode 1 while both preview decks play: deck 0's gain falls by a fifth
// every ten frames; while offset-play pair 1 is armed it stays at 1.
TEST_F(MixStages, ThePreviewSoloFadesEveryTenFrames)
{
    endSystem(sc);
    sc = mixSystem(0); // the headphones on the same pair
    BC* p0 = deck(toneFile("preview_0", 440, 5));
    BC* p1 = deck(toneFile("preview_1", 660, 5));
    ASSERT_NE(p0, nullptr);
    ASSERT_NE(p1, nullptr);
    SoundSystem_SetTransitionPreviewStructure(sc, 0, p0);
    SoundSystem_SetTransitionPreviewStructure(sc, 1, p1);
    player_controls(p0, 1, 0, 0, 0);
    player_controls(p1, 1, 0, 0, 0);
    renderBlock(sc, kBlock);
    SoundSystem_SetTransitionPreviewSoloMode(sc, 1);
    EXPECT_EQ(sc->previewSoloTarget[0], 0.0f);
    EXPECT_EQ(sc->previewSoloTarget[1], 1.0f);
    SoundSystem_SetOffsetPlayParameters(sc, 1, 1, 100 * kRate, 0, false);
    renderBlock(sc, kBlock);
    EXPECT_EQ(sc->previewSoloGain[0], 1.0f);
    SoundSystem_ClearOffsetPlayParameters(sc, 1);
    renderBlock(sc, kBlock);
    EXPECT_NEAR(sc->previewSoloGain[0], std::pow(0.8, kBlock / 10 + 1), 1e-6);
    EXPECT_EQ(sc->previewSoloGain[1], 1.0f);
    SoundSystem_ClearTransitionPreviewStructure(sc, 0);
    SoundSystem_ClearTransitionPreviewStructure(sc, 1);
}

// The preview pad plays on the headphones; data too short for where it
// plays fades it out over 1025 frames, longer data is taken at once.
TEST_F(MixStages, ThePreviewPadTakesOnlyDataAheadOfIt)
{
    endSystem(sc);
    sc = mixSystem(0);
    std::vector<float> clip(2 * kRate), longer(4 * kRate), shorter(2 * 2000);
    for (size_t i = 0; i < clip.size(); ++i)
        clip[i] = 0.5f * std::sin(0.05 * static_cast<double>(i / 2));
    EXPECT_FALSE(SoundSystem_UpdateTransitionSamplePreview(sc, clip.data(), kRate, kRate));
    SoundSystem_StartPlayingTransitionSamplePreview(sc, clip.data(), kRate, kRate, 1, 0, 1, 0);
    EXPECT_TRUE(SoundSystem_IsPlayingTransitionSamplePreview(sc));
    for (int k = 0; k < 20; ++k)
        renderBlock(sc, kBlock);
    EXPECT_GT(SoundSystem_GetTransitionSamplePreviewPosition(sc), 0.2f);
    EXPECT_FALSE(SoundSystem_UpdateTransitionSamplePreview(sc, shorter.data(), 2000, kRate));
    EXPECT_EQ(sc->previewItem->fadeOutCounter, 1025);
    EXPECT_TRUE(SoundSystem_UpdateTransitionSamplePreview(sc, longer.data(), 2 * kRate, kRate));
    EXPECT_EQ(sc->previewItem->data, longer.data());
    SoundSystem_StopPlayingTransitionSamplePreview(sc, false);
    EXPECT_EQ(sc->previewItem, nullptr);
    EXPECT_EQ(SoundSystem_GetTransitionSamplePreviewPosition(sc), 0.0f);
}

// A headphone system of a two-device set-up mixes the main system's master
// from the main system's ring, from its start once the main system has
// written more than a block.
TEST_F(MixStages, AHeadphoneSystemMixesTheMasterOfItsMainSystem)
{
    BC* a = deck(toneFile("ring_a", 440, 5));
    ASSERT_NE(a, nullptr);
    SoundSystem_SetDeckStructure(sc, 0, a);
    SoundSystem_SetCrossfaderLevel(sc, 0, true, 1);
    SoundSystem_SetMaster2HeadphoneMix(sc, 1);
    player_controls(a, 1, 0, 0, 0);
    SC* headphones = systemWithoutStream(2, -1, 0);
    plainMaster(headphones);
    SoundSystem_SetOtherSysPtr(headphones, sc);
    SoundSystem_SetMaster2HeadphoneMix(headphones, 1);
    headphones->masterToHeadphoneGain = 1;

    std::vector<float> first;
    for (int k = 0; k < 3; ++k) {
        renderBlock(sc, kBlock);
        if (k == 0)
            first.assign(sc->mainBus[0], sc->mainBus[0] + kBlock);
    }
    ASSERT_GT(*std::max_element(first.begin(), first.end()), 0.1f);
    renderBlock(headphones, kBlock);
    for (int i = 0; i < kBlock; ++i)
        ASSERT_EQ(headphones->headphoneBus[0][i], first[i]) << "frame " << i;
    EXPECT_EQ(headphones->mthReadCount, kBlock);
    endSystem(headphones);
}
