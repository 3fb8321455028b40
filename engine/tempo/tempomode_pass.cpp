// The pass of a tempo-mode unit and the crossover between plain and
// stretched playback.

#include <algorithm>
#include <cstring>

#include "core/common76.h"
#include "deck/player.h"
#include "tempo/tempomode.h"
#include "tempo/tempomode_stretcher.h"

// Leaving early when nothing is missing also keeps frames - from from going negative, which the
// cast to size_t would turn into a huge byte count.
void clearMissing(float** bufs, int channels, int from, int frames, int offset)
{
    if (from >= frames)
        return;
    for (int c = 0; c < channels; ++c)
        std::memset(bufs[c] + offset + from, 0, sizeof(float) * static_cast<size_t>(frames - from));
}

// The mutex is held for the whole pass, so the fade state, the ring and the stretcher cannot
// change between the steps. The stretcher fills the block first, the crossover then mixes plain
// audio into it, and the pause ramp comes last so that it covers both.
void tempoMode::make(int, float** bufs, int frames, int offset, bool paused, bool)
{
    MutLock hold(mtx);
    testAlloc();
    const bool playerIdle = player == nullptr || player->paused();
    // Once the pause ramp has reached zero and the player is idle, the block is silent and no
    // input is read, so the stretcher does not run ahead during a pause.
    if ((paused && pauseGain == 0 && playerIdle) || mode == -1) {
        clearMissing(bufs, channels, 0, frames, offset);
        return;
    }
    // Playing again re-arms the single reset that pauseFade does in a pause.
    if (!paused)
        resetDone = 0;
    handParameters();
    stretcher->make(bufs, frames, offset);

    // The pointers already include the offset, so the steps below count from 0.
    float* block[2] = {bufs[0] + offset, channels > 1 ? bufs[1] + offset : nullptr};
    // At most one of the two pastes works on a block: the first acts in state 1 and the second in
    // state 2. If the first ends its fade, the state is 0 and the second returns too.
    pasteBypassToTempo(block, frames);
    pasteTempoToBypass(block, frames, 0);
    pauseFade(block, frames, paused);
}

void tempoMode::pauseFade(float** block, int frames, bool paused)
{
    if (!paused) {
        pauseGain = 1;
        return;
    }
    // The ramp starts at the gain the last block left and aims at 0. The resets below wait until
    // pauseGain is down to 0, so they do not cut into audible sound.
    applyGain(block, channels, frames, pauseGain, 0, apgainsl_set);
    if (pauseGain > 0)
        return;
    if (fadedPause_set && player)
        player->resetToNext();
    if (fadedPause_set && player && !player->paused())
        return;
    if (player)
        player->resettersB();
    // The player's active unit may be another one than this. Its resetDone flag keeps the reset
    // from being repeated on every block of a long pause.
    tempoMode* unit = player ? player->activeTempoMode() : this;
    if (unit == nullptr || unit->resetDone == 1)
        return;
    // make already holds this unit's mutex, so its own reset goes through resetn directly; another
    // unit is reset through reset_wmut.
    if (unit == this)
        resetn(-1, 0, 0);
    else
        unit->reset_wmut(-1, 0, 0);
}

void tempoMode::putSamples(int n, int want)
{
    n = std::min(n, kInBuf);
    readInternal(inBuf, n, 0);
    stretcher->putSamples(inBuf, n, want);
}

void tempoMode::readPlain(float** bufs, int n)
{
    if (feed_) {
        feed_(feedContext_, bufs, n);
    } else if (player) {
        player->ReadInternal(bufs, static_cast<unsigned>(n), 0);
    } else {
        for (int c = 0; c < channels; ++c)
            std::memset(bufs[c], 0, sizeof(float) * static_cast<size_t>(n));
    }
}

// Source 0 is the stretcher's own input, 1 the prefetch and 2 the plain side of the fade. Only
// source 0 is served from the ring during a fade to plain playback; the other two read on from the
// feed or player.
void tempoMode::readInternal(float** bufs, int n, int source)
{
    if (source == 0 && crossover && crossState == 2 && fadeLength > 0) {
        // The stretcher goes on with the audio the prefetch took.
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c)
                bufs[c][i] = bypassRing[c][feedReadIdx];
            feedReadIdx = (feedReadIdx + 1) % kRing;
        }
        feedCount += n;
        return;
    }
    readPlain(bufs, n);
    putSamplesBypass(bufs, n);
}

void tempoMode::putSamplesBypass(float** bufs, int n)
{
    // In state 2 the ring holds the prefetched audio that the stretcher still has to read, so
    // nothing may be recorded over it.
    if (!crossover || idleOK() || crossState == 2)
        return;
    // Recording stops after fadeLength frames. With no fade set up fadeLength is 0, and nothing is
    // stored.
    for (int i = 0; i < n && bypassWritten < fadeLength; ++i) {
        for (int c = 0; c < channels; ++c)
            bypassRing[c][bypassWriteIdx] = bufs[c][i];
        bypassWriteIdx = (bypassWriteIdx + 1) % kRing;
        ++bypassWritten;
    }
}

void tempoMode::pasteBypassToTempo(float** block, int frames)
{
    if (!crossover || idleOK() || crossState != 1 || fadeLength == 0)
        return;
    if (fadePos >= fadeLength) {
        endFade();
        return;
    }
    // The stretched signal rises as the plain one falls. With a fadeLength of 1000 and fadePos at
    // 250, the mix is 0.25 stretched plus 0.75 plain. Frames past the end of the fade get a gain
    // of 1.
    for (int i = 0; i < frames; ++i) {
        const float g = std::min(1.0f, static_cast<float>(fadePos) / static_cast<float>(fadeLength));
        for (int c = 0; c < channels; ++c) {
            block[c][i] *= g;
            if (fadePos < bypassWritten)
                block[c][i] += bypassRing[c][bypassReadIdx] * (1 - g);
        }
        ++fadePos;
        bypassReadIdx = (bypassReadIdx + 1) % kRing;
    }
}

void tempoMode::pasteTempoToBypass(float** block, int frames, int offset)
{
    if (!crossover || idleOK() || crossState != 2 || fadeLength == 0)
        return;
    if (fadePos >= fadeLength) {
        endFade();
        return;
    }
    for (int done = 0; done < frames;) {
        // The scratch buffer is filled in pieces of at most kRing frames, so a longer block takes
        // several rounds.
        const int n = std::min(frames - done, kRing);
        readInternal(fadeScratch, n, 2);
        for (int i = 0; i < n; ++i) {
            const float c = std::min(1.0f, static_cast<float>(fadePos) / static_cast<float>(fadeLength));
            for (int ch = 0; ch < channels; ++ch) {
                float& s = block[ch][offset + done + i];
                // Past the fade the stretched sample is replaced by 0, since an infinity or NaN
                // multiplied by a zero gain would still spoil the sum.
                const float stretched = fadePos >= fadeLength ? 0 : s;
                s = stretched * (1 - c) + fadeScratch[ch][i] * c;
            }
            ++fadePos;
        }
        done += n;
    }
    if (fadePos >= fadeLength)
        endFade();
}

void tempoMode::initBypassToTempo(int)
{
    MutLock hold(mtx);
    // A ring still being filled, or a running fade in the other direction, refuses the start. At
    // rest both counts are 0, so the test passes.
    if (!crossover || idleOK() || bypassWritten < fadeLength || crossState == 2)
        return;
    fadeLength = kFade;
    crossState = 1;
    bypassWritten = bypassWriteIdx = fadePos = bypassReadIdx = 0;
}

void tempoMode::initTempoToBypass(int)
{
    MutLock hold(mtx);
    if (!crossover || idleOK() || bypassWritten < fadeLength || crossState == 1)
        return;
    fadeLength = kFade;
    // The state must be 2 before the prefetch below: readInternal then skips the recording in
    // putSamplesBypass, and the loop is the only writer of the ring.
    crossState = 2;
    bypassWritten = bypassWriteIdx = fadePos = bypassReadIdx = feedReadIdx = feedCount = 0;
    // The ring takes the next frames the stretcher would have read, so that
    // it goes on without a seam while the player reads plainly again.
    while (bypassWritten < fadeLength) {
        const int n = std::min(kPrefetch, fadeLength - bypassWritten);
        readInternal(fadeScratch, n, 1);
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c)
                bypassRing[c][bypassWriteIdx] = fadeScratch[c][i];
            bypassWriteIdx = (bypassWriteIdx + 1) % kRing;
        }
        bypassWritten += n;
    }
    // The seek must follow the prefetch, because its target allows for the fadeLength frames just
    // read.
    tempoToBypassSeek();
}

void tempoMode::tempoToBypassSeek()
{
    if (idleOK() || crossState != 2 || player == nullptr)
        return;
    // Plain reading resumes at the audio that is audible now, behind the
    // stretcher's latency.
    const int p = player->getPosition();
    // With the position at 100000, a latency of 3000 and a fade of 2000 frames, reading resumes at
    // 95000.
    player->controls(1, p - latencyLocked() - fadeLength, 0, 0, 0, false, true);
}

void tempoMode::endFade()
{
    if (crossState == 0)
        return;
    crossState = 0;
    // A zero length also turns off the recording in putSamplesBypass until the next fade is set
    // up.
    fadeLength = 0;
    bypassWritten = bypassWriteIdx = fadePos = bypassReadIdx = 0;
}

void tempoMode::setBypassOff(int)
{
    MutLock hold(mtx);
    endFade();
}

bool tempoMode::tempoToBypassBusy(int) const
{
    MutLock hold(mtx);
    return crossover && !idleOK() && crossState == 2 && fadeLength > 0 && fadePos < fadeLength
        && (fadePos < bypassWritten || bypassWritten < fadeLength);
}

int tempoMode::tempoToBypassRemainingSamples(int n) const
{
    if (idleOK() || crossState != 2)
        return n;
    if (bypassWritten < fadeLength)
        return std::min(n, fadeLength - fadePos);
    // With 2000 frames in the ring and 1500 of them faded, a request for 1024 gives 500.
    return std::min(n, std::max(0, bypassWritten - fadePos));
}
