/*
 * Allocates a band's rings, tables and effect units, and turns settings into the lengths, speeds
 * and gains that the rest of the class reads. Several lengths depend on srQual, so setsrQual goes
 * before setLength, setAllp and setBandDelay, which use the rate in force when they are called.
 * reset starts a run from an empty state and puts the band and output delays into effect, calling
 * lenReset on the way to restart the counters and diffusers. processM and outputM serve a caller
 * whose buffer is replaced in place; each ring position is kept both as a running count and as a
 * wrapped index.
 */
#include "eightband/shifts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "effects/phaser.h"
#include "effects/reverb/reverbcells.h"
#include "effects/zmcompress.h"

namespace {

constexpr int kRingFloats = shifts::ringSize + 1;

// The visit fade's curves: wet rises 0 -> 0.8 -> 1, dry falls 1 -> 0.5 -> 0.25.
const double kVisitWetCurve[3] = {0, 0.8, 1.0};
// Stored back to front: updatevisitfade reads it from the high end down to index 0.
const double kVisitDryCurve[3] = {0.25, 0.5, 1.0};

// Rounds up to a multiple of 16: 96 stays 96, 97 becomes 112.
int ceil16(double x)
{
    return static_cast<int>(std::ceil(x / 16)) * 16;
}

void zeroFloats(float* p, int n)
{
    if (p != nullptr && n > 0)
        std::memset(p, 0, sizeof(float) * static_cast<size_t>(n));
}

} // namespace

// A channel count other than 2 gives a mono band whose second-channel pointers stay null, so later
// code has to test the pointer or the count. reset comes last because it works on the rings and
// all-pass stages made here. The grain and fade lengths are still 0 at that point and stay so
// until setLength.
shifts::shifts(int rate, int channelCount, int type)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), chansIn(channels), chansOut(channels),
      allpassType(type), smoothStep(1.0 / (1900.0 * rate / 44100.0))
{
    noOutputAllpass = type == 2 ? 0 : 1;
    visitDryTable = zeroedFloats(visitTableSize);
    visitWetTable = zeroedFloats(visitTableSize);
    for (int c = 0; c < channels; ++c) {
        inRing[c] = zeroedFloats(kRingFloats);
        // Cleared lazily by the grain engine as grains reach it.
        outRing[c] = fmal(kRingFloats);
    }
    if (allpassType > 0 && noOutputAllpass == 0)
        for (int c = 0; c < channels; ++c)
            for (allpass*& stage : c == 0 ? outAllpassL : outAllpassR) {
                // stage is a reference to the array slot, so this assignment fills the member
                // itself.
                stage = new allpass;
                stage->setbufferN();
                stage->setfeedback(0.5f);
            }
    updateSamplerate();
    for (int k = 0; k < diffStages; ++k) {
        diffBufL[k] = zeroedFloats(diffBufferSize);
        if (channels == 2)
            diffBufR[k] = zeroedFloats(diffBufferSize);
    }
    reset();
}

shifts::~shifts()
{
    // The pool owns the compressors. The compressor pointer refers to one of them, so deleting it
    // as well would free that object twice.
    for (auto& byRate : compressorPool)
        for (zmcompress* c : byRate)
            delete c;
    for (Phaser* p : phasers)
        delete p;
    for (int c = 0; c < 2; ++c) {
        freethru(fbRing[c]);
        freethru(inRing[c]);
        freethru(outRing[c]);
    }
    freethru(envWin);
    for (int k = 0; k < diffStages; ++k) {
        freethru(diffBufL[k]);
        freethru(diffBufR[k]);
        delete outAllpassL[k];
        delete outAllpassR[k];
    }
    freethru(visitDryTable);
    freethru(visitWetTable);
}

// Repeat calls return at once, which keeps the units from being allocated twice. The envelope
// window lasts 128 samples at 44100 and 139 at 48000. The phasers are given their processing rate
// in reset, so a change of srQual reaches them only there.
void shifts::enableModulate(int)
{
    if (modEnabled)
        return;
    for (int c = 0; c < channels; ++c) {
        phasers[c] = new Phaser(static_cast<float>(sampleRate));
        phasers[c]->Stages(10);
        fbRing[c] = zeroedFloats(kRingFloats);
    }
    envWinLength = static_cast<int>(sampleRate / 44100.0 * 128);
    envWin = zeroedFloats(std::max(1, envWinLength));
    modEnabled = phasersReady = fbReady = 1;
}

// Clears just the diffLen samples in use. The rest of a buffer may hold old data, which is why
// setallpbuffersize clears the whole new length when it resizes a stage.
void shifts::clearDiffusers()
{
    for (int k = 0; k < diffStages; ++k) {
        zeroFloats(diffBufL[k], diffLenL[k]);
        diffPosL[k] = 0;
        if (channels == 2) {
            zeroFloats(diffBufR[k], diffLenR[k]);
            diffPosR[k] = 0;
        }
    }
}

void shifts::reset()
{
    if (compressor != nullptr)
        compressor->reset(0);
    gainSnap = 1;
    std::fill(std::begin(diffPosL), std::end(diffPosL), 0);
    std::fill(std::begin(diffPosR), std::end(diffPosR), 0);
    for (Phaser* p : phasers) {
        if (p == nullptr)
            continue;
        p->sampleRate = static_cast<float>(sampleRate / srQual);
        // Band 2 of 8 passes 2/9 and 4/9, so neighbouring bands get overlapping ranges.
        p->LowHigh(static_cast<float>(bandIndex) / (bandCount + 1),
                   static_cast<float>(bandIndex + 2) / (bandCount + 1));
        p->reset();
    }
    soloAmount = 1;
    firstGrain = 1;
    fbWriteCount = fbReadCount = 0;
    fbPeak = 1;
    fbGain = 1;
    fbDecimation = 100;
    envSum = 0;
    envPos = 0;
    envFull = 0;
    env = envPeak = 1;
    lfoDecimation = 0;
    // The smoothed gain and pan start on their targets, so a restart does not ramp from the
    // previous run's values.
    lfoGainTarget = gainSmoothed = effGain;
    lfoPanTarget = panSmoothed = 0;
    panGainL = panGainR = 1;
    for (float* ring : fbRing)
        zeroFloats(ring, kRingFloats);
    std::fill(std::begin(prevOut), std::end(prevOut), 0.0f);
    std::fill(std::begin(curOut), std::end(curOut), 0.0f);
    upPhase = 0;
    curOverlap = overlapLen;
    curFadeIn = fadeInLen;
    // Both lengths are 0 until setLength has run, hence the test before dividing.
    invCurOverlap = curOverlap > 0 ? 1 / curOverlap : 0;
    invCurFadeIn = curFadeIn > 0 ? 1 / curFadeIn : 0;
    lenReset();
    outCount = outReadCount = 0;
    outWriteIdx = outReadIdx = outTapIdx = 0;
    // lenReset has already applied the output delay, but the lines above wiped the read position
    // again. Marking the delay as not applied lets the call at the end add it in full.
    outputDelayApplied = 0;
    inCount = 0;
    inWriteIdx = 0;
    inConsumed = 0;
    // The band delay is made of zeros counted as received input. With a delay of 100, inCount and
    // inWriteIdx both start at 100 and the first real sample lands behind the silence. A value
    // given to setBandDelay therefore waits for the next reset.
    if (bandDelay > 0) {
        for (float* ring : inRing)
            zeroFloats(ring, std::min(bandDelay, kRingFloats));
        inCount += bandDelay;
        inWriteIdx = static_cast<int>(inCount % ringSize);
    }
    modCount = 0;
    setOutputDelay(outputDelay);
}

void shifts::lenReset()
{
    wantOutput = 0;
    resumePos = -1;
    outClearedUpTo = 0;
    outClearedDone = 0;
    lfoPos = 0;
    if (allpassType > 0) {
        clearDiffusers();
        for (int k = 0; k < diffStages; ++k) {
            if (outAllpassL[k] != nullptr)
                outAllpassL[k]->mute();
            if (outAllpassR[k] != nullptr)
                outAllpassR[k]->mute();
        }
    }
    outCount = 0;
    outWriteIdx = 0;
    outReadCount = 0;
    outReadIdx = 0;
    savedReadCount = 0;
    inConsumed = 0;
    inCount = 0;
    inWriteIdx = 0;
    visitRef = visitEnd = 0;
    // A restart keeps the band's output delay in force.
    outputDelayApplied = 0;
    setOutputDelay(outputDelay);
}

// Rescales the search and fade limits and visitInc, but not the grain length. setLength has to be
// called again after a rate change.
void shifts::setsrQual(int q)
{
    srQual = std::max(1, q);
    if (srQual == 1) {
        inStep = splitStep = 2;
        availLag = 0;
    } else {
        inStep = splitStep = 1;
        availLag = srQual;
    }
    srQualIs4 = srQual == 4;
    updateSamplerate();
}

// At 44100 with srQual 4 the factor is 0.25, giving searchMin 16, minFade 8, searchTail 32 and
// searchHalfMax 100. visitInc is derived again here because it is divided by srQual too.
void shifts::updateSamplerate()
{
    const double f = sampleRate / 44100.0 / srQual;
    searchMin = static_cast<int>(64 * f);
    minFade = static_cast<int>(32 * f);
    searchTail = static_cast<int>(128 * f);
    searchHalfMax = static_cast<int>(400 * f);
    setvisitinc(visitIncSetting);
}

float shifts::roundedFade(double factor) const
{
    return static_cast<float>(ceil16(std::max(static_cast<double>(minFade), grainLen * factor)));
}

// Takes a length in full-rate samples. For 1000 at srQual 4 the setting is 250 and grainLen 256;
// with the default factors the fade-in is 25.6 rounded up to 32 and the overlap 51.2 rounded up to
// 64. The comparison uses the divided value, so the same len after a rate change still counts as a
// new length.
bool shifts::setLength(int len)
{
    if (srQual > 1)
        len = static_cast<int>(static_cast<double>(len) / srQual);
    if (len == lengthSetting)
        return false;
    lengthSetting = len;
    grainLen = static_cast<float>(std::max(96, ceil16(len)));
    fadeInLen = roundedFade(fadeInFactor);
    overlapLen = roundedFade(overlapFactor);
    curOverlap = overlapLen;
    curFadeIn = fadeInLen;
    invCurOverlap = 1 / curOverlap;
    invCurFadeIn = 1 / curFadeIn;
    updatevisitfade();
    return true;
}

// Leaves curFadeIn and curOverlap alone, so their inverses still match them; setLength and reset
// copy the new lengths over.
void shifts::setCrossf(double a, double b)
{
    overlapFactor = 0.05 + 0.75 * a;
    fadeInFactor = 0.05 + 0.7 * b;
    fadeInLen = roundedFade(fadeInFactor);
    overlapLen = roundedFade(overlapFactor);
}

void shifts::setvisitfade(float x)
{
    if (x == visitFade)
        return;
    visitFade = x;
    updatevisitfade();
}

void shifts::setvisitinc(float x)
{
    visitIncSetting = x;
    visitInc = static_cast<int>(x * 4000);
    if (srQual > 1)
        visitInc = static_cast<int>(static_cast<double>(visitInc) / srQual);
}

void shifts::updatevisitfade()
{
    // The tables hold visitFadeLen + 1 entries.
    int n = std::clamp(static_cast<int>(grainLen * visitFade), 0, visitTableSize - 1);
    visitFadeLen = n;
    // The loop includes n itself, so n may be at most visitTableSize - 1.
    for (int i = 0; i <= n; ++i) {
        double t = n > 0 ? std::min(1.0, static_cast<double>(i) / n) : 1.0;
        auto at = [](const double* curve, double x) {
            int k = static_cast<int>(x);
            double w = 1 - (x - k);
            return static_cast<float>(curve[k] * w + curve[k + 1] * (1 - w));
        };
        // The factor 1.98 rather than 2 keeps k at 0 or 1, so curve[k + 1] stays inside the three
        // entries. The price is a slight shortfall at one end: wet finishes at 0.996 and dry
        // starts at 0.99. Halfway, wet is 0.792 and dry 0.4975.
        visitWetTable[i] = at(kVisitWetCurve, 1.98 * t);
        visitDryTable[i] = at(kVisitDryCurve, 1.98 * (1 - t));
    }
}

// Must follow every change of ratio, as the derived fields are not computed elsewhere in these
// settings. A ratio of 1.5 gives 1, 0.5 and about 0.667.
void shifts::ratioDerivations()
{
    ratioAtMostOne = ratio <= 1;
    ratioInt = static_cast<int>(ratio);
    ratioFrac = static_cast<float>(ratio - ratioInt);
    invRatio = static_cast<float>(1 / ratio);
}

// The LFO offset is added before clamping, and amountN keeps the plain amount so that setLFOPos
// can recompute from it without accumulating offsets. Modes 0 and 1 are linear on either side of
// 0.5, where the ratio is 1: mode 0 spans 0.5 to 2, mode 1 spans 0.25 to 4. maxRatio feeds
// getLatency.
void shifts::setAmountN(double a)
{
    amountN = a;
    const double v = std::clamp(a + lfoPos, 0.0, 1.0);
    switch (amountMode) {
    case 0:
        ratio = v <= 0.5 ? 1 - (0.5 - v) * 2 * 0.5 : 1 + (v - 0.5) * 2;
        maxRatio = 2;
        break;
    case 1:
        ratio = v <= 0.5 ? 1 - (0.5 - v) * 2 * 0.75 : 1 + (v - 0.5) * 2 * 3;
        maxRatio = 4;
        break;
    case 2:
        // Snaps to whole semitones: v = 0.75 gives 6 semitones, a ratio of about 1.414.
        ratio = std::pow(1.059463, std::round((2 * v - 1) * 12));
        maxRatio = 2;
        break;
    case 3:
        ratio = std::pow(1.059463, std::round((2 * v - 1) * 24));
        maxRatio = 4;
        break;
    case 4:
        ratio = v;
        maxRatio = 4;
        break;
    default:
        ratio = v;
        break;
    }
    ratioDerivations();
}

void shifts::setLFOPos(double p)
{
    lfoPos = p;
    setAmountN(amountN);
}

void shifts::setAmount(double amount, int len)
{
    grainLen = static_cast<float>(len);
    nextFadeIn = static_cast<float>(16 * std::max(32.0, std::ceil(len * fadeInFactor / 16)));
    nextOverlap = static_cast<float>(16 * std::max(32.0, std::ceil(len * overlapFactor / 16)));
    // The two halves meet at 1: amount 1 gives 2, amount -1 gives 0.5. The floor of 0.001 keeps
    // the ratio positive for amounts of -2 and below, so its inverse stays finite.
    ratio = amount > 0 ? 1 + amount : std::max(0.001, 1 + amount * 0.5);
    ratioDerivations();
}

void shifts::setAmountDir(double r, double dir)
{
    amountN = r;
    ratio = r;
    ratioDerivations();
    // Compares the old amountDir with the new one, so the member is written only afterwards.
    // Crossing above 1 saves the read count; crossing back restores it.
    if (keepReadOnDirChange) {
        if (amountDir <= 1 && dir > 1)
            savedReadCount = outReadCount;
        else if (amountDir > 1 && dir <= 1)
            outReadCount = savedReadCount;
    }
    amountDir = dir;
}

// effGain is the product of four factors. The setters of the other three store their factor and
// come back through here, so the product is formed in one place.
void shifts::setGain(double g)
{
    gain = static_cast<float>(g);
    effGain = static_cast<double>(gain) * dw * masterVolume * soloAmount;
}

void shifts::setdw(double x)
{
    dw = static_cast<float>(x);
    setGain(gain);
}

void shifts::setMasterVolume(float x)
{
    masterVolume = x;
    setGain(gain);
}

void shifts::setSoloAmount(float x)
{
    soloAmount = x;
    setGain(gain);
}

void shifts::setBandDelay(int n)
{
    bandDelay = inStep == 2 ? n : n / 2;
}

void shifts::setOutputDelay(int n)
{
    // The delay replaces the one in force rather than adding to it, so that
    // giving a band its delay again does not move it further ahead.
    outputDelay = n;
    // With 100 in force and a read count of 500, a new delay of 160 moves the count to 560. The
    // read position may pass outCount; outputM then returns zeros until enough frames are
    // committed.
    outReadCount += n - outputDelayApplied;
    outputDelayApplied = n;
    outReadIdx = static_cast<int>(outReadCount % ringSize);
}

void shifts::setEffParam(int which, float x)
{
    if (which != 0)
        return;
    effParam = x;
    drive = 4 * x;
    phaserFeedback = 0.5f + 0.5f * x;
    phaserParamsUpd();
}

// Covers the output channels in use, so after chansOut is raised the added phaser keeps its old
// values until this runs again. chansOut must not exceed 2, the size of the array.
void shifts::phaserParamsUpd()
{
    for (int c = 0; c < chansOut; ++c)
        if (phasers[c] != nullptr) {
            phasers[c]->Feedback(phaserFeedback);
            phasers[c]->Depth(phaserDepth);
        }
}

// Each later stage is longer by a quarter of size. At 44100 and full rate, size 0.5 gives 900 for
// stage 0 and 1275 for stage 1.
void shifts::setAllp(int which, double size, double)
{
    const double f = sampleRate / 44100.0 / srQual;
    for (int k = 0; k < diffStages; ++k) {
        auto s = static_cast<float>((size * 0.6 + size / 4 * k) * 3000 * f);
        if (which == 0) {
            if (noOutputAllpass == 1)
                return;
            for (allpass* stage : {outAllpassL[k], outAllpassR[k]})
                if (stage != nullptr)
                    stage->setbuffersize(s, 0.2f, 0);
        } else if (which == 1) {
            for (int c = 0; c < channels; ++c)
                setallpbuffersize(k, c, s, 0.2f);
        }
    }
}

void shifts::setallpbuffersize(int stage, int channel, float size, float spread)
{
    if (stage < 0 || stage >= diffStages || channel < 0 || channel >= channels)
        return;
    // The spread is not part of this comparison, so a new spread with an unchanged size has no
    // effect; alp_resetspread works around that.
    if (size == diffSize[stage][channel])
        return;
    diffSize[stage][channel] = size;
    // Maps 0..3000 onto 0..500 samples, with at least 1. The right channel adds spread * 200, so a
    // size of 900 with spread 0.2 gives about 150 left and 190 right, which decorrelates the
    // channels.
    const double u = std::clamp(size / 3000.0, 0.0, 1.0);
    if (channel == 0) {
        diffLenL[stage] = std::max(1, static_cast<int>(u * 500));
        zeroFloats(diffBufL[stage], diffLenL[stage]);
        diffPosL[stage] = 0;
    } else {
        diffLenR[stage] = std::clamp(static_cast<int>(u * 500 + spread * 200), 1, diffBufferSize);
        zeroFloats(diffBufR[stage], diffLenR[stage]);
        diffPosR[stage] = 0;
    }
}

void shifts::setallpdw(double a, double)
{
    if (noOutputAllpass != 0)
        return;
    for (int k = 0; k < diffStages; ++k)
        for (allpass* stage : {outAllpassL[k], outAllpassR[k]})
            if (stage != nullptr) {
                stage->dwWet = static_cast<float>(a);
                stage->dwDry = static_cast<float>(1 - a);
            }
}

void shifts::alp_resetspread(int on)
{
    if (channels != 2)
        return;
    for (int k = 0; k < diffStages; ++k) {
        float size = diffSize[k][1];
        // Forgetting the stored size forces setallpbuffersize to recompute the length. A size of 0
        // means the stage was never set, and it is left alone.
        diffSize[k][1] = 0;
        if (size != 0)
            setallpbuffersize(k, 1, size, on ? 0.2f : 0.0f);
    }
}

// Summed at the processing rate, then multiplied back to full-rate frames. With grainLen 256,
// maxRatio 2, fadeInLen 32 and srQual 4 this is (512 - 32 + 32) * 4 = 2048.
int shifts::getLatency() const
{
    return static_cast<int>((ceil16(grainLen * maxRatio) - 32 + fadeInLen) * srQual);
}

// There is a single slot, so a second store before the restore overwrites the first.
void shifts::storeSomeSettings()
{
    savedStartThreshold = startThreshold;
    savedChansOut = chansOut;
}

void shifts::storeSomeSettings_Restore()
{
    startThreshold = savedStartThreshold;
    chansOut = savedChansOut;
}

// The input is copied to the ring first because outputM overwrites the same buffer.
void shifts::processM(float** p, int n)
{
    for (int i = 0; i < n; ++i) {
        inRing[0][inWriteIdx] = p[0][i];
        if (++inWriteIdx >= ringSize)
            inWriteIdx = 0;
    }
    inCount += n;
    // The reverb model's shifter makes no grains here; what it hands on is
    // whatever something else committed to its output ring.
    outputM(p, n);
}

void shifts::outputM(float** p, int n)
{
    const int64_t committed = outCount - outReadCount;
    // The threshold holds for every block, not just the first. With startThreshold 512 and n 64,
    // output needs 512 committed frames each time, so a reserve of at least 448 remains after the
    // read. When too few are ready the read position stays put and no frames are lost.
    const bool ready = startThreshold == 0 ? committed >= n : committed >= std::max(startThreshold, n);
    if (!ready) {
        std::fill(p[0], p[0] + n, 0.0f);
        return;
    }
    for (int i = 0; i < n; ++i) {
        p[0][i] = static_cast<float>(outRing[0][outReadIdx] * effGain);
        if (++outReadIdx >= ringSize)
            outReadIdx = 0;
    }
    outReadCount += n;
}
