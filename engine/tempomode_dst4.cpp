/*
 * Adapts the dst4 stretcher to the tempoStretcher interface. Settings and input go straight to the
 * one dst4 object held here, while make draws output from it through makeByTaking. The object
 * reads its sample rate and channel count from the unit once, at construction.
 */
#include "tempomode_dst4.h"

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
    // before every step.
    void make(float** bufs, int frames, int offset) override
    {
        // Each block lands after the frames already done: with offset 100 and done 64, getSamples
        // writes from 164.
        const int n = makeByTaking(
            unit_, frames, [this] { return s_.outputAvailable(); }, [this] { return s_.getSamplesNeeded(); },
            [&](int count, int done) { return s_.getSamples(bufs, nullptr, offset + done, count); },
            [this](int wanted) { s_.wanted = wanted; });
        clearMissing(bufs, unit_.channels, n, frames, offset);
    }

private:
    // Held by reference, so the unit must outlive this adapter.
    tempoMode& unit_;
    dst4 s_;
};

} // namespace

tempoStretcher* newDst4Mode(tempoMode& unit)
{
    return new dst4Mode(unit);
}
