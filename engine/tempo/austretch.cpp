/*
 * Adapts a push-style time-pitch unit to callers that ask for an exact number of output frames.
 * AUStretch_Process first hands out what was held over, then renders fixed steps, each pulling
 * input through the callback until the unit has enough, and holds the surplus. The start-up delay
 * shared by all instances is measured by running a ramp through the same path, and is copied into
 * an instance on creation and on reset, so the measurement has to come first.
 */
#include "tempo/austretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "platform/timepitch.h"
#include "vorta.h"

int austretch_startDelay = 0;

namespace {

constexpr int kRender = 512;  // frames per render step
constexpr int kTestPeriod = 44;
constexpr float kTestThreshold = 0.3f;
constexpr int kTestLength = 88200;

} // namespace

struct AUStretch {
    AUStretch(int sampleRate, int blockFrames) : unit(sampleRate, blockFrames) {}

    timePitchUnit unit;
    AURenderCallback callback = nullptr;
    void* context = nullptr;
    int blockFrames = kRender;
    float* input[2] = {};   // what the callback fills
    float* render[2] = {};  // one render step
    int channels = 2;
    // Rendered frames not yet handed out, packed from index 0; fewer than kRender remain after a
    // step.
    float* held[2] = {};
    int heldCount = 0;
    int rampCounter = 0;
    int rampPeriod = kTestPeriod;
    int toDrop = 0;
    double speed = 1;
    // Input frames taken from the callback; with `handed` it gives the latency.
    long long pulled = 0;
    // Input position of the frames handed out since the reset.
    double handed = 0;
};

namespace {

// One render step of kRender frames into s->render, the unit pulling its
// input through the callback.
void renderStep(AUStretch* s)
{
    while (s->unit.available() < kRender) {
        // The input buffers hold blockFrames frames, so a larger request is met over several
        // rounds.
        const int n = std::min(s->unit.samplesRequired(), s->blockFrames);
        // Frames the callback leaves unwritten go in as silence instead of old input.
        for (float* b : s->input)
            std::memset(b, 0, sizeof(float) * static_cast<size_t>(n));
        s->callback(s->context, static_cast<unsigned>(n), s->input);
        s->unit.process(s->input, n);
        s->pulled += n;
    }
    s->unit.retrieve(s->render, kRender);
}

void copyFrames(float* const* from, int fromIndex, float** to, int toIndex, int frames, int channels)
{
    for (int c = 0; c < channels; ++c)
        std::memcpy(to[c] + toIndex, from[c] + fromIndex, sizeof(float) * static_cast<size_t>(frames));
}

} // namespace

AUStretch* AUStretch_Create(int sampleRate, AURenderCallback callback, void* context, int blockFrames, int channels)
{
    blockFrames = std::max(kRender, blockFrames);
    auto* s = new AUStretch(sampleRate, blockFrames);
    s->callback = callback;
    s->context = context ? context : s;
    s->blockFrames = blockFrames;
    s->channels = std::clamp(channels, 1, 2);
    // Both channels get buffers even for mono, because the callback writes two.
    for (int c = 0; c < 2; ++c) {
        s->input[c] = zeroedFloats(blockFrames);
        s->render[c] = zeroedFloats(kRender);
        s->held[c] = zeroedFloats(kRender);
    }
    s->toDrop = austretch_startDelay;
    return s;
}

void AUStretch_Destroy(AUStretch* s)
{
    if (s == nullptr)
        return;
    for (int c = 0; c < 2; ++c) {
        freethru(s->input[c]);
        freethru(s->render[c]);
        freethru(s->held[c]);
    }
    delete s;
}

void AUStretch_Reset(AUStretch* s)
{
    s->unit.reset();
    s->heldCount = 0;
    s->toDrop = austretch_startDelay;
    s->pulled = 0;
    s->handed = 0;
}

// For 700 frames with nothing held or to drop, the first step gives 512 and the second 188,
// leaving 324 held for the next call.
void AUStretch_Process(AUStretch* s, float** out, int frames, int offset)
{
    int produced = std::min(s->heldCount, frames);
    copyFrames(s->held, 0, out, offset, produced, s->channels);
    if (s->heldCount > frames) {
        s->heldCount -= frames;
        // The ranges can overlap, so this has to be memmove.
        for (int c = 0; c < 2; ++c)
            std::memmove(s->held[c], s->held[c] + frames, sizeof(float) * static_cast<size_t>(s->heldCount));
    } else {
        s->heldCount = 0;
    }
    while (produced < frames) {
        renderStep(s);
        int start = 0;
        // A delay of 700 discards the whole first step, then 188 frames of the second, whose other
        // 324 are used.
        if (s->toDrop > 0) {
            start = std::min(kRender, s->toDrop);
            s->toDrop = std::max(0, s->toDrop - kRender);
            if (start == kRender)
                continue;
        }
        const int n = std::min(kRender - start, frames - produced);
        copyFrames(s->render, start, out, offset + produced, n, s->channels);
        produced += n;
        s->heldCount = kRender - start - n;
        copyFrames(s->render, start + n, s->held, 0, s->heldCount, 2);
    }
    // Added per call at the current speed, so a tempo change affects only later frames. Dropped
    // frames are not counted, which keeps the start-up delay in the latency.
    s->handed += frames * s->speed;
}

void AUStretch_SetTempo(AUStretch* s, float rate)
{
    s->speed = rate;
    s->unit.setSpeed(rate);
}

void AUStretch_SetPitch(AUStretch* s, float semitones)
{
    // Semitones become cents, limited to four octaves either way.
    s->unit.setPitchCents(std::clamp(semitones * 100.0, -4800.0, 4800.0));
}

int AUStretch_GetLatency(AUStretch* s)
{
    // At speed 1.5, 1024 frames out stand for 1536 in; with 2048 pulled, the latency is 512.
    return static_cast<int>(std::lround(static_cast<double>(s->pulled) - s->handed));
}

// The ramp falls from 1 at counter 0 to 0 at counter rampPeriod inclusive, so a period of 44
// repeats every 45 frames.
int MyAURenderCallackDetect(void* context, unsigned frames, float** buffers)
{
    auto* s = static_cast<AUStretch*>(context);
    for (unsigned i = 0; i < frames; ++i) {
        const float v = 1.0f - static_cast<float>(s->rampCounter) / static_cast<float>(s->rampPeriod);
        buffers[0][i] = buffers[1][i] = v;
        if (++s->rampCounter > s->rampPeriod)
            s->rampCounter = 0;
    }
    return 0;
}

void AUStretch_Detect(int sampleRate, int channels)
{
    AUStretch* s = AUStretch_Create(sampleRate, &MyAURenderCallackDetect, nullptr, kRender, channels);
    s->rampPeriod = kTestPeriod;
    s->rampCounter = 0;
    AUStretch_Reset(s);
    float* out[2] = {};
    const int n = std::clamp(channels, 1, 2);
    bool ok = true;
    // The allocation comes before `&& ok`, so each channel is tried and one failure keeps ok
    // false.
    for (int c = 0; c < n; ++c)
        ok = (out[c] = zeroedFloats(kRender)) != nullptr && ok;
    if (ok) {
        AUStretch_Reset(s);
        // The reset has just loaded the current delay; clearing it lets the test see the output
        // from its very first frame.
        s->toDrop = 0;
        for (int processed = 0; processed <= kTestLength; processed += kRender) {
            AUStretch_Process(s, out, kRender, 0);
            // The ramp starts at full level, so the first strong sample on channel 0 marks where
            // the input emerges.
            const float* first = std::find_if(out[0], out[0] + kRender, [](float v) { return std::fabs(v) >= kTestThreshold; });
            if (first != out[0] + kRender) {
                // A crossing at index 100 of the third block gives 1024 + 100 = 1124 frames.
                // Without a crossing the delay keeps its earlier value.
                austretch_startDelay = processed + static_cast<int>(first - out[0]);
                break;
            }
        }
    }
    for (float* b : out)
        freethru(b);
    AUStretch_Destroy(s);
}

VORTA_API int global_austretch_init(int sampleRate, int channels)
{
    // Cleared first, so a measurement that finds nothing leaves a delay of 0.
    austretch_startDelay = 0;
    AUStretch_Detect(sampleRate, channels);
    return 0;
}
