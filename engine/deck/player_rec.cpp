// A deck player records its own output after all its processing, and takes
// the sound system's input into its file-rate mix after a set delay, so the
// input follows the player's speed and gains.

#include <algorithm>

#include "core/zeroedblock.h"
#include "deck/player.h"
#include "decode/conv.h"
#include "vorta.h"

namespace {

int wrap(int frame, int length)
{
    const int m = frame % length;
    return m < 0 ? m + length : m;
}

} // namespace

convs* BC::startRec(int)
{
    {
        MutLock hold(mtx);
        if (recording != nullptr)
            return nullptr;
    }
    econv* rec = econv::newRecorder(static_cast<int>(outputRate), channels);
    if (rec == nullptr)
        return nullptr;
    rec->skipLeadingSilence = false;
    rec->recStartValue = 0;
    auto* reader = new convs;
    reader->constructor(rec, -1);
    {
        MutLock hold(mtx);
        if (recording == nullptr) {
            recording = rec;
            return reader;
        }
    }
    delete reader;  // another start won the slot; the reader was the only reference
    return nullptr;
}

econv* BC::stopRec(int)
{
    econv* rec;
    {
        MutLock hold(mtx);
        rec = recording;
        recording = nullptr;
    }
    if (rec == nullptr)
        return nullptr;
    // Waits for a fill step that may still be writing it.
    mutlo(fillMutex);
    mutun(fillMutex);
    rec->recStopFinish();
    return rec;
}

void BC::micInputSet(bool on)
{
    if (!on) {
        mic.reading = 0;
        mic.inputActive = 0;
        return;
    }
    if (mic.ring[0] == nullptr && mic.ringLength > 0) {
        float* rings[2] = {};
        for (int c = 0; c < channels; ++c)
            rings[c] = zeroedFloats(mic.ringLength);
        mic.ring[1] = rings[1];
        mic.ring[0] = rings[0];
    }
    mic.written = mic.read = mic.writeIndex = mic.readIndex = 0;
    mic.reading = 0;
    mic.inputActive = mic.ring[0] != nullptr ? 1 : 0;
}

void BC::micInputWrite(float** input, int frames)
{
    if (mic.ring[0] == nullptr)
        return;
    if (state_playing(0)) {
        for (int i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                const float* from = input[c] != nullptr ? input[c] : input[0];
                mic.ring[c][mic.writeIndex] = from[i];
            }
            if (++mic.writeIndex >= mic.ringLength)
                mic.writeIndex = 0;
            ++mic.written;
        }
    }
    if (mic.reading == 0 && mic.written - mic.read >= mic.delay)
        mic.reading = 1;
    // After an overflow reading goes on 512 frames behind the newest input.
    if (mic.written - mic.read > mic.ringLength) {
        mic.read = mic.written - mic.ringLength - 512;
        mic.readIndex = wrap(mic.read, mic.ringLength);
    }
}

void BC::micInputRead(float** dst, int frames, int first)
{
    if (mic.ring[0] == nullptr || mic.reading == 0)
        return;
    if (mic.written - mic.read < frames + 256) {
        mic.reading = 0;
        return;
    }
    for (int i = first; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            dst[c][i] += mic.ring[c][mic.readIndex];
        if (++mic.readIndex >= mic.ringLength)
            mic.readIndex = 0;
        ++mic.read;
    }
}

// ---- exports ---------------------------------------------------------------

VORTA_API convs* BC_recStart(BC* player)
{
    if (player->recording != nullptr)
        return nullptr;
    return player->startRec(0);
}

VORTA_API econv* BC_recStop(BC* player)
{
    if (player->recording == nullptr)
        return nullptr;
    return player->stopRec(0);
}
