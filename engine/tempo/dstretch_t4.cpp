// The beat-block stretcher's life cycle, parameters, block length and its
// input and output; the blocks themselves are in dstretch_t4_blocks.cpp.
#include "tempo/dstretch_t4.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/mallocsmallards.h"
#include "effects/reverb/old_fverb.h"
#include "effects/reverb/old_revmodel.h"

void ccc::copy(const ccc& other)
{
    const int64_t keep = lastOut;
    *this = other;
    lastOut = keep;
    // The copy is taken while progress still stands at the block's end, so this voice goes on from
    // there to total. With ready false, runVoice lets it write its frames before voice A blends
    // over them.
    ready = false;
}

dst4::dst4(int rate_, int channelCount, bool)
    : channels(channelCount == 2 ? 2 : 1),
      sampleRate(rate_),
      reverb(new old_fverb(channels, rate_, 2)),
      ringFrames_(std::max(88200, 2 * rate_))
{
    for (int c = 0; c < channels; ++c) {
        for (float** ring : {outRing, dryRing, wetRing, textureBuf}) {
            ring[c] = fmal(ringFrames_);
            std::memset(ring[c], 0, sizeof(float) * static_cast<size_t>(ringFrames_));
        }
    }
    reverb->model->setModel(0);
    reverb->setParam(0, 0.92f);
    reverb->setParam(1, 1);
    reverb->setParam(2, 0);
    reverb->setParam(3, 0.25f);
    reverb->setParam(4, 0);
    reverb->setParam(5, 0);
    reverb->model->wetTrim = 0.5f;
    reverb->model->setwett(1);

    // The parameters start at the defaults of the tempo-mode definition, so
    // that the first block, which applies them, is a sensible one.
    mode = kIntDefaults[0];
    reverse = kIntDefaults[1];
    std::copy(std::begin(kFloatDefaults), std::end(kFloatDefaults), params);
    feedback = params[1] * static_cast<double>(0.9999f) * 2;
    floor = params[4];
    power = 0.1 + 1.9 * params[6];

    // Zero lies below the accepted range, so setbpm takes 120 and folds it to 960. blockFactor is
    // still 1 here, which at 44100 Hz gives a provisional length of 44100 frames until startBlock
    // applies params[0].
    bpm = 0;
    setbpm(0);
    reset();
}

dst4::~dst4()
{
    for (int c = 0; c < 2; ++c)
        for (float** ring : {outRing, dryRing, wetRing, textureBuf})
            freethru(ring[c]);
    delete reverb;
}

void dst4::reset()
{
    for (ccc* v : {&voiceA, &voiceB}) {
        v->needed = v->neededTexture = 0;
        v->progress = 0;
        v->prevOut = v->lastOut = 0;
        v->ready = true;
        // Nothing of the tail is pending, so a new block finds no output of
        // an earlier run to blend with.
        v->outPos = 0;
        v->total = 0;
    }
    reverb->reset();
    outRead = outWrite = inWritten = 0;
    inReadPos = 0;
    consumedPos = 0;
    blockOpen_ = false;
    // The first block has prevOut equal to its own start, so its echo reads the output ring at the
    // positions it is about to write. Without the clearing it would repeat sound from before the
    // reset.
    for (int c = 0; c < channels; ++c) {
        std::memset(outRing[c], 0, sizeof(float) * static_cast<size_t>(ringFrames_));
        std::memset(dryRing[c], 0, sizeof(float) * static_cast<size_t>(ringFrames_));
    }
}

void dst4::setRate(double r)
{
    rate = r;
    updateRatePitch();
}

void dst4::setbpm(double x)
{
    if (x < 5 || x > 2000 || std::isinf(x))
        x = 120;
    bpm = x;
    if (bpm == 0 || std::isnan(bpm))
        bpm = 120;
    // Folds the tempo by octaves into the range from 700 up to but not including 1400: 120 becomes
    // 960, and 174 drops to 87 and then climbs to 1392. Half and double tempo thus give equal
    // blocks.
    while (bpm > 140)
        bpm /= 2;
    while (bpm < 700)
        bpm *= 2;
    blocklengthb();
}

void dst4::blocklengthb()
{
    if (bpm == 0)
        setbpm(0);
    double d = 60 / bpm * sampleRate * 4;
    const double c = blockFactor;
    // The factor runs from 16 frames at 0 through d at 0.5 and 2d at 0.75 to 4d at 1. The three
    // pieces meet at their joins, so the length does not jump there.
    if (c > 0.75)
        d *= (c - 0.75) * 8 + 2;
    else if (c > 0.5)
        d *= std::min(0.25, c - 0.5) * 4 + 1;
    else
        d = 16 * (1 - 2 * c) + 2 * c * d;
    blockLength = d;
}

void dst4::setParamI(int index, int value)
{
    if (index == 0)
        mode = value;
    else if (index == 1)
        reverse = value;
}

void dst4::setParamF(int index, double x)
{
    if (index >= 0 && index < kParams)
        params[index] = x;
    updParams(true);
}

void dst4::updParams(bool live)
{
    for (int i = 0; i < 8; ++i) {
        const double x = params[i];
        switch (i) {
        case 0:
            if (!live) {
                blockFactor = x;
                blocklengthb();
            }
            break;
        case 1: feedback = x * static_cast<double>(0.9999f) * 2; break;
        case 2:
            // Maps 0 to 1 onto 0.6 to 0.9999, which stays below 1.
            reverb->setParam(0, static_cast<float>(std::pow(x, 0.8) * 0.3999 + static_cast<double>(0.6f)));
            break;
        case 3: reverb->setParam(3, static_cast<float>(2 * x)); break;
        case 4: floor = x; break;
        case 5:
            if (!live)
                overlap = x;
            break;
        case 6:
            // makeTexture undoes this mapping to get x back, so both formulas must change
            // together. Plain blocks also use power as their crossfade exponent, and a change in
            // mid-block would bend a fade under way.
            if (!live)
                power = 0.1 + 1.9 * x;
            break;
        case 7: reverb->setParam(6, static_cast<float>(x)); break;
        default: break;
        }
    }
}

int dst4::ringIndex(int64_t position) const
{
    const int64_t r = position % ringFrames_;
    // The remainder keeps the sign of position, so a negative one is moved up: -1 gives the last
    // frame of the ring.
    return static_cast<int>(r < 0 ? r + ringFrames_ : r);
}

void dst4::putSamples(float** bufs, int n)
{
    if (n <= 0)
        return;
    const int at = ringIndex(inWritten);
    for (int c = 0; c < channels; ++c) {
        // Only the last ring's worth of a longer input can be kept.
        const int skip = std::max(0, n - ringFrames_);
        int w = ringIndex(inWritten + skip);
        for (int i = skip; i < n; ++i) {
            dryRing[c][w] = bufs[c][i];
            if (++w == ringFrames_)
                w = 0;
        }
    }
    // The reverberated copy must land on the same ring positions as the dry input and before
    // inWritten moves, since runVoice reads both rings at one index up to that count.
    reverb->processM(bufs, wetRing, at, ringFrames_, n);
    inWritten += n;
    while (checkProcess()) {
    }
}

int dst4::getSamplesNeeded() const
{
    // makeTexture runs before the block itself, so its shortage comes first; voiceA.needed is not
    // refreshed until the texture is made.
    if (mode != 0 && voiceA.neededTexture > 0)
        return voiceA.neededTexture;
    return std::max(voiceB.needed, voiceA.needed);
}

int dst4::outputAvailable()
{
    while (checkProcess()) {
    }
    return static_cast<int>(std::max<int64_t>(0, outWrite - outRead));
}

int dst4::getSamples(float** bufs, float* interleaved, int index, int n)
{
    const int64_t available = outWrite - outRead;
    if (n <= 0 || available <= 0)
        return 0;
    const int count = static_cast<int>(std::min<int64_t>(n, available));
    for (int c = 0; c < channels; ++c) {
        int r = ringIndex(outRead);
        for (int j = 0; j < count; ++j) {
            const float v = outRing[c][r];
            if (bufs != nullptr)
                bufs[c][index + j] = v;
            else
                interleaved[(index + j) * channels + c] = v;
            if (++r == ringFrames_)
                r = 0;
        }
    }
    outRead += count;
    return count;
}

int dst4::getlatency() const
{
    // The result counts input frames: those written but not yet consumed, plus the ready output
    // converted by the block's rate. At rate 1.5, 1000 ready frames add 1500.
    const auto held = static_cast<double>(static_cast<int64_t>(static_cast<double>(inWritten) - consumedPos));
    return std::max(0, static_cast<int>(held + static_cast<double>(outWrite - outRead) * voiceA.rate));
}

bool dst4::checkProcess()
{
    return mode == 0 ? process0() : process1();
}
