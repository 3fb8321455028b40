/*
 * Renders sample pads into a bus and mixes them per sampler. A block runs from sampler::process
 * through processi to SamplerItem::process, which pulls source frames through step and the
 * resampler, then adds the result to the bus. Control calls mostly store atomic targets that the
 * render side approaches gradually, or set fade counters under the pad's mutex that step carries
 * out later. So a stop or jump on a playing pad takes effect only once its fade-out has been
 * rendered. The exported functions at the end are thin entries to these types.
 */
#include "system/samp.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "tempo/austretch.h"
#include "core/common76.h"
#include "core/Globals.h"
#include "core/dcomp.h"
#include "effects/effchain.h"
#include "core/stresample.h"
#include "system/sys.h"
#include "vorta.h"
#include "core/zeroedblock.h"

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

// Moves value by at most step and lands exactly on target instead of overshooting: 0.4995 towards
// 0.5 with step 0.001 gives 0.5.
void towards(double& value, double target, double step)
{
    value = value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// The caller's interleaved stereo data as the input of a time-pitch unit;
// frames past its end are silence.
struct StretchSource {
    const float* data;
    int frames;
    int read;
};

// Pull callback of the stretch unit: it splits interleaved frames into two channel buffers and
// moves the read mark on. The unit may ask for more than the clip holds, so reads past the end
// give zeros rather than touching memory after the data.
int MyAURenderCallackSampler(void* context, unsigned frames, float** buffers)
{
    auto* src = static_cast<StretchSource*>(context);
    for (unsigned i = 0; i < frames; ++i) {
        const int p = src->read + static_cast<int>(i);
        const bool inside = p < src->frames;
        buffers[0][i] = inside ? src->data[2 * p] : 0.0f;
        buffers[1][i] = inside ? src->data[2 * p + 1] : 0.0f;
    }
    src->read += static_cast<int>(frames);
    return 0;
}

// `frames` stereo frames of the source, stretched to `frames` x tempo frames
// and shifted by pitch cents; null when the copy cannot be allocated.
float* stretchedCopy(const float* data, int frames, float tempo, float pitch, int& filled)
{
    // Here tempo is a length factor: 1000 frames with tempo 2 become 2000, which is why the unit
    // receives the inverse, 0.5. Pitch goes in as semitones, so 250 cents become 2.5. The caller
    // owns the returned copy and frees it with freethru.
    filled = 0;
    const double target = static_cast<double>(frames) * tempo;
    // The negated test also turns away a NaN. The second test keeps the byte count, 8 per stereo
    // frame, within unsigned, so the casts below cannot overflow.
    if (!(target >= 1.0) || target * 2 * sizeof(float) > static_cast<double>(UINT_MAX))
        return nullptr;
    const int total = static_cast<int>(target);
    auto* copy = static_cast<float*>(mallocthru(static_cast<unsigned>(total) * 2 * sizeof(float), 0));
    if (copy == nullptr)
        return nullptr;
    StretchSource source{data, frames, 0};
    AUStretch* unit = AUStretch_Create(44100, &MyAURenderCallackSampler, &source, 512, 2);
    AUStretch_SetTempo(unit, 1.0f / tempo);
    AUStretch_SetPitch(unit, pitch / 100.0f);
    float left[1024], right[1024];
    float* out[2] = {left, right};
    while (filled < total) {
        AUStretch_Process(unit, out, 512, 0);
        // The unit renders 512 frames at a time and the last block is cut to fit: a total of 1200
        // is filled as 512, 512 and 176.
        const int n = std::min(512, total - filled);
        for (int i = 0; i < n; ++i) {
            copy[2 * (filled + i)] = left[i];
            copy[2 * (filled + i) + 1] = right[i];
        }
        filled += n;
    }
    AUStretch_Destroy(unit);
    return copy;
}

} // namespace

// ---- Pad ------------------------------------------------------------------------------

SamplerItem::SamplerItem(int rateHz) : dataRate(static_cast<float>(rateHz)), resampler(new resa(2, kStep, 0)), mtx(newmut())
{
    for (int c = 0; c < 2; ++c) {
        outBuf[c] = zeroedFloats(kOut);
        resampled[c] = zeroedFloats(kResampled);
        input[c] = zeroedFloats(kStep);
    }
}

SamplerItem::~SamplerItem()
{
    // Without ownsData the data belongs to the application and must outlive its use by the pad.
    if (ownsData)
        freethru(data);
    for (int c = 0; c < 2; ++c) {
        freethru(outBuf[c]);
        freethru(resampled[c]);
        freethru(input[c]);
    }
    delete resampler;
    destroymut(mtx);
}

// For a silent pad there is nothing to hear, so the ramped values jump to their targets and the
// next start doesn't glide from old settings.
void SamplerItem::takeTargets()
{
    gain = gainTarget.load(kRelaxed);
    volume = volumeTarget.load(kRelaxed);
    rate = rateTarget.load(kRelaxed);
}

// process sets jumpRate when the pad was stopped at the start of the block. A sounding pad glides
// instead, so a rate change makes no sudden step in pitch.
void SamplerItem::moveRate(float by)
{
    const float target = rateTarget.load(kRelaxed);
    if (jumpRate)
        rate = target;
    else
        smoothparam(rate, target, by);
}

// A reversed pad starts at length, one past the last frame; step clamps the index it reads, so no
// frame outside the data is touched.
void SamplerItem::rewind() { position = reverse.load(kRelaxed) ? length : 0; }

void SamplerItem::reset()
{
    rewind();
    fadeOutCounter = 0;
    fadeInCounter = kFade;
}

// Renders up to kStep source frames with fades, loop and gain, and feeds them to the resampler. A
// full step goes in even when the clip ends early or the pad is stopped: the input is cleared
// first, so the remainder is silence that pushes out what the resampler still holds.
int SamplerItem::step(float outputRate)
{
    for (int c = 0; c < 2; ++c)
        std::memset(input[c], 0, sizeof(float) * kStep);
    if (playing.load(kRelaxed)) {
        const bool loop = loopFadeLength > 0;
        const bool back = reverse.load(kRelaxed);
        // A loop wraps inside the step and can fill it whole. Without one the count ends at the
        // clip's edge: a reversed pad at position 100 yields 100 frames.
        const int count = loop ? kStep : back ? std::min(kStep, position) : std::min(kStep, length - position);
        const float target = gainTarget.load(kRelaxed);
        bool fadeEnded = false;
        for (int k = 0; k < count; ++k) {
            // Both fades multiply, so a stop during a fade-in doesn't jump in level. With kFade
            // 512, a fade-in counter of 512 gives 0 and one of 256 gives 0.5.
            float fade = 1.0f;
            if (fadeOutCounter > 0)
                fade = static_cast<float>(fadeOutCounter) / kFade;
            if (fadeInCounter > 0) {
                fade *= 1.0f - static_cast<float>(fadeInCounter) / kFade;
                --fadeInCounter;
            }
            // A reversed pad starts at its end: the frame read is kept
            // inside the data.
            const int at = std::clamp(position, 0, length - 1);
            float l = data[2 * at], r = data[2 * at + 1];
            // The clip's end is blended with its beginning. With length 1000 and a fade of 100,
            // the blend starts at 900, and position 950 mixes half of frame 950 with half of frame
            // 50.
            if (loop && position >= loopFadeStart) {
                const int from = std::clamp(position - loopFadeStart, 0, length - 1);
                const float w = static_cast<float>(position - loopFadeStart) / static_cast<float>(loopFadeLength);
                l = l * (1.0f - w) + data[2 * from] * w;
                r = r * (1.0f - w) + data[2 * from + 1] * w;
            }
            // The gain moves by 0.001 per source frame, so going from 0 to 0.5 takes 500 frames.
            // The factor 2 below makes the default gain of 0.5 unity.
            towards(gain, static_cast<double>(target), 0.001);
            const float g = static_cast<float>(gain) * 2.0f * fade;
            input[0][k] = l * g;
            input[1][k] = r * g;
            if (back) {
                if (position > 0)
                    --position;
            } else {
                ++position;
            }
            // The wrap skips the part already heard in the blend: with length 1000 and fade 100,
            // forward play goes from 999 to 100. Reversed, it goes from 100 to 999, where the
            // blend is almost wholly frame 99.
            if (loop) {
                if (!back && position >= length)
                    position = loopFadeLength;
                else if (back && position <= loopFadeLength - 1)
                    position = length - 1;
            }
            if (fadeOutCounter > 0 && --fadeOutCounter == 0) {
                fadeEnded = true;
                break;
            }
        }
        // The fade-out's purpose is carried out only now, at zero level. A plain stop keeps the
        // position so that play resumes there; a jump leaves playing set and goes on from the new
        // place.
        if (fadeEnded) {
            if (afterFadeOut == 0) {
                playing.store(false, kRelaxed);
            } else if (afterFadeOut == -1) {
                playing.store(false, kRelaxed);
                rewind();
            } else {
                position = afterFadeOut;
                afterFadeOut = 0;
            }
            // Set for a stop as well as a jump, so whatever sounds next starts from zero level.
            fadeInCounter = kFade;
        }
        // A pad that ran out is put back at its starting end for its direction, ready to be played
        // again.
        if (!loop) {
            if (!back && position >= length) {
                playing.store(false, kRelaxed);
                position = 0;
            } else if (back && position <= 0) {
                playing.store(false, kRelaxed);
                position = length;
            }
        }
    }
    moveRate(0.01f);
    // The ratio is source frames per output frame: a 22050 Hz clip at rate 1 into a 44100 Hz
    // output gives 0.5.
    return resampler->resample(input, resampled, rate * dataRate / outputRate, kStep, kResampled);
}

// Fills outBuf from the last block's leftover, then from the resampler, feeding that with step
// when it has nothing more, and adds the result to the bus under the pad's lock.
int SamplerItem::process(float** bus, int frames, int channels, float outputRate)
{
    MutLock hold(mtx);
    if (data == nullptr || length <= 0) {
        takeTargets();
        return 0;
    }
    // outBuf holds kOut frames; a longer request is cut to that and the rest of the bus is left
    // untouched.
    frames = std::min(frames, kOut);
    const bool back = reverse.load(kRelaxed);
    const bool wasPlaying = playing.load(kRelaxed);
    // A new direction rewinds the pad only while it is stopped. If it changes during play, the pad
    // turns round where it is, and the rewind comes in the first block that finds it stopped.
    if (back != reverseSeen && !wasPlaying) {
        reverseSeen = back;
        rewind();
    }
    jumpRate = !wasPlaying;
    // A stopped pad goes on rendering for a while so that the resampler can run empty. With blocks
    // of 1024 activity falls by 0.1024 each: nine more blocks render and the tenth returns 0.
    activity = wasPlaying ? 1.0f : std::max(0.0f, activity - 0.0001f * static_cast<float>(frames));
    if (activity <= 0.0f) {
        takeTargets();
        return 0;
    }

    // The resampler delivers in lumps that rarely match a block. If 300 frames came where 100 were
    // needed, 200 wait at offset 100 and go out first here. The loop below overwrites resampled,
    // which is fine because it runs only once the leftover is used up.
    int filled = std::min(leftover, frames);
    for (int c = 0; c < 2; ++c)
        std::memcpy(outBuf[c], resampled[c] + leftoverOffset, sizeof(float) * static_cast<size_t>(filled));
    leftover -= filled;
    leftoverOffset += filled;
    while (filled < frames) {
        moveRate(0.003f);
        // The call with 0 input frames first collects output the resampler still holds; new source
        // frames are fed only when that gives nothing.
        int got = resampler->resample(input, resampled, rate * dataRate / outputRate, 0, kResampled);
        if (got == 0)
            got = step(outputRate);
        if (got == 0) {
            for (int c = 0; c < 2; ++c)
                std::memset(outBuf[c] + filled, 0, sizeof(float) * static_cast<size_t>(frames - filled));
            break;
        }
        const int use = std::min(got, frames - filled);
        for (int c = 0; c < 2; ++c)
            std::memcpy(outBuf[c] + filled, resampled[c], sizeof(float) * static_cast<size_t>(use));
        filled += use;
        leftover = got - use;
        leftoverOffset = use;
    }

    // Volume is ramped on the output side, after resampling, while gain was applied to the source
    // frames in step.
    applyGain(outBuf, 2, frames, volume, volumeTarget.load(kRelaxed), 0.00038);
    if (channels == 2) {
        addBuf(bus, outBuf, 2, frames);
    } else {
        for (int i = 0; i < frames; ++i)
            bus[0][i] += (outBuf[0][i] + outBuf[1][i]) * 0.5f;
    }
    return wasPlaying && !playing.load(kRelaxed) ? 2 : 1;
}

// Swaps the pad's data, stretching it first if asked, and restarts at the beginning with a
// fade-in. The playing flag is left alone, so a playing pad goes on with the new clip.
void SamplerItem::setData(float* src, int frames, int rateHz, bool stretch, float tempoFactor, float pitchCents)
{
    mutlo(mtx);
    dataRate = static_cast<float>(rateHz);
    // An owned copy is freed and the pointer cleared under the lock, before the stretch lets it
    // go, so process finds either valid data or null.
    if (ownsData) {
        freethru(data);
        data = nullptr;
        length = 0;
        ownsData = false;
    }
    frames = src ? std::max(0, frames) : 0;
    if (stretch && frames > 0 && (tempoFactor != 1.0f || pitchCents != 0.0f) && tempoFactor > 0.0f) {
        // The stretch runs without the pad's lock: a pad on the caller's
        // data goes on playing it meanwhile, one whose copy was dropped is
        // silent.
        mutun(mtx);
        int filled = 0;
        float* copy = stretchedCopy(src, frames, tempoFactor, pitchCents, filled);
        mutlo(mtx);
        // When no copy could be made, the pad falls back to the caller's data unstretched.
        if (copy) {
            data = copy;
            length = filled;
            ownsData = true;
        } else {
            data = src;
            length = frames;
        }
    } else {
        data = src;
        length = frames;
    }
    // Fades the last 1024 frames, or the whole of a shorter clip, to avoid a click at the end.
    // Without a stretched copy this writes into the caller's buffer, so it must be writable, and
    // passing the same buffer again fades its end again.
    const int count = std::min(1024, length);
    for (int k = 0; k < count; ++k) {
        const float g = 1.0f - static_cast<float>(k) / static_cast<float>(count);
        float* frame = data + 2 * (length - count + k);
        frame[0] *= g;
        frame[1] *= g;
    }
    // The loop follows the new data's length.
    if (loopFadeLength > 0)
        applyLoopFade(loopFadeSeconds);
    // Drops a pending stop or jump, whose target position belonged to the old data.
    afterFadeOut = 0;
    fadeInCounter = kFade;
    fadeOutCounter = 0;
    rewind();
    mutun(mtx);
}

void SamplerItem::setLoopFade(float seconds)
{
    MutLock hold(mtx);
    applyLoopFade(seconds);
}

// Must run with the pad's mutex held, as setLoopFade and setData do. It turns seconds into frames
// of the clip's own rate and derives the blend's start; 0 seconds ends the loop.
void SamplerItem::applyLoopFade(float seconds)
{
    loopFadeSeconds = seconds;
    if (seconds == 0.0f) {
        loopFadeLength = 0;
        return;
    }
    // At most half the clip: 0.5 s at 44100 Hz wants 22050 frames, but a clip of 10000 gets 5000.
    // A 40-frame clip ends up with 20.
    const double wanted = std::min(static_cast<double>(seconds) * dataRate, length / 2.0);
    int fade = std::max(64, static_cast<int>(wanted));
    if (length - fade < 64)
        fade = std::max(64, length - 64);
    // Clips too short for the 64-frame minimum loop over half their frames,
    // so that the loop never reads past the data.
    if (fade >= length)
        fade = length / 2;
    loopFadeLength = fade;
    loopFadeStart = length - fade;
}

// Starts or stops the pad. Mode 1 on a stop also rewinds, mode 2 on a start plays from the
// beginning, and other modes resume where the pad stood.
void SamplerItem::playPause(bool play, int mode, bool immediate)
{
    MutLock hold(mtx);
    // Cuts the sound without a fade; with activity at 0 the next block renders no tail either.
    if (immediate) {
        playing.store(false, kRelaxed);
        activity = 0.0f;
        position = 0;
        fadeOutCounter = 0;
        return;
    }
    if (length == 0)
        return;
    const bool isPlaying = playing.load(kRelaxed);
    if (!play && isPlaying) {
        // Only requests the stop: playing stays true until step has rendered the 512 fade frames.
        fadeOutCounter = kFade;
        afterFadeOut = mode == 1 ? -1 : 0;
    } else if (play && !isPlaying) {
        if (mode == 2)
            reset();
        fadeInCounter = kFade;
        fadeOutCounter = 0;
        playing.store(true, kRelaxed);
    } else if (!play && mode == 1) {
        // A pad already stopped has nothing to fade, so it rewinds at once.
        rewind();
    }
}

void SamplerItem::setPosition(float fraction)
{
    MutLock hold(mtx);
    // The lower bound is 1 because 0 in afterFadeOut means stop, not jump to the start. The inner
    // max keeps the bounds in order for an empty pad.
    const int p = std::clamp(static_cast<int>(fraction * static_cast<float>(length)), 1, std::max(1, length));
    if (playing.load(kRelaxed)) {
        fadeOutCounter = kFade;
        afterFadeOut = p;
    } else {
        position = p;
    }
}

float SamplerItem::getPosition()
{
    MutLock hold(mtx);
    if (position == 0 || length == 0)
        return 0.0f;
    if (loopFadeLength == 0)
        return static_cast<float>(position) / static_cast<float>(length);
    // In a loop the blend counts as the beginning of the next round, whose period is length minus
    // fade. With length 1000 and fade 100, position 950 reports 50 / 900, about 0.056.
    const int x = position > loopFadeStart ? position - loopFadeStart : position;
    return static_cast<float>(x) / static_cast<float>(length - loopFadeLength);
}

// ---- Sampler -------------------------------------------------------------------------

sampler::sampler() : mtx(newmut()) {}

// The pads and the effect chain are not deleted here; the sampler only points to them.
sampler::~sampler()
{
    dcomp_delete(limiter);
    destroymut(mtx);
}

// SC_setSampler calls this under M. A limiter that already fits is kept along with its state.
void sampler::createLim(int rate, int channelCount)
{
    channels = channelCount;
    outputRate = rate;
    if (limiter && static_cast<int>(limiter->sampleRate) == rate && limiter->channels == channelCount)
        return;
    dcomp_delete(limiter);
    limiter = dcomp_createClipLimiter(rate, channelCount);
}

bool sampler::process(float** bus, int frames)
{
    MutLock hold(mtx);
    bool sounded = false;
    // Works in pieces of at most 1024 frames: 2500 become 1024, 1024 and 452. The |= evaluates
    // every piece even after one has sounded.
    for (int done = 0; done < frames; done += kPiece) {
        float* piece[2] = {bus[0] + done, channels == 2 ? bus[1] + done : nullptr};
        sounded |= processi(piece, std::min(kPiece, frames - done));
    }
    return sounded;
}

bool sampler::processi(float** bus, int frames)
{
    clearBuf(bus, channels, frames);
    bool sounded = false;
    for (auto& row : pads) {
        if (row[0] == nullptr)
            continue;
        // The first pad of a row decides how many columns play, so a row with an empty first
        // column is skipped whole, whatever its other columns hold.
        const int group = std::clamp(row[0]->groupSize.load(kRelaxed), 0, kColumns);
        for (int c = 0; c < group; ++c) {
            if (row[c] == nullptr)
                continue;
            const int result = row[c]->process(bus, frames, channels, static_cast<float>(outputRate));
            sounded |= result > 0;
            if (result == 2 && chain)
                chain->tailCalc(2);
        }
    }
    // While the chain reports a remaining tail it keeps running on the cleared bus, so effects
    // ring out after the last pad has stopped.
    const bool ringing = chain && chain->tailRemaining > 0;
    if (ringing)
        chain->tailCalc(3);
    if (sounded || ringing) {
        if (chain) {
            doEffCont(chain, bus, nullptr, frames);
            chainReset = false;
        }
        applyGainPow(bus, channels, frames, gain, gainTarget.load(kRelaxed), 0.000095, 1.16);
        if (limiterOn.load(kRelaxed) && limiter)
            limiter->processClipLimit(bus, frames, 0);
        return true;
    }
    // The chain is reset once on falling silent, not on every silent piece; running it again
    // clears the flag.
    if (chain && !chainReset) {
        chain->reset();
        chainReset = true;
    }
    gain = gainTarget.load(kRelaxed);
    return false;
}

// ---- Exports -----------------------------------------------------------------------------

VORTA_API sampler* samp_new(void) { return new sampler; }

VORTA_API void samp_del(sampler* s) { delete s; }

// Waits for the block being rendered, so after it returns the sampler no longer uses the pad that
// was there. That pad is not deleted; null empties the place.
VORTA_API void samp_setItem(sampler* s, int row, int column, SamplerItem* pad)
{
    if (row < 0 || row >= sampler::kRows || column < 0 || column >= sampler::kColumns)
        return;
    MutLock hold(s->mtx);
    s->pads[row][column] = pad;
}

VORTA_API void samp_setIV(sampler* s, int which, int value)
{
    if (which == 0)
        s->limiterOn.store(value, kRelaxed);
}

VORTA_API void samp_setFV(sampler* s, int a, int type, float x)
{
    if (type == 0) {
        // Rows are addressed in groups of five: a = 2 means rows 10 to 14, and the 40 rows make
        // groups 0 to 7.
        for (int row = 5 * a; row < 5 * a + 5; ++row) {
            if (row < 0 || row >= sampler::kRows)
                continue;
            for (SamplerItem* pad : s->pads[row])
                if (pad)
                    pad->volumeTarget.store(3.0 * x, kRelaxed);
        }
    } else if (type == 1 && a == 0) {
        // A crossfade with both sides full in the middle: x = 0.5 gives 1 and 1, 0.25 gives
        // sampler 1 and main bus 0.5, 0.75 gives 0.5 and 1.
        s->gainTarget.store(std::min(1.0, 2.0 * (1.0 - x)), kRelaxed);
        s->duckTarget.store(std::min(1.0, 2.0 * x), kRelaxed);
    }
}

VORTA_API int SC_setSampler(SC* sc, int slot, sampler* s)
{
    if (slot < 0 || slot >= 10)
        return 0;
    // M keeps the mixer pass out until the sampler's limiter fits the system's rate and channels.
    // A null sampler empties the slot.
    sc->lockM();
    sc->samplers[slot] = s;
    if (s)
        s->createLim(sc->outputRate, sc->busChannels);
    sc->unlockM();
    return 0;
}

VORTA_API sampler* SC_getSampler(SC* sc, int slot)
{
    if (sc == nullptr || slot < 0 || slot >= 10)
        return nullptr;
    sc->lockM();
    sampler* s = sc->samplers[slot];
    sc->unlockM();
    return s;
}

VORTA_API SamplerItem* CreateSamplerItem(int rate) { return new SamplerItem(rate); }

// Take the pad out of its sampler first with samp_setItem and null: nothing here clears the
// sampler's pointer to it.
VORTA_API int DeleteSamplerItem(SamplerItem* pad)
{
    delete pad;
    return 0;
}

VORTA_API void SamplerItem_SetData(SamplerItem* pad, float* data, int frames, int rate, bool stretch, float tempo,
                                   float pitch)
{
    pad->setData(data, frames, rate, stretch, tempo, pitch);
}

VORTA_API void SamplerItem_SetLoopFade(SamplerItem* pad, float seconds) { pad->setLoopFade(seconds); }

VORTA_API void SamplerItem_PlayPause(SamplerItem* pad, bool play, int mode, bool immediate)
{
    pad->playPause(play, mode, immediate);
}

VORTA_API void SamplerItem_SetPosition(SamplerItem* pad, float fraction) { pad->setPosition(fraction); }

VORTA_API float SamplerItem_GetPosition(SamplerItem* pad) { return pad->getPosition(); }

VORTA_API bool SamplerItem_IsPlaying(SamplerItem* pad) { return pad->playing.load(kRelaxed); }

VORTA_API void SamplerItem_SetRate(SamplerItem* pad, float rate) { pad->rateTarget.store(rate, kRelaxed); }

VORTA_API void SamplerItem_SetGain(SamplerItem* pad, float gain) { pad->gainTarget.store(gain, kRelaxed); }

VORTA_API void SamplerItem_SetReverse(SamplerItem* pad, bool reverse) { pad->reverse.store(reverse, kRelaxed); }

VORTA_API void SamplerItem_SetTempo(SamplerItem* pad, float tempo) { pad->tempo = tempo; }

VORTA_API void SamplerItem_SetPitch(SamplerItem* pad, float pitch) { pad->pitch = pitch; }

// Tells whether the pad has data, not whether the pointer is a pad; null must not be passed.
VORTA_API bool IsSamplerItem(SamplerItem* pad) { return pad->data != nullptr; }

VORTA_API void sampItem_setIV(SamplerItem* pad, int which, int value)
{
    // Matters only for the pad in column 0, where processi reads it and limits it to 0 to 16; 0
    // silences the row.
    if (which == 0)
        pad->groupSize.store(value, kRelaxed);
}

VORTA_API void sampItem_setFV(SamplerItem* pad, int index, float value)
{
    if (index >= 0 && index < 16)
        pad->floats[index] = value;
}

// Fades interleaved stereo data in place; in and out are fractions of the clip. With 10000 frames,
// in 0.1 and out 0.2, frame 500 gets 0.5 and so does frame 9000. The minimum lengths prevent a
// division by zero, and overlapping fades multiply.
VORTA_API void UpdateFadeInOut(float* data, int frames, float in, float out)
{
    const int fadeIn = std::max(712, static_cast<int>(in * static_cast<float>(frames)));
    const int fadeOut = std::max(2, static_cast<int>(out * static_cast<float>(frames)));
    for (int i = 0; i < frames; ++i) {
        const float g = std::min(1.0f, static_cast<float>(i) / static_cast<float>(fadeIn)) *
                        std::min(1.0f, static_cast<float>(frames - i) / static_cast<float>(fadeOut));
        data[2 * i] *= g;
        data[2 * i + 1] *= g;
    }
}
