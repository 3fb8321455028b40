// Construction, presets and rebuild of the older reverb model, its economy
// settings, clearing and tail length.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/mallocsmallards.h"
#include "effects/effcurves.h"
#include "effects/reverb/delayern.h"
#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/old_revmodel.h"
#include "effects/reverb/old_revmodel_presets.h"
#include "platform/rbj.h"

namespace {

// Sizes, allocates and configures a reverb's network of combs, all-passes and modulated delay
// taps, and tears it down again. The constructor calls makeNetworkObjects, which reserves every
// line for the largest delay over three presets and economy levels 0 to 4, and only then setModel.
// That loads a preset, trims it to the economy level, lays out the taps, sets the comb and
// all-pass lengths and ends in applyControls, which replays the controls and mutes the network.
// setQuality and setDetuneMode only store values; tap counts and delays follow at the next
// setModel. takeOver carries running state and controls from a live model into a rebuilt one.
constexpr int kBlock = old_revmodel::maxBlock;
// The longest tail an effect chain keeps running (300 s at 44100 Hz). A room
// size of 1 or more never decays, so the tail is bounded by it.
constexpr int kTailCapFrames = 13230000;

// Taps per band at an economy level; level 0 keeps the preset's.
int stagesFor(int presetStages, int quality)
{
    // Levels above 0 replace the preset's count instead of capping it, so a band with 4 preset
    // taps gets 6 at level 1. setModel limits the result to tapSlots afterwards.
    switch (quality) {
    case 0: return presetStages;
    case 1: return 6;
    case 2:
    case 3: return 5;
    default: return 4;
    }
}

// Band delay of a preset value (given for 44100 Hz) at the sample rate.
int bandDelayFor(int presetFrames44k, int sampleRate, int quality, int band)
{
    static const double qualityZeroFactor[3] = {0.4, 0.5, 0.6};
    // Both casts drop the fraction. If k441 gives 1000, d becomes 2040, and level 0 shortens that
    // to 1020 for band 1.
    int d = static_cast<int>(static_cast<float>(k441(sampleRate, presetFrames44k)) * 2.0408163f);
    if (quality == 0)
        d = static_cast<int>(d * qualityZeroFactor[band]);
    return d;
}

// Work buffers are written once when they are made, so that no block of a
// later preset or economy level touches their memory first.
float* zeroed(int count)
{
    float* p = fmal(count);
    std::fill_n(p, count, 0.0f);
    return p;
}

int tapDelayFrames(int bandDelay, int tap, int stages)
{
    // Integer division makes q 1 for the last tap and 0 for the others. With a band delay of 1000
    // and 4 stages the taps sit at 500, 1000, 1500 and 4000 frames, so the last one stands well
    // apart.
    int q = (tap + 1) / stages;
    return static_cast<int>(bandDelay * (q * 0.5 + 0.5)) * (tap + 1);
}

float spreadAt(int i, const float* multiplier)
{
    float s = old_revCombSpread[i] * multiplier[0];
    // Even-numbered combs get the second multiplier on top of the first, odd ones the first alone.
    if (i % 2 == 0)
        s *= multiplier[1];
    return s;
}

} // namespace

old_revmodel::old_revmodel(int rate, int channelCount, int kindSelector)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), channelState(channels)
{
    monoIn = zeroed(kBlock);
    combOut = zeroed(2 * maxCombs * kBlock);
    combScratch = zeroed(2 * maxCombs * kBlock);
    if (channels == 1)
        monoOut = zeroed(kBlock);
    // The half-rate outputs are made here rather than when the economy level
    // first asks for them, which happens on the audio thread.
    for (float*& h : halfOut)
        h = zeroed(kBlock);
    // Selector 1 gives kind 1 with three bands, selector 0 gives kind 2 with one band, and other
    // values give kind 0, which has no bands and so no taps.
    modelKind = kindSelector == 1 ? 1 : kindSelector == 0 ? 2 : 0;
    bandCount = modelKind == 1 ? 3 : modelKind == 2 ? 1 : 0;
    if (modelKind == 1) {
        allpassFirst = 0;
        quality = 0;
        toneFilter = new rbj::HighPass(channels);
        bandFilter = new rbj::HighPass(channels);
        shelfFilter = new rbj::HighShelf(channels);
        toneFilter->setup(sampleRate, 20, 0.2);
    } else {
        allpassFirst = 1;
        quality = 1;
    }
    if (modelKind != 0) {
        for (auto& buf : tapBuf)
            for (int c = 0; c < channels; ++c)
                buf[c] = zeroed(kBlock);
        const int heads = maxTaps * maxBands * lfoEnv::headBlock;
        headPositions = static_cast<double*>(mallocthru(sizeof(double) * heads, 0));
        std::fill_n(headPositions, heads, 0.0);
    }
    if (modelKind == 1) {
        // One allocation holds the blocks of every band, tap and channel, and the bandTap pointers
        // are slices of it. Only bandTapMemory may be freed, never a slice.
        bandTapMemory = fmal(maxBands * maxTaps * 2 * kBlock);
        std::fill_n(bandTapMemory, maxBands * maxTaps * 2 * kBlock, 0.0f);
        float* at = bandTapMemory;
        for (auto& band : bandTap)
            for (auto& tap : band)
                for (float*& c : tap) {
                    c = at;
                    at += kBlock;
                }
    }
    // The order matters: setModel writes into the tap objects made here and caps its stage counts
    // at the tapSlots found here.
    makeNetworkObjects();
    setModel(-1);
    setwet(1);
    setroomsize(0.5f);
    setdry(0);
    setdamp(0.5f);
    setwidth(1);
    setmode(0);
}

old_revmodel::~old_revmodel()
{
    clean();
}

void old_revmodel::makeNetworkObjects()
{
    const bool kind1 = modelKind == 1;
    int combMax[maxCombs] = {};
    int allpassMax[maxAllpasses] = {};
    int delayMax[maxTaps][maxBands] = {};
    // Room kept behind each tap's delay. It has to match the margin that buildTaps hands to
    // setDelayInit for the same kind.
    const int lineExtra = kind1 ? tapLineExtra : maxBlock;
    for (int p = 0; p < 3; ++p) {
        const old_revpreset& pr = *old_revpresetFor(kind1, p);
        int tuning[maxCombs + 1];
        old_revpresetCombs(pr, tuning);
        for (int i = 0; i < pr.combCount; ++i)
            combMax[i] = std::max(combMax[i],
                                  tuning[i] + static_cast<int>(spreadAt(i, pr.spreadMultiplier)));
        for (int i = 0; i < pr.allpassCount; ++i)
            allpassMax[i] = std::max(allpassMax[i],
                                     pr.allpassTuning[i] + static_cast<int>(old_revAllpassSpread[i]));
        // Here q is an economy level. Levels above 4 need no pass of their own, since stagesFor
        // and bandDelayFor treat them as they treat 4.
        for (int q = 0; q <= 4; ++q)
            for (int b = 0; b < bandCount; ++b) {
                int stages = stagesFor(pr.stageCount[b], q);
                int bd = bandDelayFor(pr.bandDelay[b], sampleRate, q, b);
                tapSlots = std::max(tapSlots, stages);
                for (int j = 0; j < stages; ++j)
                    delayMax[j][b] = std::max(delayMax[j][b], tapDelayFrames(bd, j, stages) + lineExtra + 1);
            }
    }
    // Both comb rows are reserved even for mono, because setModel sets the buffers of both rows
    // whatever the channel count. Each length is at least 1, which covers combs that no preset
    // uses.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < maxCombs; ++i) {
            combs[row][i].spreadSide = row;
            combs[row][i].reserve(std::max(1, combMax[i]));
        }
    for (int i = 0; i < maxAllpasses; ++i) {
        for (int row = 0; row < channels; ++row) {
            allpasses[row][i].spreadSide = row;
            allpasses[row][i].reserve(std::max(1, allpassMax[i]));
        }
        if (modelKind == 2) {
            allpassThird[i].spreadSide = 1;
            allpassThird[i].reserve(std::max(1, allpassMax[i]));
        }
    }
    // A band's shared rings hold the longest line any of its taps can have.
    for (int b = 0; b < bandCount && kind1; ++b) {
        int longest = 0;
        for (int j = 0; j < tapSlots; ++j)
            longest = std::max(longest, delayMax[j][b]);
        for (int c = 0; c < channels; ++c) {
            // The model owns this memory and the taps only borrow it through share, so clean frees
            // it separately from the taps.
            tapRings[b][c].frames = fmal(longest);
            tapRings[b][c].size = longest;
        }
    }
    for (int b = 0; b < bandCount; ++b)
        for (int j = 0; j < tapSlots; ++j) {
            tapDelay[j][b] = new delayern(channels);
            tapDelay[j][b]->reserve(delayMax[j][b]);
            tapEnv[j][b] = new lfoEnv(sampleRate, channels, 0);
            tapEnv[j][b]->allocateRings();
            if (!kind1)
                continue;
            // Band-pass envelopes exist in a one-channel and, for stereo, a two-channel version.
            // buildTaps picks one by the tap's channel count, so a change of layout needs no new
            // object.
            tapBandPass[0][j][b] = new lfoEnv(sampleRate, 1, 3);
            if (channels == 2)
                tapBandPass[1][j][b] = new lfoEnv(sampleRate, 2, 3);
            tapPan[j][b] = new lfoEnv(sampleRate, channels, 0);
        }
}

void old_revmodel::applyPreset(const old_revpreset& p)
{
    combCount = p.combCount;
    allpassCount = p.allpassCount;
    roomScale = p.roomScale;
    roomOffset = p.roomOffset;
    roomExponent = p.roomExponent;
    presetWetScale = p.presetWetScale;
    allpassLayout = channels == 2 ? p.allpassLayoutStereo : p.allpassLayoutMono;
    lengthScale = p.lengthScale;
    // Tunings are copied as the preset gives them. Stereo spread is added separately when setModel
    // sets the buffers.
    old_revpresetCombs(p, combTuning);
    std::copy(std::begin(p.allpassTuning), std::end(p.allpassTuning), allpassTuning);
    for (int b = 0; b < maxBands; ++b) {
        stageCount[b] = p.stageCount[b];
        presetBandDelay[b] = p.bandDelay[b];
        lfoTimeA[b] = p.lfoTimeA[b];
        lfoTimeB[b] = p.lfoTimeB[b];
        tapDepth[b] = p.tapDepth[b];
        if (modelKind != 1)
            continue;
        sweepTimeA[b] = p.sweepTimeA[b];
        sweepTimeB[b] = p.sweepTimeB[b];
        sweepLow[b] = p.sweepLow[b];
        sweepHigh[b] = p.sweepHigh[b];
        sweepDepth[b] = p.sweepDepth[b];
        qHigh[b] = p.qHigh[b];
        qLow[b] = p.qLow[b];
    }
}

void old_revmodel::setModel(int n)
{
    // Passing -1 rebuilds with the current model number, which is how a changed economy level or
    // detune mode is put into effect.
    if (n != -1)
        modelNumber = n;

    // Defaults that every rebuild starts from; the preset overrides them.
    float combSpread[maxCombs];
    float allpassFeedback = 0.5f;
    float shapeV = 0;
    float headFactor[2] = {0.2f, 0.2f};
    float multiplier[2] = {1, 1};
    const float defaultQHigh[3] = {0.5f, 0.4f, 0.4f}, defaultQLow[3] = {2.9f, 2.6f, 2.1f};
    std::copy(std::begin(defaultQHigh), std::end(defaultQHigh), qHigh);
    std::copy(std::begin(defaultQLow), std::end(defaultQLow), qLow);
    // A model number outside the presets keeps the preset in force.
    if (const old_revpreset* p = old_revpresetFor(modelKind == 1, modelNumber)) {
        applyPreset(*p);
        allpassFeedback = p->allpassFeedback;
        if (modelKind == 1)
            shapeV = p->shapeV;
        std::copy(std::begin(p->headFactor), std::end(p->headFactor), headFactor);
        std::copy(std::begin(p->spreadMultiplier), std::end(p->spreadMultiplier), multiplier);
    }
    // This scaling is not idempotent: 0.5 becomes 0.38, and a second pass would give 0.308. It
    // relies on qHigh having been refilled from the defaults or the preset earlier in this call.
    if (quality >= 4)
        for (float& q : qHigh)
            q = static_cast<float>(q * 0.6 + 0.08);
    for (int b = 0; b < maxBands; ++b) {
        if (quality != 0)
            stageCount[b] = stagesFor(stageCount[b], quality);
        // Taps exist only below tapSlots and only in the first bandCount bands. The zero for the
        // other bands keeps loops over stageCount away from null tap pointers.
        stageCount[b] = std::min(stageCount[b], b < bandCount ? tapSlots : 0);
        // The result goes to bandDelay and presetBandDelay stays untouched, so repeated rebuilds
        // at different levels do not compound the scaling.
        bandDelay[b] = bandDelayFor(presetBandDelay[b], sampleRate, quality, b);
    }
    // Mono shares every comb. Stereo shares one below level 2 and half of them from there on, so 8
    // combs give 4 shared.
    if (channels == 1)
        sharedCombs = combCount;
    else
        sharedCombs = quality < 2 ? 1 : combCount / 2;

    // Needs the final stageCount and bandDelay from the loop above.
    buildTaps(shapeV, headFactor);

    for (int i = 0; i < maxCombs; ++i)
        combSpread[i] = spreadAt(i, multiplier);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < combCount; ++i)
            combs[row][i].setbuffer(combTuning[i], static_cast<int>(combSpread[i]));
    forEachAllpass([&](old_allpass& ap, int i) {
        ap.setbuffer(allpassTuning[i], static_cast<int>(old_revAllpassSpread[i]));
        ap.setfeedback(allpassFeedback);
    });

    applyControls(true);
}

void old_revmodel::applyControls(bool numbered)
{
    // A numbered call replays all thirty parameters through setParam. The -1 goes into sizeKnob
    // first, so the replay does not meet the size left by an earlier build.
    if (numbered) {
        sizeKnob = -1;
        for (int i = 0; i < 30; ++i)
            setParam(i, params[i]);
    }
    setwett(wetKnob);
    setroomsizen(roomKnob);
    // The forced mute clears the lines even when mode is 1 or more, where an ordinary mute would
    // leave the network ringing.
    mute(1);
    update();
}

bool old_revmodel::sameControls(const old_revmodel& o) const
{
    // Must list the same fields as copyControls. A control copied there but missing here would not
    // trigger the replay in takeOver. wetKnob is in neither, because takeOver copies it
    // unconditionally.
    return std::equal(std::begin(params), std::end(params), std::begin(o.params)) && roomKnob == o.roomKnob &&
           dry == o.dry && wet == o.wet && width == o.width && damp == o.damp &&
           sizeKnobApplied == o.sizeKnobApplied && muteOnSilence == o.muteOnSilence;
}

void old_revmodel::copyControls(const old_revmodel& o)
{
    std::copy(std::begin(o.params), std::end(o.params), params);
    roomKnob = o.roomKnob;
    dry = o.dry;
    wet = o.wet;
    width = o.width;
    damp = o.damp;
    sizeKnobApplied = o.sizeKnobApplied;
    muteOnSilence = o.muteOnSilence;
}

void old_revmodel::takeOver(const old_revmodel& live)
{
    // What the processing sets as it runs.
    mode = live.mode;
    channelState = live.channelState;
    combsBypassed = live.combsBypassed;
    wetKnob = live.wetKnob;
    lastWetCurve = live.lastWetCurve;
    // Muting silences a comb's line but leaves its damping memory, so the
    // rebuilt combs start from the live ones' memories.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < maxCombs; ++i)
            combs[row][i].filterStore = live.combs[row][i].filterStore;
    // Controls handed on since this model was built are applied again.
    const bool moved = !sameControls(live);
    if (moved)
        copyControls(live);
    applyControls(moved);
}

bool old_revmodel::isMonoTap(int band, int tap) const
{
    // In kind 1, only the odd taps of bands 1 and 2 in a stereo model below level 4 are not mono.
    // Those get a pan envelope in buildTaps, the others a band-pass.
    return modelKind == 1 && (channels == 1 || quality >= 4 || tap % 2 == 0 || band == 0);
}

void old_revmodel::buildTaps(float shapeV, const float* headFactor)
{
    for (int b = 0; b < bandCount; ++b) {
        const int stages = stageCount[b];
        // The band's longest delay.
        int longest = 0;
        for (int j = 0; j < stages; ++j)
            longest = std::max(longest, tapDelayFrames(bandDelay[b], j, stages));
        for (int j = 0; j < stages; ++j) {
            // q marks the last tap with 1. r and s place the tap within the band: with 4 stages r
            // runs 0, 0.25, 0.5, 0.75 and s runs 0.25 to 1.
            const int q = (j + 1) / stages;
            const float r = static_cast<float>(j) / stages;
            const float s = static_cast<float>(j + 1) / stages;
            const bool mono = isMonoTap(b, j);
            // With allpassFirst at 1 even a mono tap carries all the model's channels, so mono
            // chooses the kind of modulation and c the width.
            const int c = allpassFirst == 1 ? channels : (mono ? 1 : channels);

            tapDelay[j][b]->channels = c;

            lfoEnv* e = tapEnv[j][b];
            e->renew(c);
            e->type = 3;
            e->reset();
            e->start = 0;
            // Later taps are modulated more deeply. At a tapDepth of 1 with 4 stages the first tap
            // gets 0.545 and the last about 0.886.
            e->range = tapDepth[b] * (r * 0.7 + 0.3) * 0.65 + 0.35;
            e->initResample(modelKind == 2 ? 16000 : detuneMode < 2 ? 11000 : 6000);
            e->stepCount = 2;
            int shape = detuneMode > 1 && b != 2 ? 2 : 0;
            // The first time is 30 percent of the second for all taps but the last, where q makes
            // the two equal.
            e->setLFOStep(0, lfoTimeA[b] * (q * 0.7 + 0.3), lfoTimeA[b], shape);
            e->setLFOStep(1, lfoTimeB[b] * (q * 0.7 + 0.3), lfoTimeB[b], shape);
            e->initialPos(r);
            e->amount(1);
            e->initrsfreq(0, (s * 0.6 + 0.4) * headFactor[0]);
            e->initrsfreq(1, (s * 0.6 + 0.4) * headFactor[1]);

            tapFilter[j][b] = nullptr;
            if (modelKind != 1)
                continue;
            lfoEnv* f;
            if (mono) {
                // c is 1 or 2 here, so c - 1 selects the envelope that was built for that many
                // channels.
                f = tapBandPass[c - 1][j][b];
                f->renew(c);
                f->type = 4;
                if (b == 2) {
                    // Band 2 has its own scaling. The last tap takes 0.51 of sweepLow where the
                    // others take 0.21, and 0.5 of sweepHigh where the others take 0.8.
                    f->startLow = sweepLow[2] * (q + 0.7) * 0.3;
                    f->startHigh = sweepHigh[2] * ((1 - q) * 0.3 + 0.5);
                    f->range = sweepDepth[2] * (q + 0.7) * 0.3;
                } else {
                    f->startLow = sweepLow[b] * (q + 0.4) * 0.6;
                    f->startHigh = sweepHigh[b] * ((1 - q) * 0.7 + 0.3);
                    f->range = sweepDepth[b] * (q + 0.4) * 0.6;
                }
                f->start = f->startLow;
                f->coarseSweep = true;
                f->initFilter(400, qHigh[b], qLow[b]);
            } else {
                f = tapPan[j][b];
                f->renew(c);
                f->type = 2;
                // shapeV blends the start from 0.5 at 0 to 0.32 at 1.
                f->start = shapeV * 0.32 + (1 - shapeV) * 0.5;
                f->range = shapeV * 0.4 * ((q + 0.4) * 0.6) + 0.5;
            }
            f->amount(1);
            f->reset();
            f->stepCount = 2;
            double a = sweepTimeA[b] * (q * 0.7 + 0.3);
            if (mono)
                a *= 0.1;
            double a2 = sweepTimeB[b] * (q * 0.7 + 0.3);
            f->setLFOStep(0, a, a, 2);
            f->setLFOStep(1, a2, a2, 2);
            f->initialPos(r);
            f->freq(0.5);
            // tapFilter is an alias for the band-pass or pan envelope in use, not an owner. It
            // stays null outside kind 1, which code walking the taps has to check.
            tapFilter[j][b] = f;
        }
        // The lines, once the taps' channels are known: a line of kind 1
        // whose every channel is one the band's taps carry in common shares
        // the band's rings, at the capacity of the longest line.
        const int width = modelKind == 1 ? bandWidthOf(b) : 0;
        const bool roomy = tapRings[b][0].size >= longest + tapLineExtra + 1;
        for (int j = 0; j < stages; ++j) {
            delayern* delay = tapDelay[j][b];
            const int d = tapDelayFrames(bandDelay[b], j, stages);
            const bool shares = shareTapRings && roomy && delay->channels <= width;
            // Passing null matters as well: it detaches a tap that shared a ring in an earlier
            // layout.
            for (int c = 0; c < 2; ++c)
                delay->share(c, shares && c < delay->channels ? &tapRings[b][c] : nullptr);
            // A sharing tap gets extra margin so that delay plus margin is longest + tapLineExtra
            // for all of them. With a longest delay of 4000, a tap at 500 gets 3500 more than
            // tapLineExtra.
            delay->setDelayInit(d, modelKind != 1 ? maxBlock : shares ? tapLineExtra + longest - d : tapLineExtra);
            delay->setDelay(d, 0);
        }
    }
}

void old_revmodel::setQuality(int selector, int value)
{
    if (selector == 0) {
        quality = value;
        halfRate = value >= 3;
    } else if (selector == 1) {
        // Mono models take 0 whatever value is asked for.
        allpassFirst = channels == 2 ? value : 0;
    }
}

void old_revmodel::setDetuneMode(int, int value)
{
    detuneMode = value;
}

void old_revmodel::setQualityOption(int selector, int value)
{
    if (selector != 0)
        return;
    forEachTap([&](delayern*, lfoEnv* first, lfoEnv* second, int, int) {
        first->bypass = static_cast<float>(value);
        if (second != nullptr)
            second->bypass = static_cast<float>(value);
    });
}

void old_revmodel::mute(int force)
{
    std::fill(std::begin(upOutMemory), std::end(upOutMemory), 0.0f);
    std::fill(std::begin(upBandMemory), std::end(upBandMemory), 0.0f);
    // An unforced mute in mode 1 or above clears only the two upsampling memories and lets the
    // network ring on.
    if (force == 0 && mode >= 1)
        return;
    for (auto& row : combs)
        for (int i = 0; i < combCount; ++i)
            row[i].mute();
    forEachAllpass([](old_allpass& ap, int) { ap.mute(); });
    if (modelKind == 1) {
        toneFilter->reset();
        bandFilter->reset();
        shelfFilter->reset();
        forEachTap([](delayern* delay, lfoEnv* first, lfoEnv* second, int, int) {
            delay->reset();
            first->reset();
            if (second != nullptr)
                second->reset();
        });
    } else if (modelKind == 2) {
        // Kind 2 clears its delay lines but leaves the envelopes running, unlike kind 1.
        forEachTap([](delayern* delay, lfoEnv*, lfoEnv*, int, int) { delay->reset(); });
    }
}

void old_revmodel::clean()
{
    // Pointers are nulled as they are freed because the destructor calls clean again, even after
    // an explicit call.
    freethru(monoIn);
    freethru(monoOut);
    freethru(headPositions);
    freethru(bandTapMemory);
    bandTapMemory = nullptr;
    for (auto& band : bandTap)
        for (auto& tap : band)
            tap[0] = tap[1] = nullptr;
    freethru(combOut);
    freethru(combScratch);
    monoIn = monoOut = nullptr;
    headPositions = nullptr;
    combOut = combScratch = nullptr;
    for (float*& h : halfOut) {
        freethru(h);
        h = nullptr;
    }
    for (auto& buf : tapBuf)
        for (float*& p : buf) {
            freethru(p);
            p = nullptr;
        }
    for (int b = 0; b < maxBands; ++b)
        for (int j = 0; j < maxTaps; ++j) {
            delete tapDelay[j][b];
            delete tapEnv[j][b];
            delete tapBandPass[0][j][b];
            delete tapBandPass[1][j][b];
            delete tapPan[j][b];
            tapDelay[j][b] = nullptr;
            // tapFilter is only nulled, since its target was deleted through tapBandPass or
            // tapPan.
            tapEnv[j][b] = tapFilter[j][b] = tapBandPass[0][j][b] = tapBandPass[1][j][b] =
                tapPan[j][b] = nullptr;
        }
    for (auto& band : tapRings)
        for (delayern::SharedRing& ring : band) {
            freethru(ring.frames);
            ring = {};
        }
    std::fill(std::begin(stageCount), std::end(stageCount), 0);
    delete toneFilter;
    delete bandFilter;
    delete shelfFilter;
    toneFilter = bandFilter = nullptr;
    shelfFilter = nullptr;
}

int old_revmodel::gettaillength() const
{
    if (mode >= 1)
        return 2 * sampleRate;
    // Also keeps the index combCount - 1 below from going negative.
    if (combCount == 0)
        return 0;
    const int lineLength = combTuning[combCount - 1] + 100;
    const int maxSteps = kTailCapFrames / lineLength;
    const float g = std::max(roomSize2, roomSize);
    int steps = 0;
    if (g >= 1) {
        steps = maxSteps;
    } else {
        // Counts passes round the last comb until the level is at most 0.01. With a lineLength of
        // 1500 and g of 0.5 that takes 7 steps, or 10500 frames at 44100 Hz. Capping the steps
        // also keeps the integer product within kTailCapFrames.
        for (float c = 1; c > 0.01f && steps < maxSteps; c *= g)
            ++steps;
    }
    return static_cast<int>(static_cast<float>(steps * lineLength) * sampleRate / 44100.0f);
}

int old_revmodel::scalerate(int n) const
{
    // The result is twice the rate-scaled count: 100 gives 200 at 44100 Hz and 400 at 88200 Hz.
    return static_cast<int>(sampleRate / 44100.0f * n * 2);
}
