// The vocoder object: its parameter tables, allocation, the block protocol of
// its hosts, the multiply mode and the exports.

#include "composition/compvocoder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>

#include "composition/compvocoder_stage.h"
#include "vorta.h"

namespace {

// A NaN differs from everything, itself included, so a NaN in the tables makes each unforced
// update run in full instead of returning early.
bool differs(float a, float b)
{
    return a != b || a != a || b != b;
}

// The empty parentheses zero the buffer, so a ring reads as silence until something is written to
// it.
float* newRing()
{
    return new float[compVocoder::kRing]();
}

// Clearing the pointer lets unallocate run again on freed or never allocated rings, as allocate
// and the destructor rely on.
void freeRing(float*& ring)
{
    delete[] ring;
    ring = nullptr;
}

} // namespace

// The mode starts at -1 with an inputCount of 0, so addInput and outputPaste return without effect
// until setMode has chosen a mode and the buffers are allocated.
compVocoder::compVocoder() : lock(newmut()) {}

// Frees without taking the lock and then destroys it, so no host may still be inside a call.
compVocoder::~compVocoder()
{
    unallocate();
    destroymut(lock);
}

// Reads one cell atomically. Relaxed order keeps each value whole but promises nothing about
// several cells written together. The cast is needed because atomic_ref takes a non-const
// reference.
float compVocoder::paramF(int row, int column) const
{
    return std::atomic_ref<float>(const_cast<float&>(fparams[row][column])).load(std::memory_order_relaxed);
}

int compVocoder::paramI(int row, int column) const
{
    return std::atomic_ref<int>(const_cast<int&>(iparams[row][column])).load(std::memory_order_relaxed);
}

// Cells outside the table are ignored. A stored value takes effect at the next updateParams,
// normally at the start of the next processed block.
void compVocoder::setParamF(int row, int column, float value)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    std::atomic_ref<float>(fparams[row][column]).store(value, std::memory_order_relaxed);
}

void compVocoder::setParamI(int row, int column, int value)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    std::atomic_ref<int>(iparams[row][column]).store(value, std::memory_order_relaxed);
}

void compVocoder::setEnabled(int value)
{
    // Writing the same value again must not reset a running vocoder. Any other change does, even
    // from one nonzero value to another.
    if (value == enabled.load())
        return;
    enabled = value;
    resetWM();
}

// Frees everything, switches and then allocates again only if a sound system is attached. Any
// other host has to call allocateWM after a mode change. A mode other than 0 or 1 keeps the
// previous input and band counts.
void compVocoder::setMode(int newMode)
{
    MutLock hold(lock);
    if (newMode == mode)
        return;
    unallocate();
    mode = newMode;
    if (mode == 1) {
        inputCount = 2;
        bandCount = 0;
        crossoverCount = 0;
    } else if (mode == 0) {
        inputCount = 2;
        crossoverCount = 3;
        bandCount = 4;
        frequenciesSet = false;
    }
    // The buffers are gone at this point, so this sets the mode's values but leaves ready false;
    // allocate runs the update again once the stages exist.
    updateParams(kForced);
    if (systemChannels > 0)
        allocate(systemChannels, systemRate);
}

void compVocoder::attachSystem(int channelCount, int rate)
{
    MutLock hold(lock);
    systemChannels = channelCount;
    systemRate = rate;
    // Buffers that already exist are kept with their channel count and rate; the system's values
    // are then used only at the next mode change.
    if (!allocated)
        allocate(channelCount, rate);
}

// Only forgets the system, so that a later mode change does not allocate for it. The buffers stay
// until unallocateWM, a mode change or the destructor.
void compVocoder::detachSystem()
{
    MutLock hold(lock);
    systemChannels = 0;
    systemRate = 0;
}

// The WM methods take the lock for callers outside; code that already holds it calls the plain
// versions.
void compVocoder::allocateWM(int channelCount, int rate)
{
    MutLock hold(lock);
    allocate(channelCount, rate);
}

void compVocoder::unallocateWM()
{
    MutLock hold(lock);
    unallocate();
}

void compVocoder::resetWM()
{
    MutLock hold(lock);
    reset();
}

// Starts by freeing, so calling it on an allocated vocoder is a plain reallocation. More than two
// channels are cut to two, and zero leaves it unallocated.
void compVocoder::allocate(int channelCount, int rate)
{
    unallocate();
    channels = outChannels = std::clamp(channelCount, 0, 2);
    sampleRate = rate;
    if (channels == 0)
        return;
    for (int c = 0; c < channels; ++c) {
        output[c] = newRing();
        for (auto& input : inputRings)
            input[c] = newRing();
    }
    if (mode == 0) {
        allocate_mode_multibandenvelope();
        init_mode_multibandenvelope();
    }
    // Has to be set before the update, which raises ready only for an allocated vocoder. The mode
    // 0 objects are built earlier still, because the update writes its values into them.
    allocated = true;
    updateParams(kForced);
}

void compVocoder::unallocate()
{
    allocated = false;
    ready = false;
    // Called whatever the mode, so it has to cope with objects that were never made.
    unallocate_mode_multibandenvelope();
    for (int c = 0; c < 2; ++c) {
        freeRing(output[c]);
        for (auto& input : inputRings)
            freeRing(input[c]);
    }
}

// Makes the next unforced update find a difference, unless every cell of both tables really holds
// -1.
void compVocoder::markParamsStale()
{
    for (auto& row : prevF)
        std::fill(std::begin(row), std::end(row), -1.0f);
    for (auto& row : prevI)
        std::fill(std::begin(row), std::end(row), -1);
}

// Returns the write position to 0 and lets addInputs_Begin prime the rings again. The ring
// contents stay; priming clears only the part that is read as latency.
void compVocoder::reset()
{
    primed = false;
    ringWrite = 0;
    markParamsStale();
    if (mode != 0)
        return;
    for (compVocoderEq* splitter : splitters)
        if (splitter != nullptr)
            splitter->reset();
    for (compVocoderEnvelope* stage : stages)
        if (stage != nullptr)
            stage->reset();
}

void compVocoder::updateParams(int force)
{
    // Snapshot of the tables, so that the comparison and the copy agree.
    static_assert(sizeof(float) == sizeof(int));
    if (force != kForced) {
        bool changed = false;
        for (int r = 0; r < kRows && !changed; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (differs(paramF(r, c), prevF[r][c]) || paramI(r, c) != prevI[r][c]) {
                    changed = true;
                    break;
                }
        if (!changed)
            return;
    }
    // Everything below uses this one copy, and the same copy goes into prevF and prevI at the end.
    // A cell written meanwhile therefore differs at the next call and is not lost.
    float f[kRows][kColumns];
    int in[kRows][kColumns];
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            f[r][c] = paramF(r, c);
            in[r][c] = paramI(r, c);
        }

    if (mode == 1) {
        multiplyGains[0] = f[0][0];
        multiplyGains[1] = f[0][1];
        multiplyGains[2] = f[0][2];
    } else if (mode == 0) {
        // A nonzero cell makes the stages work on one channel, which outputPaste then adds to both
        // sides.
        outChannels = in[0][8] != 0 ? std::min(channels, 1) : channels;
        for (compVocoderEq* splitter : splitters)
            if (splitter != nullptr)
                splitter->processedChannels = std::min(outChannels, splitter->channels);
        bool anySolo = false;
        for (int b = 0; b < kBands; ++b)
            anySolo = anySolo || in[b + 1][3] != 0;
        bool bandChange = false;
        for (int b = 0; b < kBands; ++b) {
            float v = f[b + 1][0];
            if (differs(v, bandFreqs[b])) {
                // Without splitters the new value is not remembered, so the difference is still
                // there for a later update.
                if (splitters[0] != nullptr)
                    bandFreqs[b] = v;
                bandChange = true;
            }
        }
        if (bandChange || !frequenciesSet || force == kForced) {
            modemultiband_updateFreqs();
            reset();
        }
        for (int b = 0; b < kBands; ++b) {
            compVocoderEnvelope* stage = stages[b];
            if (stage == nullptr)
                continue;
            const float* e = f[b + 1];
            const float* p = f[b + 5];
            stage->processedChannels = outChannels;
            stage->wet = f[0][2];
            stage->ownDry = f[0][0];
            stage->otherDry = f[0][1];
            stage->carrierGain = e[1];
            stage->modulatorGain = e[2];
            // With no solo every band sounds; otherwise only the soloed ones do. A solo on the
            // second band alone gives 0, 1, 0, 0.
            stage->soloGain = !anySolo || in[b + 1][3] != 0 ? 1.0f : 0.0f;
            // The parameter becomes a step per frame: 1 gives 1/11025, a quarter of a second at
            // 44100. The floor of 5 frames keeps 0 from dividing by zero.
            stage->attackRate = 1.0f / std::max(5.0f, 11025.0f * e[4]);
            stage->releaseRate = 1.0f / std::max(5.0f, 44100.0f * e[5]);
            // Folds the range into a triangle: 0.25 and 0.75 both give 0.5, and 0.5 gives the peak
            // of 1.
            float h = 2 * e[6];
            if (h > 1)
                h = 2 - h;
            auto frames = [](float x) { return std::clamp(static_cast<int>(x * 44100.0f), 0, slidingNormalize::kMaxLength); };
            stage->slopeNorm.length = frames(h);
            stage->slopeNorm.amount = 0.9f;
            stage->slightScale = 2 * e[6] + 0.5f;
            stage->slightAttackRate = 1.0f / std::max(5.0f, 11025.0f * e[7]);
            stage->slightReleaseRate = 1.0f / std::max(5.0f, 44100.0f * e[8]);
            stage->carrierNorm.length = frames(e[9]);
            stage->carrierNorm.amount = e[10];
            stage->modulatorNorm.length = frames(e[11]);
            stage->modulatorNorm.amount = e[12];
            // Follows the new lengths, so that the normalisers test their buffers against the
            // values just set.
            stage->carrierNorm.realloc_test();
            stage->modulatorNorm.realloc_test();
            stage->slopeNorm.realloc_test();

            stage->centreRate = 2 * p[1];
            stage->amplitudeCentre = 2 * p[2];
            // The middle setting 0.5 gives slope 0, where the envelope does not move the rate; 0
            // and 1 give -4 and 4.
            stage->slopeBelow = (2 * p[3] - 1) * 4;
            stage->slopeAbove = (2 * p[4] - 1) * 4;
            stage->minRate = 3.9f * p[5] + 0.1f;
            // The maximum starts from at least 1 and never below the minimum, so the clamp in
            // processBlock always has a valid range. Settings of 0.5 and 0.5 give a minimum of
            // 2.05 and a maximum of 3.025.
            float m = std::max(1.0f, stage->minRate);
            stage->maxRate = m + p[6] * (4 - m);
            stage->dryWet = p[12];
            stage->passGainA = 3 * p[13];
            stage->passGainB = 3 * p[14];
            stage->sampleStep = std::clamp(static_cast<int>(31 * p[19] + 1), 1, 32);
            stage->findCycles = p[20];
            stage->keyAmountCM = p[21];
            stage->keyAmountMod = p[22];
            stage->glideStep = 1.0f / std::max(1.0f, 2752 * p[24]);
            // The floor at 0 matters because a negative base with the exponent 2.5 would give NaN.
            // A setting of 0.5 gives 0.25 to the power 2.5, or 0.03125.
            stage->scoreThreshold = static_cast<float>(std::pow(std::max(0.0f, p[25]) / 2, 2.5));
            stage->keyRelease = 1.0f / std::max(1.0f, 100 * p[26]);
            stage->peakDecay = 0.5f + 0.499f * std::sqrt(std::max(0.0f, p[27]));
            stage->keepShare = p[28];
            stage->minSegmentRatio = 0.125f + 0.875f * p[29];
            stage->maxSegmentRatio = 1 + 3 * p[30];
            // Uses the band edges, so it has to come after modemultiband_updateFreqs has had its
            // turn above.
            stage->updateBlockParams(bandHigh[b], sampleRate, p[8], p[9], p[10], p[11]);
            stage->lowerEdge = bandLow[b];
            stage->upperEdge = bandHigh[b];
        }
        // A switch of the block path while the vocoder runs restarts the
        // running state: the rings are primed afresh and every position
        // starts together.
        const bool pitch = in[0][7] > 0;
        if (pitch != pitchShifting && allocated && force != kForced) {
            pitchShifting = pitch;
            calculateLatency();
            reset();
        }
        pitchShifting = pitch;
        outputGain = 10 * f[0][6];
    }
    calculateLatency();
    std::memcpy(prevF, f, sizeof f);
    std::memcpy(prevI, in, sizeof in);
    if (allocated)
        ready = true;
}

void compVocoder::calculateLatency()
{
    if (!pitchShifting) {
        latency = 0;
        return;
    }
    if (sampleRate < 1)
        sampleRate = 44100;
    // Four blocks of a tenth of a second: 4410 * 4 = 17640 frames at 44100. addInputs_Begin puts
    // this much silence ahead of the input.
    latency = static_cast<int>(static_cast<int>(sampleRate * 0.1) * 4);
}

// Opens a block by setting the input count back to 0. The first block after a reset also clears
// the start of both input rings and moves the write position past it, once, provided there is
// latency to fill.
void compVocoder::addInputs_Begin(int)
{
    MutLock hold(lock);
    inputsAdded = 0;
    const int primeFrames = latency;
    if (!ready || primed || primeFrames <= 0)
        return;
    for (auto& input : inputRings)
        for (int c = 0; c < channels; ++c)
            std::fill(input[c], input[c] + std::min(primeFrames, kRing), 0.0f);
    ringWrite = primeFrames;
    primed = true;
}

void compVocoder::addInput(float** buffers, int frames, int start)
{
    MutLock hold(lock);
    if (inputsAdded >= inputCount || !ready || inputsAdded >= 2)
        return;
    const int n = std::clamp(frames, 0, kRing);
    const int at = ringWrite % kRing;
    // Splits the copy where the ring ends: 512 frames at position 88000 put 200 at the end and 312
    // at the start.
    const int first = std::min(n, kRing - at);
    for (int c = 0; c < channels; ++c) {
        const float* source = buffers[c] + start;
        float* ring = inputRings[inputsAdded][c];
        std::copy(source, source + first, ring + at);
        std::copy(source + first, source + n, ring);
    }
    // Advances only after the last input, so that A and B of one block lie at the same ring
    // position. Both must have the same frame count, because the last one also sets blockFrames.
    if (inputsAdded + 1 == inputCount)
        ringWrite += n;
    blockFrames = n;
    ++inputsAdded;
}

void compVocoder::outputPaste(float** destination, int start)
{
    MutLock hold(lock);
    // Until all inputs of the block have arrived, nothing is processed or written.
    if (!ready || inputCount == 0 || inputsAdded < inputCount)
        return;
    process();
    const int n = blockFrames;
    if (channels == 2 && outChannels == 1) {
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n; ++i)
                destination[c][start + i] += output[0][i];
        return;
    }
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < n; ++i)
            destination[c][start + i] += output[c][i];
}

void compVocoder::process()
{
    // Parameters are taken over once at the start of a block and stay fixed while it is processed.
    updateParams(0);
    if (mode == 1) {
        process_mode_multiply();
    } else if (mode == 0) {
        process_mode_multibandenvelope();
    } else {
        for (int c = 0; c < channels; ++c)
            std::fill(output[c], output[c] + blockFrames, 0.0f);
    }
}

void compVocoder::process_mode_multiply()
{
    const int n = blockFrames;
    const float dryA = multiplyGains[0], dryB = multiplyGains[1], wet = multiplyGains[2];
    // addInput has already moved the write position past this block, so reading starts n frames
    // back. The second modulo brings a negative start into the ring: 100 - 512 = -412 becomes
    // 87788.
    int at = ((ringWrite - n) % kRing + kRing) % kRing;
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
            float a = inputRings[0][c][at];
            float b = inputRings[1][c][at];
            // Compares magnitudes but keeps the sign; equal magnitudes take B. With a 0.5, b -0.8,
            // wet 1, dry A 0.5 and dry B 0 the output is -0.8 + 0.25 = -0.55.
            float louder = std::fabs(a) > std::fabs(b) ? a : b;
            output[c][i] = wet * louder + dryA * a + dryB * b;
        }
        if (++at == kRing)
            at = 0;
    }
}

// ---- Exports ----------------------------------------------------------------

VORTA_API compVocoder* compVocoder_create(void)
{
    // The caller owns the object and gives it back through compVocoder_delete. The setters below
    // use the pointer unchecked, so it must not be null.
    return new compVocoder;
}

VORTA_API int compVocoder_delete(compVocoder* vocoder)
{
    // A null pointer is accepted here. Hosts must have stopped using the vocoder, since its lock
    // goes with it.
    delete vocoder;
    return 0;
}

VORTA_API int compVocoder_setMode(compVocoder* vocoder, int mode)
{
    vocoder->setMode(mode);
    return 0;
}

VORTA_API int compVocoder_setParamF(compVocoder* vocoder, int row, int column, float value)
{
    vocoder->setParamF(row, column, value);
    return 0;
}

VORTA_API int compVocoder_setParamI(compVocoder* vocoder, int row, int column, int value)
{
    vocoder->setParamI(row, column, value);
    return 0;
}

VORTA_API int compVocoder_setEnabled(compVocoder* vocoder, int value)
{
    vocoder->setEnabled(value);
    return 0;
}
