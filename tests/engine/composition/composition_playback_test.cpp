// Playback control of part halves, transport commands, the background file,
// the metronome and a part's vocoder.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/compvocoder.h"
#include "composition/metronome.h"
#include "composition_fixture.h"
#include "deck/player.h"
#include "deck_support.h"
#include "test_rate.h"

namespace {

// Renders live blocks through the direct output path.
std::vector<float> playLive(compLayer* comp, int frames)
{
    std::vector<float> l(512), r(512), out;
    float* bus[2] = {l.data(), r.data()};
    for (int done = 0; done < frames; done += 512) {
        while (comp->write() != 0) {
        }
        comp->fill();
        std::fill(l.begin(), l.end(), 0.0f);
        std::fill(r.begin(), r.end(), 0.0f);
        comp->outputn(bus, 512, false);
        out.insert(out.end(), l.begin(), l.end());
    }
    return out;
}

void start(BC* player, int frame)
{
    MutLock hold(player->mtx);
    player->_controls(1, frame, 0, -1, 0);
}

} // namespace

TEST(CompositionPlayback, PlayPauseOfAHalf)
{
    const std::string a = markedToneFile("pp-a", 220, 4, 0.25);
    const std::string b = markedToneFile("pp-b", 330, 4, 0.25);
    Composition c;
    c.build({{3, 1, 0, 0, {a, b}}});
    compLayer_sub(c.comp, 5);  // cued: the half renders its layers
    clPart* h = c.half(0, 0);
    ASSERT_NE(h->players[0], nullptr);
    ASSERT_NE(h->players[1], nullptr);

    h->playPause(false);  // none runs: both play from where they are
    EXPECT_FALSE(h->players[0]->paused());
    EXPECT_FALSE(h->players[1]->paused());
    playLive(c.comp, 4096);
    h->playPause(false);  // all run: all stop
    playLive(c.comp, 44100 / 10);
    EXPECT_TRUE(h->players[0]->paused());
    EXPECT_TRUE(h->players[1]->paused());

    // One runs, one is paused: both start again from their starts.
    start(h->players[0], 10000);
    h->counter = 777;
    h->playPause(true);
    EXPECT_TRUE(h->players[1]->paused()) << "stop-only starts nothing";
    EXPECT_EQ(h->counter, 777);
    h->playPause(false);
    EXPECT_EQ(h->counter, 0);
    EXPECT_EQ(h->players[0]->getPosition(), 0);
    EXPECT_FALSE(h->players[1]->paused());
}

TEST(CompositionPlayback, PlayingTestsSoloAndMute)
{
    const std::string a = markedToneFile("pt-a", 220, 2, 0.25);
    Composition c;
    c.build({{1, 1, 0, 0, {a, a}}});
    clPart* h = c.half(0, 0);
    EXPECT_TRUE(h->paused(0));

    // Started directly by the application: one such layer alone does not
    // make the half play all its layers; two do.
    player_controls_play(h->players[0]);
    EXPECT_FALSE(h->isPlayingAll(-1, 0));
    EXPECT_TRUE(h->isPlayingAny(-1, 0));
    player_controls_play(h->players[1]);
    EXPECT_TRUE(h->isPlayingAll(-1, 0));

    // A layer both soloed and muted while another is soloed: inactive, and
    // yet audible to the output path.
    compskipmuted = true;
    clLayer_setint(h->layers[0], 0, 0, 0, 1);
    clLayer_setint(h->layers[0], 1, 0, 0, 1);
    clLayer_setint(h->layers[1], 0, 0, 0, 1);
    h->activate(true);
    EXPECT_FALSE(h->players[0]->active);
    EXPECT_TRUE(h->players[1]->active);
    EXPECT_TRUE(h->audible(0, true));
    compskipmuted = false;
    h->activate(true);
    EXPECT_TRUE(h->players[0]->active);

    // A layer without a player counts as stopped, a skipped one is passed
    // over, and the half is paused only while nothing left runs.
    BC* kept = h->players[1];
    h->players[1] = nullptr;
    EXPECT_FALSE(h->paused(0));
    clLayer_setint(h->layers[0], 2, 0, 0, 1);
    EXPECT_TRUE(h->paused(0));
    clLayer_setint(h->layers[0], 2, 0, 0, 0);
    h->players[1] = kept;
}

TEST(CompositionPlayback, AutoCueActsEveryTenthCall)
{
    const std::string a = markedToneFile("ac-a", 220, 2, 0.25);
    Composition c;
    c.build({{1, 1, 0, 0, {a}}, {1, 1, 0, 0, {a}}});
    compLayer_setint(c.comp, 4, 0, 0, 1);
    clPart* h = c.half(1, 0);
    BC* player = h->players[0];
    {
        MutLock hold(player->mtx);
        player->_controls(0, 5000, 0, -1, 0);
    }
    h->autoCueTicks = 0;
    for (int i = 0; i < 9; ++i)
        h->autoCue();
    EXPECT_EQ(player->getPosition(), 5000);
    h->autoCue();
    EXPECT_EQ(player->getPosition(), 0) << "back to its start on the tenth call";

    // Moving one layer's player.
    clPart_setLayerPlaPosition(h, 0, 1, 0.5f);
    EXPECT_TRUE(player->paused()) << "mode 1 leaves a paused layer alone";
    clPart_setLayerPlaPosition(h, 0, 0, 0.5f);
    EXPECT_FALSE(player->paused());
    EXPECT_EQ(player->getPosition(), kRate / 2);
    clPart_setLayerPlaPosition(h, 3, 0, 0.5f);  // no such layer: nothing
}

TEST(CompositionTransport, JumpsAndTheEndAudition)
{
    const std::string a = markedToneFile("jump-a", 220, 4, 0.25);
    Composition c;
    c.build({{2, 2, 0, 0, {a}}, {1, 1, 0, 0, {a}}});
    compLayer_sub(c.comp, 5);
    compLayer_sub(c.comp, 0);
    playLive(c.comp, 2048);  // the players know their speed once they render
    compLayer_setf(c.comp, 2, 0, 0, 0.5f);
    clPart* h = c.comp->currentHalf(0);
    EXPECT_EQ(h->counter, kRate);
    EXPECT_EQ(h->players[0]->getPosition(), kRate);
    EXPECT_EQ(compLayer_getint(c.comp, 5, 0, 0, 0), kRate);

    compLayer_sub(c.comp, 6);  // 1.8 s before the end of 2 s
    EXPECT_EQ(h->counter, static_cast<int>(2 * kRate - 1.8 * kRate));
    compLayer_sub(c.comp, 7);
    EXPECT_EQ(h->repeatIndex, h->nPlays) << "on its last play";

    // A part shorter than 1.8 s: to its start.
    compLayer_setint(c.comp, 1, 0, 0, 1);
    compLayer_sub(c.comp, 6);
    EXPECT_EQ(c.comp->currentHalf(1)->counter, 0);
    EXPECT_FALSE(c.comp->currentHalf(1)->paused(0)) << "a paused part starts";

    // Stop all cues every half to its start (a half is cued again only
    // once it has rendered since its last cue).
    playLive(c.comp, 1024);
    compLayer_sub(c.comp, 4);
    playLive(c.comp, 1024);
    EXPECT_TRUE(c.comp->currentHalf(1)->paused(0));
    EXPECT_EQ(c.comp->currentHalf(1)->counter, 0);
}

TEST(CompositionTransport, TheBackgroundFileFollowsTheCompositionTime)
{
    const std::string a = markedToneFile("bg-layer", 220, 5, 0.25);
    Composition c;
    c.build({{4, 2, 0, 0, {a}}, {4, 1, 0, 0, {a}}});
    convs* reader = decodedReader(markedToneFile("bg-file", 110, 20, 0.25));
    BC* background = player_create(0, kRate, kRate, false, false, false, 0);
    BC_setConv(background, reader);
    SetRate(background, 1.0f);
    BC_setfval(background, 2, 0.5f);  // its own start offset
    compLayer_setptr(c.comp, 3, 0, 0, 0, 0, background);
    // The first part: 2 plays of 4 s; the second on its second play (repeat
    // index 1) at 1 s: 8 + 1 + 4 = 13 s of composition time.
    compLayer_setint(c.comp, 1, 0, 0, 1);
    clPart* cur = c.comp->currentHalf(1);
    cur->repeatIndex = 1;
    cur->counter = kRate;
    c.comp->bkFileCueToPosition();
    EXPECT_EQ(background->getPosition(), static_cast<int>((0.5 + 13.0) * kRate));
    compLayer_setptr(c.comp, 3, 0, 0, 0, 0, nullptr);
    player_delete(background);
    conv_delete(reader);
}

TEST(CompositionPlayback, TheMetronomeClicksOnTheBeatsOfThePlayingPart)
{
    const std::string a = markedToneFile("metro-layer", 220, 4, 0.0);
    Composition c;
    c.build({{3, 1, 0, 0, {a}}});
    clPart_setf(c.half(0, 0), 4, 0, 0, 120.0f);
    c.comp->setCrossf(1, 0.5f);
    compLayer_setint(c.comp, 29, 0, 0, 1);
    compLayer_setf(c.comp, 3, 0, 0, 0.5f);
    EXPECT_EQ(c.comp->metro->volume, 1.0);
    compLayer_sub(c.comp, 5);
    compLayer_sub(c.comp, 0);
    std::vector<float> out = playLive(c.comp, 2 * kRate);
    std::vector<int> clicks = peaksAbove(out, 0.2f);
    // A click at the start and on every beat (22050 frames at 120 BPM); the
    // sawtooth passes 0.2 several times within one click.
    std::vector<int> beats;
    for (int at : clicks)
        if (beats.empty() || at - beats.back() > 5000)
            beats.push_back(at);
    ASSERT_GE(beats.size(), 3u);
    EXPECT_NEAR(beats[1] - beats[0], 22050, 600);
    EXPECT_NEAR(beats[2] - beats[1], 22050, 2);
}

TEST(CompositionPlayback, APartFeedsItsFirstTwoLayersToItsVocoder)
{
    const std::string carrier = markedToneFile("voc-carrier", 220, 3, 0.25);
    const std::string modulator = markedToneFile("voc-modulator", 550, 3, 0.25);
    Composition c;
    c.build({{2, 1, 0, 0, {carrier, modulator}}});
    compVocoder* v = compVocoder_create();
    compVocoder_setMode(v, 1);
    compVocoder_setParamF(v, 0, 0, 1.0f);  // Dry A: input A unchanged
    for (int which = 0; which < 2; ++which)
        clPart_setcompVocoder(c.half(0, which), v);
    compLayer_setint(c.comp, 50, 0, 0, 0);
    EXPECT_TRUE(v->allocated) << "the memory pass allocates it for the part";
    EXPECT_EQ(v->sampleRate, kRate);

    Recorded plain = c.render(1);
    EXPECT_GT(toneLevel(plain.data[0], kRate / 2, kRate, 550, kRate), 0.2) << "disabled: both layers sound";
    compVocoder_setEnabled(v, 1);
    Recorded vocoded = c.render(1);
    EXPECT_GT(toneLevel(vocoded.data[0], kRate / 2, kRate, 220, kRate), 0.2);
    EXPECT_LT(toneLevel(vocoded.data[0], kRate / 2, kRate, 550, kRate), 0.001) << "only input A comes through";

    for (int which = 0; which < 2; ++which)
        clPart_setcompVocoder(c.half(0, which), nullptr);
    compVocoder_delete(v);
}
