// Parts, layers, stream information, the pools, the numbered settings,
// transport and positions of the composition player.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/complayer_streaminfo.h"
#include "composition_fixture.h"
#include "core/dcomp.h"
#include "deck/player.h"
#include "deck_support.h"
#include "decode/conv.h"
#include "tempo/tempomode.h"
#include "test_rate.h"

TEST(CompositionParts, SettersStoreTimesInFrames)
{
    compLayer* comp = compLayer_new(2, kRate);
    compLayer_setint(comp, 0, 0, 0, 1);
    clPart* h = static_cast<clPart*>(compLayer_getptr(comp, 0, 0, 0, 0));
    clPart_setf(h, 9, 0, 0, 1.0f);
    clPart_setf(h, 0, 0, 0, 0.0f);
    EXPECT_EQ(h->fadeInFrames, 512) << "never shorter than 512 frames";
    // The maximum fade is itself limited: 200 s becomes 120 s.
    clPart_setf(h, 9, 0, 0, 200.0f);
    EXPECT_EQ(h->fadeMaxSecs, 120.0f);
    clPart_setf(h, 0, 0, 0, 0.5f);
    // The fade is a fraction of the maximum: 0.5 × 120 s = 60 s, or 2646000 frames at 44100 Hz.
    EXPECT_EQ(h->fadeInFrames, 60.0f * kRate);
    clPart_setf(h, 2, 0, 0, 1.5f);
    EXPECT_EQ(h->lenFrames, 66150);
    clPart_setf(h, 3, 0, 0, 0.4f);
    // The setting's middle is unity gain, so 0.4 targets 0.8.
    EXPECT_DOUBLE_EQ(h->gainTarget, 2.0 * 0.4f);
    // The half has a length by now, so it is the missing layer that makes it count as empty.
    EXPECT_TRUE(h->disabledOrZero()) << "no layers";
    EXPECT_FALSE(h->active());
    clPart_setI(h, 0, 0, 0, 3);
    clPart_setI(h, 1, 0, 0, 1);
    clPart_setI(h, 3, 0, 0, 1);
    EXPECT_EQ(h->nPlays, 3);
    EXPECT_EQ(h->disabled, 1);
    EXPECT_EQ(h->fxwRepeat, 1);

    // The pair's counter, whole or with the passes of the automation.
    clPartAB* pair = static_cast<clPartAB*>(compLayer_getptr(comp, 0, 0, 2, 0));
    h->fxRepeatIndex = 2;
    h->lenFrames = 1000;
    h->counter = 10;
    // With both flags 0 the finished passes are added: 2 × 1000 + 10 = 2010. Setting either flag
    // leaves the bare counter of 10.
    EXPECT_EQ(clPartAB_getCounter(pair, 0, 0), 2010);
    EXPECT_EQ(clPartAB_getCounter(pair, 0, 1), 10);
    EXPECT_EQ(clPartAB_getCounter(pair, 1, 0), 10);
    pair->parts[1]->counter = 77;
    // Setting the counter also drops the finished passes, otherwise the whole position would still
    // include 2 × 1000 frames.
    clPartAB_setCounter(pair, 0, 5);
    EXPECT_EQ(h->counter, 5);
    EXPECT_EQ(h->fxRepeatIndex, 0);
    EXPECT_EQ(pair->parts[1]->counter, 77) << "the other half keeps its counter";
    compLayer_delete(comp);
}

TEST(CompositionParts, PartCountSelectionAndPointers)
{
    compLayer* comp = compLayer_new(2, kRate);
    compLayer_setint(comp, 0, 0, 0, 0);
    EXPECT_EQ(comp->selPart, 0);
    EXPECT_EQ(comp->curPart, 0);
    compLayer_setint(comp, 0, 0, 0, 5);
    clPartAB* kept = static_cast<clPartAB*>(compLayer_getptr(comp, 0, 2, 2, 0));
    kept->parts[0]->lenFrames = 1234;
    // The current part is about to fall outside the new count. It then goes back to 0, not to the
    // last part that remains.
    comp->curPart = 4;
    compLayer_setint(comp, 0, 0, 0, 3);
    EXPECT_EQ(comp->nParts, 3);
    EXPECT_EQ(comp->curPart, 0);
    EXPECT_EQ(compLayer_getptr(comp, 0, 2, 2, 0), kept) << "parts below the count stay";
    EXPECT_EQ(kept->parts[0]->lenFrames, 1234);

    // With three parts the selection is clamped to 0..2, so 9 selects part 2 and -5 selects part
    // 0.
    compLayer_setint(comp, 1, 0, 0, 9);
    EXPECT_EQ(comp->selPart, 2);
    EXPECT_EQ(comp->curPart, 2);
    compLayer_setint(comp, 1, 0, 0, -5);
    EXPECT_EQ(comp->selPart, 0);
    compLayer_setint(comp, 13, 0, 0, 7);
    EXPECT_EQ(comp->selPart, 2);

    // Half 1 by its position, whichever half is current.
    kept->switchAB();
    // switchAB() has just changed which half is current, yet index 1 must still give parts[1].
    // Callers that set up both halves depend on this.
    EXPECT_EQ(compLayer_getptr(comp, 0, 2, 1, 0), kept->parts[1]);
    EXPECT_EQ(compLayer_getptr(comp, 0, 7, 1, 0), nullptr);
    EXPECT_NE(compLayer_getptr(comp, 2, 0, 0, 0), nullptr);
    EXPECT_EQ(compLayer_getptr(comp, 3, 0, 0, 0), comp->metro);

    // Getters without a render and without the limiter.
    EXPECT_EQ(compLayer_getint(comp, 2, 3, 0, 0), 0);
    EXPECT_EQ(compLayer_getint(comp, 6, 0, 0, 0), -1);
    EXPECT_EQ(compLayer_getf(comp, 6, 0, 0, 0), 0.0f);
    // Switching the limiter on first makes its meter available. A reading of 1.3 is then reported
    // as 1.0, the top of the getter's range.
    compLayer_setint(comp, 8, 0, 0, 1);
    comp->limiter->reductionMeter = 1.3f;
    EXPECT_EQ(compLayer_getf(comp, 6, 0, 0, 0), 1.0f);
    compLayer_delete(comp);
}

TEST(CompositionParts, PositionsAndDurations)
{
    compLayer* comp = compLayer_new(2, kRate);
    compLayer_setint(comp, 0, 0, 0, 2);
    clPart* a = comp->currentHalf(0);
    clPart* b = comp->currentHalf(1);
    a->lenFrames = 100;
    a->nPlays = 2;
    b->lenFrames = 200;
    b->nPlays = 1;
    b->fadeOutFrames = 30;
    comp->curPart = 1;
    b->counter = 50;
    // Part a counts with all its plays, 2 × 100, plus the 50 frames already played of b.
    EXPECT_EQ(comp->totalPosition(), 250);
    // 2 × 100 + 1 × 200, plus the 30 frames of b's fade-out that follow its end. Disabling a
    // removes its 200 frames from both figures.
    EXPECT_EQ(comp->totalDuration(), 430);
    a->disabled = 1;
    EXPECT_EQ(comp->totalPosition(), 50);
    EXPECT_EQ(comp->totalDuration(), 230);
    compLayer_delete(comp);
}

TEST(CompositionPools, TempoUnitsAreReusedBySampleRateChannelsAndType)
{
    compLayer* comp = compLayer_new(2, kRate);
    tempoMode* first = comp->tempomodelist_getUnit(kRate, 2, -1);
    comp->tempomodelist_returnUnit(first);
    // This call takes the first unit again, so it is in use when the next request arrives and a
    // second one has to be made.
    EXPECT_EQ(comp->tempomodelist_getUnit(kRate, 2, -1), first) << "a free unit of the same kind";
    tempoMode* other = comp->tempomodelist_getUnit(kRate, 2, -1);
    EXPECT_NE(other, first) << "the first one is in use";
    comp->tempomodelist_returnUnit(other);
    // The second unit is free at this point and matches in rate and channels. Only the type
    // differs, and that is enough to need a third unit, which lands in slot 2.
    tempoMode* typed = comp->tempomodelist_getUnit(kRate, 2, 2);
    EXPECT_NE(typed, other) << "another type makes a new unit";
    comp->tempomodelist_returnUnit(typed);
    EXPECT_EQ(comp->tempoUnits[2], typed) << "returning frees its slot and keeps it";
    EXPECT_TRUE(comp->tempoUnitFree[2]);
    comp->tempomodelist_returnUnit(first);
    compLayer_delete(comp);
}

TEST(CompositionPools, TheMemoryPassGivesPlayersNearTheCurrentPart)
{
    const std::string file = markedToneFile("pool-part", 220, 1, 0.25);
    Composition c;
    std::vector<PartPlan> parts(205, PartPlan{0.5, 1, 0, 0, {file}});
    c.build(parts);
    compLayer_setint(c.comp, 1, 0, 0, 100);
    compLayer_setint(c.comp, 50, 0, 0, 0);
    // Tells which pool a part's player comes from: -1 means the layer has no player, -2 that the
    // player belongs to neither pool. Only half 0 and its first layer are looked at.
    auto poolOf = [&](int part) {
        BC* player = c.half(part, 0)->players[0];
        if (player == nullptr)
            return -1;
        for (int pool = 0; pool < 2; ++pool)
            for (BC* p : c.comp->playerPool[pool])
                if (p == player)
                    return pool;
        return -2;
    };
    for (int part = 0; part < 205; ++part) {
        // Around part 100, parts 99 to 101 draw on pool 0, parts 90 to 98 and 102 to 110 on pool
        // 1, and the rest get no player.
        const int d = std::abs(part - 100);
        const int expected = d <= 1 ? 0 : d <= 10 ? 1 : -1;
        ASSERT_EQ(poolOf(part), expected) << "part " << part;
    }
    // Repeat all keeps part 0 however far it is.
    compLayer_setint(c.comp, 5, 0, 0, 2);
    compLayer_setint(c.comp, 50, 0, 0, 0);
    // Part 0 is 100 parts away but can be the next one when the sequence wraps, so it keeps a
    // player. Part 150 has no such reason and gets none.
    EXPECT_EQ(poolOf(0), 1);
    EXPECT_EQ(poolOf(150), -1);
    // With allocation switched off nothing moves.
    complayer_noallocation_for_memoryobjects(c.comp, 0, 1);
    // The selection moves, but the players must stay: part 100 keeps the one it had and part 150
    // gets none until allocation is allowed again.
    compLayer_setint(c.comp, 1, 0, 0, 150);
    compLayer_setint(c.comp, 50, 0, 0, 0);
    EXPECT_EQ(poolOf(150), -1);
    EXPECT_EQ(poolOf(100), 0);
    complayer_noallocation_for_memoryobjects(c.comp, 0, 0);
}

TEST(CompositionStreamInfo, BpmTempoRatePitchAndTheValuesSent)
{
    clStreamInfo* info = clStreamInfo_Create();
    EXPECT_EQ(info->bpm, 1.0);
    EXPECT_EQ(info->real[19], 1.0);
    EXPECT_EQ(info->integer[14], 0);
    // Targets 19 and 22 wait until a BPM is known. Setting it moves them into 18 and 21 and marks
    // the waiting slots empty with -1.
    clStreamInfo_SetParam_Double(info, 16, 120);
    EXPECT_EQ(info->bpm, 120);
    EXPECT_EQ(info->real[18], 1.0) << "the pending targets of 1.0 BPM take over";
    EXPECT_EQ(info->real[21], 1.0);
    EXPECT_EQ(info->real[19], -1);
    EXPECT_EQ(info->real[22], -1);

    // On an opened player: tempo, rate and pitch as sent.
    const std::string file = markedToneFile("info-part", 220, 2, 0.25);
    convs* reader = decodedReader(file);
    compLayer* comp = compLayer_new(2, kRate);
    BC* player = comp->getFreePlayer(info, 0, 0);
    clStreamInfo_SetConverter(info, reader);
    clStreamInfo_SetParam_Int(info, 14, 1);
    ASSERT_TRUE(info->openFile(player, 0, 0, comp));
    clStreamInfo_SetParam_Double(info, 18, 126);
    clStreamInfo_SetParam_Double(info, 21, 120);
    info->setValues_TRP(player, 0);
    // The tempo sent is the ratio of the two targets: 126 / 120 = 1.05.
    EXPECT_FLOAT_EQ(player->tempo, 1.05f);
    clStreamInfo_SetParam_Double(info, 16, 0);
    EXPECT_DOUBLE_EQ(info->real[17], 1.05) << "without a BPM the target becomes a ratio";

    struct PitchCase {
        int mode;
        float rate, tempo, pitch;
    };
    // The setting of 12 below is in tenths of a semitone, so this is the frequency ratio of 1.2
    // semitones, about 1.0718.
    const double p = std::pow(1.059463, 1.2);
    // Mode 1 makes the pitch by playing faster and corrects the tempo to 1.05 / 1.0718, about
    // 0.9797, so rate times tempo is still 1.05. Mode 0 leaves the rate at 1 and sends tempo and
    // pitch separately.
    for (const PitchCase& k : {PitchCase{1, static_cast<float>(p), static_cast<float>(1.05 / p), 0},
                               PitchCase{0, 1, 1.05f, 1.2f}}) {
        clStreamInfo_SetParam_Int(info, 14, k.mode);
        clStreamInfo_SetParam_Int(info, 24, 12);
        // Values no mode sends, so a field that setValues_TRP leaves untouched fails the checks.
        player->tempo = player->pitch = -9;
        info->setValues_TRP(player, 0);
        EXPECT_NEAR(player->targetRate, k.rate, 1e-5) << k.mode;
        EXPECT_NEAR(player->tempo, k.tempo, 1e-5) << k.mode;
        EXPECT_NEAR(player->pitch, k.pitch, 1e-5) << k.mode;
    }

    // Gains, filters and the start without a loop of any length.
    struct GainCase {
        double g;
        float sent;
    };
    // One factor does not cover the range: 0.25 is sent as 0.75, three times the setting, but 0.75
    // as 3.0, not 2.25.
    for (const GainCase& k : {GainCase{0.75, 3.0f}, GainCase{0.25, 0.75f}}) {
        clStreamInfo_SetParam_Double(info, 6, k.g);
        info->setValues(player, 0, -1);
        EXPECT_FLOAT_EQ(player->gainTarget, k.sent) << k.g;
    }
    clStreamInfo_SetParam_Int(info, 5, 2);
    clStreamInfo_SetParam_Int(info, 27, 1);
    // The loop is switched on but has no length. The start of 0.5 s must still apply, which the
    // position of kRate / 2 frames shows.
    clStreamInfo_SetParam_Double(info, 29, 0);
    clStreamInfo_SetParam_Double(info, 13, 0.5);
    info->setValues(player, 2, -1);
    EXPECT_TRUE(player->sweep[0].bypassed);
    EXPECT_TRUE(player->sweep[1].bypassed) << "filter type 2 switches both off";
    EXPECT_DOUBLE_EQ(player->fadeInStart, 0.5);
    EXPECT_EQ(player->loopLength, 0) << "a loop of length 0 sets no loop";
    EXPECT_EQ(player->getPosition(), kRate / 2);

    // The player goes back to its pool while the composition still exists. The info and then the
    // reader it refers to are deleted last.
    comp->returnPlayer(player, info, 0);
    compLayer_delete(comp);
    clStreamInfo_Delete(info);
    conv_delete(reader);
}

TEST(CompositionSequencing, EffectiveModesAndAdvancing)
{
    compLayer* comp = compLayer_new(2, kRate);
    compLayer_setint(comp, 0, 0, 0, 3);
    // Each part needs a length and a layer, or sequencing treats it as empty and skips it.
    for (int i = 0; i < 3; ++i) {
        clPart* h = comp->currentHalf(i);
        h->lenFrames = 1000;
        h->nPlays = 1;
        h->setnLayers(1);
    }
    // Repeat all with one enabled part behaves as repeat one.
    compLayer_setint(comp, 5, 0, 0, 2);
    EXPECT_EQ(comp->repeatMode(nullptr), 2);
    // With parts 1 and 2 disabled there is nothing else to move on to, so repeating all comes down
    // to repeating part 0.
    comp->currentHalf(1)->disabled = comp->parts[1]->parts[0]->disabled = 1;
    comp->currentHalf(2)->disabled = comp->parts[2]->parts[0]->disabled = 1;
    EXPECT_EQ(comp->repeatMode(nullptr), 1);
    for (int i : {1, 2})
        comp->parts[i]->parts[0]->disabled = 0;

    // A half with plays to go repeats only in play mode 1 (or rendering).
    clPart* h = comp->currentHalf(0);
    h->nPlays = 3;
    compLayer_setint(comp, 5, 0, 0, 0);
    EXPECT_EQ(comp->repeatMode(h), 0);
    compLayer_setint(comp, 4, 0, 0, 1);
    EXPECT_EQ(comp->repeatMode(h), 1);
    // The index counts from 0, so 2 is the third and last of three plays and no repeat is left.
    h->repeatIndex = 2;
    EXPECT_EQ(comp->repeatMode(h), 0) << "on its last play";

    // Repeat none: advancing from the last part stays there.
    compLayer_setint(comp, 1, 0, 0, 2);
    // Asks for the next part. There is none after part 2, so it stays current and is also recorded
    // as the previous one.
    comp->setCurPart(-1, 1, 0);
    EXPECT_EQ(comp->curPart, 2);
    EXPECT_EQ(comp->prevPart, 2);
    // Repeat all wraps over disabled and empty parts.
    compLayer_setint(comp, 5, 0, 0, 2);
    // Advancing from part 2 wraps to part 0, which now has no length, and so goes on to part 1.
    comp->currentHalf(0)->lenFrames = 0;
    comp->setCurPart(-1, 1, 0);
    EXPECT_EQ(comp->curPart, 1);
    EXPECT_EQ(comp->writeCount, 0) << "the next write pass runs the memory pass";
    compLayer_delete(comp);
}

TEST(CompositionSequencing, StartDelayAndFadesOfAPartBlock)
{
    const std::string file = markedToneFile("block-part", 220, 2, 0.5);
    Composition c;
    // Exactly 1000 frames with a fade-out of 512, given in seconds so that they convert back to
    // whole frames.
    c.build({{1000.0 / kRate, 1, 0, 512.0 / kRate, {file}}});
    clPart* h = c.comp->currentHalf(0);
    compLayer_setint(c.comp, 4, 0, 0, 1);  // play mode 1: the fades apply
    compLayer_sub(c.comp, 5);
    compLayer_sub(c.comp, 0);
    c.comp->fill();
    std::vector<float> l(512), r(512);
    float* dest[2] = {l.data(), r.data()};

    // A block inside the start delay renders nothing and keeps the counter.
    h->startDelay = 600;
    h->partmutlo();
    h->output(dest, 512, 0, false, 0);
    h->partmutun();
    EXPECT_EQ(h->counter, 0);
    EXPECT_EQ(h->startDelay, 88);
    EXPECT_EQ(*std::max_element(l.begin(), l.end()), 0.0f);
    // The next block renders its last 424 frames and counts them.
    h->partmutlo();
    h->output(dest, 512, 0, false, 0);
    h->partmutun();
    EXPECT_EQ(h->counter, 424);
    // Frame 87 is the last one of the delay, so it is still silent.
    EXPECT_EQ(l[87], 0.0f);

    // Fade-out: gain 1 up to counter + i = 1000, then down over 512 frames.
    h->counter = 900;
    h->anyPlaying = 1;
    h->allPlaying = 1;
    // Buffers of ones turn into the gain curve itself, so the samples can be compared with it
    // directly.
    std::vector<float> ones(256, 1.0f), ones2(256, 1.0f);
    float* buf[2] = {ones.data(), ones2.data()};
    h->fadeinfadeout_of_layers(buf, 0, 256);
    EXPECT_EQ(ones[100], 1.0f);
    EXPECT_FLOAT_EQ(ones[101], 1 - 1.0f / 512);
    EXPECT_FLOAT_EQ(ones[255], 1 - 155.0f / 512);
    // 1512 is the length plus the fade, 1000 + 512, where the gain reaches 0.
    h->counter = 1512;
    std::fill(ones.begin(), ones.end(), 1.0f);
    h->fadeinfadeout_of_layers(buf, 0, 256);
    EXPECT_EQ(h->fadeOutGain, 0.0f) << "after which the layers stop rendering";
}
