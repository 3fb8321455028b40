#include "tempomode_dst4.h"

#include <algorithm>

#include "dstretch_t4.h"
#include "tempomode_stretcher.h"

namespace {

class dst4Mode final : public tempoStretcher {
public:
    explicit dst4Mode(tempoMode& unit) : unit_(unit), s_(unit.sampleRate, unit.channels, false) {}

    void reset() override { s_.reset(); }
    void setTempo(float tempo) override { s_.setRate(tempo); }
    void setBPM(float bpm) override { s_.setbpm(bpm); }
    int latency() override { return s_.getlatency(); }
    void setParamInt(int, int index, int value) override { s_.setParamI(index, value); }
    void setParamFloat(int, int index, float value) override { s_.setParamF(index, value); }
    void putSamples(float** in, int frames, int) override { s_.putSamples(in, frames); }

    // The stretcher makes only what the pass still wants, so it is told so
    // before every step; then it is fed what it lacks and handed out what it
    // holds.
    void make(float** bufs, int frames, int offset) override
    {
        passGuard guard(frames);
        int done = 0;
        while (done < frames) {
            s_.wanted = frames - done;
            int fed = 0;
            if (s_.outputAvailable() == 0) {
                const int n = s_.getSamplesNeeded();
                if (n > 0) {
                    fed = std::min(n, tempoMode::kInBuf);
                    unit_.putSamples(fed, 0);
                }
            }
            const int a = s_.outputAvailable();
            if (!guard.step(a, fed))
                break;
            if (a >= 1)
                done += s_.getSamples(bufs, nullptr, offset + done, std::min(a, frames - done));
        }
        clearMissing(bufs, unit_.channels, done, frames, offset);
    }

private:
    tempoMode& unit_;
    dst4 s_;
};

} // namespace

tempoStretcher* newDst4Mode(tempoMode& unit)
{
    return new dst4Mode(unit);
}
