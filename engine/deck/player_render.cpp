// The deck render pass: the play items are mixed in 256-frame steps at the
// file's rate, resampled to the output rate at the player's speed (rate,
// brake, tempo-control effect), leftover frames wait in the overflow buffer;
// then the tempo stage or a plain read, the gains, the equaliser stage and
// the additional outputs. A player that is not direct renders into its own
// ring, which the main and a headphone-only sound system empty at their own
// pace. Nothing here allocates.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/common76.h"
#include "core/stresample.h"
#include "deck/player.h"
#include "deck/playeritem.h"

namespace {

constexpr int kIdleLimit = 3000;  // frames read while empty before reading stops

void clearChannels(float** dst, int channels, int offset, unsigned frames)
{
    for (int c = 0; c < channels; ++c)
        if (dst[c] != nullptr)
            std::memset(dst[c] + offset, 0, sizeof(float) * frames);
}

} // namespace

// Returns the full count, or 0 when the second reader has no room to render. Readers 0 and 1 each
// keep a cursor on the running total, and renderedTotal minus that cursor is what the reader has
// still to take.
int BC::output(float** dst, unsigned frames, int offset, bool secondReader)
{
    const int r = secondReader ? 1 : 0;
    // A call is swallowed whole and dst stays as it was, even if fewer frames remain to be
    // skipped: at 100, a call for 256 leaves -156 and the next call renders.
    if (skipCount > 0) {
        skipCount -= static_cast<int>(frames);
        return static_cast<int>(frames);
    }
    bool idle;
    {
        MutLock hold(mtx);
        idle = paused() && framesSincePause >= pauseddelay_set && tempoPauseDone();
    }
    if (idle) {
        silent = 1;
        if (mic.ringLength > 0) {
            mic.read = mic.written;
            mic.readIndex = mic.written % mic.ringLength;
        }
        // The cursor jumps to the total, so unread frames are given up and nothing old is read
        // when rendering resumes.
        if (direct || r == 1) {
            clearChannels(dst, channels, offset, frames);
            readCursor[r] = renderedTotal;
            return static_cast<int>(frames);
        }
        if (renderedTotal <= readCursor[r]) {
            clearChannels(dst, channels, offset, frames);
            MutLock hold(mtx);
            filters(dst, static_cast<int>(frames), offset);
            outputAdditional(dst, static_cast<int>(frames), offset);
            readCursor[r] = renderedTotal;
            return static_cast<int>(frames);
        }
        // What is left of the ring, then silence.
        const unsigned unread = static_cast<unsigned>(std::min<uint64_t>(renderedTotal - readCursor[r], frames));
        copyFromRing(dst, unread, offset, r);
        clearChannels(dst, channels, offset + static_cast<int>(unread), frames - unread);
        return static_cast<int>(frames);
    }
    silent = 0;
    if (direct) {
        outputMake(static_cast<int>(frames), dst, offset);
        return static_cast<int>(frames);
    }
    if (ownRing[0] == nullptr) {
        clearChannels(dst, channels, offset, frames);
        return static_cast<int>(frames);
    }
    // A total below the cursor would wrap the unsigned subtraction below into a huge unread count,
    // so the counters restart from zero.
    if (renderedTotal < readCursor[r]) {
        renderedTotal = readCursor[0] = readCursor[1] = 0;
    }
    const uint64_t unread = renderedTotal - readCursor[r];
    if (unread < frames) {
        // For the second reader, in a ring of 8192 with readCursor[0] at 1000 and renderedTotal at
        // 9000, only 192 more frames fit, so a need of 256 becomes 192.
        int64_t need = static_cast<int64_t>(frames - unread);
        // The headphone reader never pushes the ring past what reader 0 has
        // still to take.
        if (r == 1)
            need = std::min<int64_t>(need, std::max<int64_t>(0, static_cast<int64_t>(readCursor[0]) + ringLength
                                                                    - static_cast<int64_t>(renderedTotal)));
        if (need == 0)
            return 0;
        outputMake(static_cast<int>(need), nullptr, 0);
    }
    const unsigned available = static_cast<unsigned>(std::min<uint64_t>(renderedTotal - readCursor[r], frames));
    copyFromRing(dst, available, offset, r);
    if (available < frames)
        clearChannels(dst, channels, offset + static_cast<int>(available), frames - available);
    return static_cast<int>(frames);
}

// Callers must not ask for more than the reader has unread. The copy splits at the end of the
// ring: at cursor 8000 in a ring of 8192, 256 frames go as 192 and then 64.
void BC::copyFromRing(float** dst, unsigned frames, int offset, int reader)
{
    while (frames > 0) {
        const int at = static_cast<int>(readCursor[reader] % static_cast<uint64_t>(ringLength));
        const unsigned c = std::min<unsigned>(frames, static_cast<unsigned>(ringLength - at));
        for (int ch = 0; ch < channels; ++ch)
            if (dst[ch] != nullptr)
                std::memcpy(dst[ch] + offset, ownRing[ch] + at, sizeof(float) * c);
        readCursor[reader] += c;
        offset += static_cast<int>(c);
        frames -= c;
    }
}

// Holds the lock for the whole pass; that is why brakeAdvance, reached through ReadInternal, can
// call _controls without locking.
void BC::outputMake(int frames, float** dst, int offset)
{
    MutLock hold(mtx);
    if (!plain)
        tempoSetBPM(bpmr());
    while (frames > 0) {
        float** target;
        // The tempo stage reads its block from passFrames and passOffset, so both must be set
        // before rendering. A direct player finishes in one turn; a ring block is cut at the
        // ring's end and the next turn goes on at index 0.
        if (direct) {
            passFrames = static_cast<uint64_t>(frames);
            passOffset = static_cast<uint64_t>(offset);
            target = dst;
        } else {
            const uint64_t at = renderedTotal % static_cast<uint64_t>(ringLength);
            passFrames = std::min<uint64_t>(static_cast<uint64_t>(frames), ringLength - at);
            passOffset = at;
            target = ownRing;
        }
        const int n = static_cast<int>(passFrames);
        const int at = static_cast<int>(passOffset);
        updateAutogain();
        bool render = true;
        if (paused()) {
            if (autogainOn)
                autogain = autogainTarget;
            // Rendering goes on for pauseddelay_set frames after a pause so that the tempo stage
            // can run out; after that the block is silence, which still passes through the
            // filters.
            if (framesSincePause >= pauseddelay_set) {
                clearChannels(target, channels, at, static_cast<unsigned>(n));
                render = false;
            } else {
                framesSincePause += n;
            }
        } else {
            framesSincePause = 0;
        }
        if (render) {
            if (plain) {
                tempoLatency = 0;
                ReadInternal(target, static_cast<unsigned>(n), at);
            } else {
                outputMakeTempo(target);
            }
        }
        filters(target, n, at);
        outputAdditional(target, n, at);
        // Advanced only after the filters, since the readers take the frames below this total as
        // finished.
        renderedTotal += passFrames;
        frames -= n;
        offset += n;
    }
}

void BC::ReadInternal(float** dst, unsigned frames, int offset)
{
    framesWanted = static_cast<int>(frames);
    for (int c = 0; c < channels; ++c)
        outputPointers[c] = dst[c] + offset;
    clearChannels(outputPointers, channels, 0, frames);
    if (current == nullptr || resampler == nullptr)
        return;
    if (paused()) {
        if (idleFrames > kIdleLimit)
            return;
        // Reads go on while paused until the limit is passed. With reads of 256, the twelfth
        // brings the count to 3072, drops the brake, calls resetResampler and leaves silence.
        idleFrames += static_cast<int>(frames);
        if (idleFrames > kIdleLimit) {
            brakeLength = brakeCounter = 0;
            braking = false;
            resetResampler();
            return;
        }
    } else {
        idleFrames = 0;
    }
    framesDelivered = 0;
    // With 300 frames waiting and 256 wanted, 256 are copied, 44 move to the front and the
    // resampling loop does not run.
    const int n = std::min(overflowCount, framesWanted);
    if (n > 0) {
        for (int c = 0; c < channels; ++c) {
            std::memcpy(outputPointers[c], overflow[c], sizeof(float) * static_cast<size_t>(n));
            std::memmove(overflow[c], overflow[c] + n, sizeof(float) * static_cast<size_t>(overflowCount - n));
        }
        overflowCount -= n;
        framesDelivered = static_cast<uint64_t>(n);
    }
    ReadInternalCopyRes();
    ReadInternalVolumeGain();
}

// Repeats until framesWanted is reached. The resampler is first asked, without input, for output
// it still holds, and a new step is mixed only when it has none.
void BC::ReadInternalCopyRes()
{
    while (framesDelivered < static_cast<uint64_t>(framesWanted)) {
        clearChannels(mixBuffer, channels, 0, kStep);
        const bool spareReady = spare->filledenough();
        int produced = ProcessResampler(0);
        if (produced == 0) {
            // Here a counts the frames of this step written from current and b those from
            // previous; both items mix into the same buffer.
            int a = 0, b = 0;
            while (a < kStep || b < kStep) {
                // A waiting item begins once it has data, or at once if it is not to play. This
                // starts the crossfade: previous gets the same fade step and is told to stop.
                if (current->starting && (current->filledenough() || !current->play)) {
                    previous->fadeStep = current->fadeStep;
                    previous->stop = true;
                    previous->setk();
                    current->starting = false;
                }
                const mplayeritem* before = current;
                loopStep(spareReady);
                if (current != before)
                    b = a;  // the item that reached the loop end goes on where it stopped
                bool rendered = false;
                if (a < kStep && !current->starting && !current->empty()) {
                    int n = loopLimit(kStep - a, spareReady);
                    if (n > 0) {
                        current->output(mixBuffer, n, a);
                        a += n;
                        rendered = true;
                    }
                }
                if (b < kStep && !previous->starting && !previous->empty()) {
                    int n = kStep - b;
                    previous->output(mixBuffer, n, b);
                    b = kStep;
                    rendered = true;
                }
                if (!rendered)
                    break;
                if (current->settled) {
                    nextloopitem();
                    if (spare->starting) {
                        // This turns current into previous, which has already been rendered up to
                        // a, so b has to follow.
                        setcurm(currentIndex + 1);
                        b = a;
                    }
                }
            }
            produced = ProcessResampler(1);
        }
        deliverResampled(produced);
    }
}

// Overwrites the overflow, which is empty by now because ReadInternal drains it before asking for
// more. With 400 of 512 frames delivered and 256 produced, 112 go out and 144 wait.
void BC::deliverResampled(int produced)
{
    if (monoOutput && channels == 2)
        for (int i = 0; i < produced; ++i)
            resampled[0][i] = resampled[1][i] = (resampled[0][i] + resampled[1][i]) * 0.5f;
    const int d = std::min(produced, framesWanted - static_cast<int>(framesDelivered));
    const int rest = produced - d;
    for (int c = 0; c < channels; ++c) {
        std::memcpy(outputPointers[c] + framesDelivered, resampled[c], sizeof(float) * static_cast<size_t>(d));
        std::memcpy(overflow[c], resampled[c] + d, sizeof(float) * static_cast<size_t>(rest));
    }
    overflowCount = rest;
    framesDelivered += static_cast<uint64_t>(produced);
}

int BC::ProcessResampler(int feed)
{
    resamplingStep = GetSampleRate();
    // Mic input joins at the file's rate, before resampling, so it follows the player's speed.
    if (feed != 0)
        micInputRead(mixBuffer, kStep, 0);
    if (resamplingStep != 1 || !plain) {
        // No output limit: a step of at least 0.04 makes at most 6400 frames of
        // the 256 fed, within the resampled buffer, and a step of exactly 1
        // copies the input through.
        const int n = resampler->resample(mixBuffer, resampled, static_cast<float>(resamplingStep),
                                          feed != 0 ? kStep : 0, -1);
        brakeAdvance(n);
        return n;
    }
    if (feed == 0)
        return 0;
    for (int c = 0; c < channels; ++c)
        std::memcpy(resampled[c], mixBuffer[c], sizeof(float) * kStep);
    return kStep;
}

// Gives the file frames used per output frame: 44100 played at 48000 with rate 1 gives 0.91875. It
// is not a plain getter, since a call also moves currentRate 5% of the way towards targetRate.
float BC::GetSampleRate()
{
    const double s = brakeFactor();
    if (targetRate != currentRate) {
        if (resampler != nullptr && resampler->fresh)
            currentRate = targetRate;
        else {
            // In float the glide stalls a few steps short of its target (at
            // 1.000000477 for a target of 1), which would keep the resampler
            // interpolating between frames for good: within 1e-6, or where
            // it no longer moves, it takes the target.
            const float next = currentRate * 0.95f + targetRate * 0.05f;
            const float target = targetRate;
            currentRate = next == currentRate || std::fabs(next - target) <= 1e-6f ? target : next;
        }
    }
    double e = s * currentRate;
    if (effRate != -1)
        e *= effRate;
    // Bounded before and after the file ratio: 0.04 times a ratio of 0.5 would be 0.02, and the
    // output size in ProcessResampler relies on at least 0.04.
    e = std::clamp(e, 0.04, 13.0);
    return static_cast<float>(std::max(0.04, fileRate / static_cast<double>(outputRate) * e));
}

void BC::resetResampler()
{
    if (plain || resampler == nullptr)
        return;
    resampler->reset();
    overflowCount = 0;
}

// An effTempo of -1 means no effect, and the floor keeps the result above zero: 1.2 with an effect
// of 0.5 gives 0.6.
float BC::lastsettempo() const
{
    if (!tempoOn)
        return 1;
    const float t = tempo;
    return std::max(0.01f, effTempo != -1 ? t * effTempo : t);
}

double BC::bpmr() const
{
    const double b = fileBPM * resamplingStep;
    return tempoOn ? b * lastsettempo() : b;
}

double BC::rater() const
{
    const double step = resamplingStep;
    return tempoOn ? step * lastsettempo() : step;
}
