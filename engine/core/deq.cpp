/*
 * Filters audio through one second-order design while its frequency, gain and Q move from current
 * values toward targets. Setting a parameter writes a target; a record that does not glide, or has
 * not processed since creation or reset, takes all targets at once, and otherwise process walks
 * there in small steps. UpdateParametersSet then hands the current values to the design and
 * decides the bypass. The cutoff maps turn a 0..1 control into Hz, and the EQMagnitude functions
 * use a one-channel, non-gliding record to read response curves.
 */
#include "core/deq.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "platform/rbj.h"

namespace {

// The class built here must match the casts in UpdateParametersSet, so a new kind needs a case in
// both switches.
rbj::Biquad* newDesign(int kind, int channels)
{
    switch (kind) {
    case 0: return new rbj::LowPass(channels);
    case 1: return new rbj::HighPass(channels);
    case 2: return new rbj::BandPass1(channels);
    case 4: return new rbj::BandShelf(channels);
    case 5: return new rbj::LowShelf(channels);
    case 6: return new rbj::HighShelf(channels);
    case 7: return new rbj::BandStop(channels);
    case 8: return new rbj::AllPass(channels);
    default: return nullptr;
    }
}

} // namespace

deq* deq_create(int sampleRate, int kind, int channels, bool glide, int)
{
    rbj::Biquad* design = newDesign(kind, channels);
    if (!design)
        return nullptr;
    deq* f = new deq;
    f->design = design;
    f->sampleRate = static_cast<float>(sampleRate);
    f->targetGain = f->currentGain = 0.0f;
    f->targetFreq = f->currentFreq = 890.0f;
    f->targetQ = f->currentQ = 0.1f;
    f->channels = channels;
    f->kind = kind;
    f->bypass = false;
    f->glide = glide;
    // Set before the calls below, so that even a gliding filter starts at their values instead of
    // gliding there from 890 Hz.
    f->fresh = true;
    deq_setparam(f, 0, 19000.0f);
    deq_setparam(f, 2, 0.01f);
    deq_setparam(f, 1, 0.0f);
    return f;
}

void deq_setparam(deq* f, int index, float value)
{
    switch (index) {
    case 0: f->targetFreq = value; break;
    case 1: f->targetGain = value; break;
    case 2: f->targetQ = value; break;
    default: break;
    }
    if (!f->glide || f->fresh) {
        f->currentFreq = f->targetFreq;
        f->currentGain = f->targetGain;
        f->currentQ = f->targetQ;
        UpdateParametersSet(f);
    }
}

void deq_reset(deq*) {}

void deq_freethru(deq* f)
{
    if (!f)
        return;
    delete f->design;
    delete f;
}

float deq_displayfreq(deq* f, float frequency)
{
    const double magnitude = std::abs(f->design->response(frequency / f->sampleRate));
    return static_cast<float>(20.0 * std::log10(magnitude));
}

// Never passes the target: from 1000 toward 1005 with step 8 it returns 1005 itself.
// UpdateParameters needs this exact landing, since it compares with == to see that a glide is
// over.
float eCloser(float current, float target, float step)
{
    if (target > current)
        return std::min(current + step, target);
    if (current > target)
        return std::max(current - step, target);
    return current;
}

bool UpdateParameters(deq* f)
{
    if (f->currentGain == f->targetGain && f->currentQ == f->targetQ && f->currentFreq == f->targetFreq)
        return false;
    f->currentGain = eCloser(f->currentGain, f->targetGain, 0.01f);
    // At 8 Hz per step, 1000 to 2000 Hz takes 125 steps, or 1000 frames in process. Low-pass and
    // high-pass filters with a low target move in finer steps.
    float step = 8.0f;
    if (f->kind == 0 || f->kind == 1) {
        if (f->targetFreq < 150.0f)
            step = 0.5f;
        else if (f->targetFreq < 400.0f)
            step = 1.5f;
    }
    f->currentFreq = eCloser(f->currentFreq, f->targetFreq, step);
    f->currentQ = eCloser(f->currentQ, f->targetQ, 0.01f);
    UpdateParametersSet(f);
    return true;
}

void UpdateParametersSet(deq* f)
{
    const double rate = f->sampleRate;
    // The design gets at least 20 Hz, but the bypass tests use the unfloored value; otherwise a
    // high-pass could never reach its 5 Hz limit.
    const double freq = std::max(20.0f, f->currentFreq);
    const double gain = f->currentGain, q = f->currentQ;
    rbj::Biquad* d = f->design;
    switch (f->kind) {
    case 0:
        static_cast<rbj::LowPass*>(d)->setup(rate, freq, q);
        f->bypass = f->currentFreq >= 21979.0f;
        break;
    case 1:
        static_cast<rbj::HighPass*>(d)->setup(rate, freq, q);
        f->bypass = f->currentFreq <= 5.0f;
        break;
    case 2:
        static_cast<rbj::BandPass1*>(d)->setup(rate, freq, q);
        f->bypass = false;
        break;
    case 4:
        // A Q of 0..1 becomes 0.25..4 here and 0.25..1.25 for the two shelves.
        static_cast<rbj::BandShelf*>(d)->setup(rate, freq, gain, q * 3.75 + 0.25);
        f->bypass = f->currentGain == 0.0f;
        break;
    case 5:
        static_cast<rbj::LowShelf*>(d)->setup(rate, freq, gain, q + 0.25);
        f->bypass = f->currentGain == 0.0f;
        break;
    case 6:
        static_cast<rbj::HighShelf*>(d)->setup(rate, freq, gain, q + 0.25);
        f->bypass = f->currentGain == 0.0f;
        break;
    case 7:
        static_cast<rbj::BandStop*>(d)->setup(rate, freq, q);
        f->bypass = false;
        break;
    case 8:
        static_cast<rbj::AllPass*>(d)->setup(rate, freq, q);
        f->bypass = false;
        break;
    default:
        break;
    }
}

void deq::process(float** buffers, float**, int frames)
{
    fresh = false;
    if (!UpdateParameters(this)) {
        if (!bypass)
            design->process(frames, buffers);
        return;
    }
    // Gliding: the parameters move once per 8 frames.
    float* chunk[2];
    int pos = 0;
    // One step precedes each chunk, so 20 frames run as 8, 8 and 4 with three steps. None follows
    // the last chunk; the next block begins with it.
    do {
        const int n = std::min(8, frames - pos);
        chunk[0] = buffers[0] + pos;
        if (design->channels() == 2)
            chunk[1] = buffers[1] + pos;
        design->process(n, chunk);
        pos += n;
    } while (pos < frames && UpdateParameters(this));
    // The glide ended inside the block, so the rest runs in one piece. A bypass set by the last
    // step takes effect from the next block.
    if (pos < frames) {
        chunk[0] = buffers[0] + pos;
        if (design->channels() == 2)
            chunk[1] = buffers[1] + pos;
        design->process(frames - pos, chunk);
    }
}

void deq::reset()
{
    design->reset();
    currentGain = targetGain;
    currentFreq = targetFreq;
    currentQ = targetQ;
    UpdateParametersSet(this);
    fresh = true;
}

// ---- Cutoff maps ---------------------------------------------------------------

namespace {

// Segment of width 0.1 that x falls in (x <= 0.1 is the first) and the
// position 0..1 within it.
int segmentOf(float x, float& position)
{
    static const float bound[10] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    int s = 0;
    while (s < 9 && x > bound[s])
        ++s;
    position = (x - (s > 0 ? bound[s - 1] : 0.0f)) * 10.0f;
    return s;
}

} // namespace

// For x = 0.25, segmentOf gives segment 2 and position 0.5, hence 340 + 0.5 * 200 = 440 Hz. Each
// start plus its span equals the next start, which keeps the curve free of jumps.
float capfreqLOW(float x)
{
    static const float start[10] = {20, 140, 340, 540, 800, 1200, 1600, 2200, 3900, 6900};
    static const float span[10] = {120, 200, 200, 260, 400, 400, 600, 1700, 3000, 15080};
    float p;
    const int s = segmentOf(x, p);
    return start[s] + p * span[s];
}

float capfreqHI(float x)
{
    // The cutoff falls as x rises, so end belongs to a segment's upper edge: x = 0.25 gives 2200 +
    // 0.5 * 1700 = 3050 Hz.
    static const float end[10] = {6900, 3900, 2200, 1600, 1200, 800, 540, 340, 140, 5};
    static const float span[10] = {13080, 3000, 1700, 600, 400, 400, 260, 200, 200, 135};
    if (x > 0.75f) {
        // The top quarter is bent, blending in over 0.75 .. 0.8.
        const float w = 0.75f + 0.25f * std::pow((x - 0.75f) / 0.25f, 1.4f);
        if (x <= 0.8f) {
            const float b = (x - 0.75f) / 0.05f;
            x = 0.75f * (1.0f - b) + w * b;
        } else {
            x = w;
        }
    }
    float p;
    const int s = segmentOf(x, p);
    return end[s] + (1.0f - p) * span[s];
}

// ---- Equaliser curves for the application -------------------------------------

VORTA_API deq* EQMagnitude_Create(int type, float frequency, float q, float gain)
{
    static const int kinds[3] = {5, 4, 6};
    if (type < 0 || type > 2)
        return nullptr;
    deq* f = deq_create(44100, kinds[type], 1, false, 0);
    deq_setparam(f, 0, frequency);
    deq_setparam(f, 2, q);
    deq_setparam(f, 1, gain);
    return f;
}

VORTA_API float EQMagnitude_Value(deq* handle, float frequency)
{
    return handle ? deq_displayfreq(handle, frequency) : 0.0f;
}

VORTA_API long long EQMagnitude_Destroy(deq* handle)
{
    deq_freethru(handle);
    return 0;
}
