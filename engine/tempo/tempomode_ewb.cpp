/*
 * Adapts eightWeight to the interface the tempo unit drives. Each make call pulls output in a loop
 * and, when none is ready, asks the unit for plain audio, which comes back through putSamples
 * before the loop looks again.
 */
#include "tempo/tempomode_ewb.h"

#include <algorithm>
#include <cmath>

#include "eightband/eightweight.h"
#include "tempo/tempomode.h"
#include "tempo/tempomode_stretcher.h"

namespace {

class ewbMode final : public tempoStretcher {
public:
    explicit ewbMode(tempoMode& unit) : unit_(unit), s_(unit.sampleRate, unit.channels, 4) { s_.setupT(); }

    void reset() override { s_.reset(0); }
    void setTempo(float tempo) override { s_.setTime(tempo); }
    void setPitch(float semitones) override
    {
        // The semitone ratio as the single-precision 1.059463, raised to the
        // pitch and kept within 0.01 .. 4.
        const double f = std::pow(static_cast<double>(1.059463f), static_cast<double>(semitones));
        // Twelve semitones up give a ratio of about 2; beyond roughly 24 it stays at 4.
        s_.setPitch(static_cast<float>(std::clamp(f, static_cast<double>(0.01f), 4.0)));
    }
    void setBPM(float bpm) override { s_.setBPM(bpm); }
    int latency() override { return latency_; }
    void setParamInt(int, int index, int value) override
    {
        s_.checkGlobalPreferences();
        s_.setParamTI(0, index, value, 0);
    }
    void setParamFloat(int, int index, float value) override { s_.setParamTF(index, value, 0); }
    void setPlayer(BC* player) override { s_.deck = player; }
    void putSamples(float** in, int frames, int want) override { s_.putSamples(in, frames, want); }

    void make(float** bufs, int frames, int offset) override
    {
        // Taken afresh on each pass, as the constructor does not set the deck.
        s_.deck = unit_.player;
        s_.checkGlobalPreferences();
        s_.toss();
        passGuard guard(frames);
        int done = 0;
        bool starved = false;
        while (done < frames) {
            const int want = frames - done;
            int fed = 0;
            const int a = s_.outputAvailable(want);
            // A read that returned nothing forces a feed on the next round, even if output is
            // reported as available.
            if (a == 0 || starved) {
                starved = false;
                // The unit's input buffer holds kInBuf frames, so a larger need is met over
                // several rounds.
                fed = std::min(tempoMode::kInBuf, s_.getSamplesNeeded());
                if (fed > 0)
                    unit_.putSamples(fed, want);
            }
            // Asked again because the feed may have produced output.
            const int a2 = s_.outputAvailable(want);
            if (!guard.step(a2, fed))
                break;
            if (a2 < 1)
                continue;
            const int got = s_.getSamples(bufs, offset + done, std::min(a2, want), a2);
            // Has to be caught before the sum below, or done would step back by one frame.
            if (got == -1)
                continue;
            if (got == 0)
                starved = true;
            done += got;
        }
        // The guard can end the loop early, so done may be less than frames here.
        clearMissing(bufs, unit_.channels, done, frames, offset);
        // Stored for latency(), which reports the state at the end of the last pass.
        latency_ = s_.getLatency();
    }

private:
    tempoMode& unit_;
    eightWeight s_;
    int latency_ = 0;
};

} // namespace

tempoStretcher* newEwbMode(tempoMode& unit)
{
    return new ewbMode(unit);
}
