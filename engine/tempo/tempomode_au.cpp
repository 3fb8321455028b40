// Tempo mode 0: the system time-pitch stretcher, which pulls the player's
// audio itself through the deck render callback and renders into a ring that
// the pass copies its blocks from.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/zeroedblock.h"
#include "deck/player.h"
#include "tempo/austretch.h"
#include "tempo/tempomode_au.h"
#include "tempo/tempomode_stretcher.h"

namespace {

constexpr int kStep = 512;     // frames rendered per step
constexpr int kRing = 32768;   // frames per channel of the output ring

// What the render callback is given: the deck's player and, for a unit that
// is fed without one, the unit itself.
struct auRecord {
    BC* player = nullptr;
    tempoMode* unit = nullptr;
};

int MyAURenderCallack(void* context, unsigned frames, float** buffers)
{
    for (int c = 0; c < 2; ++c)
        std::memset(buffers[c], 0, sizeof(float) * frames);
    const auto* record = static_cast<const auRecord*>(context);
    tempoMode* unit = record->player ? record->player->activeTempoMode() : record->unit;
    if (unit)
        unit->readInternal(buffers, static_cast<int>(frames), 0);
    return 0;
}

class auMode final : public tempoStretcher {
public:
    explicit auMode(tempoMode& unit) : unit_(unit)
    {
        record_.player = unit.player;
        record_.unit = &unit;
        for (float*& r : ring_)
            r = zeroedFloats(kRing);
        au_ = AUStretch_Create(unit.sampleRate, &MyAURenderCallack, &record_, kStep, unit.channels);
        AUStretch_SetTempo(au_, 1);
        AUStretch_SetPitch(au_, 0);
    }

    ~auMode() override
    {
        AUStretch_Destroy(au_);
        for (float* r : ring_)
            freethru(r);
    }

    void reset() override
    {
        AUStretch_Reset(au_);
        written_ = writePos_ = consumed_ = readPos_ = latency_ = 0;
    }

    void setTempo(float tempo) override
    {
        speed_ = static_cast<float>(std::clamp(static_cast<double>(tempo), 0.01, 4.0));
        AUStretch_SetTempo(au_, speed_);
    }

    void setPitch(float semitones) override { AUStretch_SetPitch(au_, semitones); }
    int latency() override { return latency_; }
    void setParamInt(int, int, int) override {}
    void setParamFloat(int, int, float) override {}
    void setPlayer(BC* player) override { record_.player = player; }
    void putSamples(float**, int, int) override {}

    void make(float** bufs, int frames, int offset) override
    {
        int done = 0;
        for (;;) {
            const int want = frames - done;
            const int fill = written_ - consumed_;
            if (want > 0 && fill >= want && crossoverReady(want)) {
                copyOut(bufs, offset + done, want);
                done = frames;
            } else if (want > 0 && fill + kStep > kRing) {
                // The ring cannot take another step: hand out what it holds.
                copyOut(bufs, offset + done, fill);
                done += fill;
            }
            // Once the block is out, one more step is rendered only while
            // less than a step waits, so that blocks shorter than a step
            // cannot fill the ring.
            if (done == frames && written_ - consumed_ >= kStep)
                break;
            const int n = std::min(kStep, kRing - writePos_);
            float* at[2] = {ring_[0], ring_[1]};
            AUStretch_Process(au_, at, n, writePos_);
            written_ += n;
            writePos_ = written_ % kRing;
            if (done == frames)
                break;
        }
        // The ring holds output frames, each `speed_` input frames.
        latency_ = AUStretch_GetLatency(au_) + static_cast<int>(std::lround((written_ - consumed_) * static_cast<double>(speed_)));
    }

private:
    // While a fade from plain to stretched fills its ring, a block waits
    // until the ring of plain audio holds more than the block.
    bool crossoverReady(int want) const
    {
        return unit_.crossState != 1 || unit_.bypassWritten - unit_.fadePos > want
            || unit_.bypassWritten >= unit_.fadeLength;
    }

    void copyOut(float** bufs, int at, int n)
    {
        for (int k = 0; k < n;) {
            const int run = std::min(n - k, kRing - readPos_);
            for (int c = 0; c < unit_.channels; ++c)
                std::memcpy(bufs[c] + at + k, ring_[c] + readPos_, sizeof(float) * static_cast<size_t>(run));
            k += run;
            consumed_ += run;
            readPos_ = consumed_ % kRing;
        }
    }

    tempoMode& unit_;
    auRecord record_;
    float* ring_[2] = {};
    AUStretch* au_;
    int written_ = 0, writePos_ = 0, consumed_ = 0, readPos_ = 0, latency_ = 0;
    float speed_ = 1;  // input frames per output frame
};

} // namespace

tempoStretcher* newAUStretchMode(tempoMode& unit)
{
    return new auMode(unit);
}
