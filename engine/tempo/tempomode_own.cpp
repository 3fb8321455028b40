// Tempo modes 4 to 10 behind the unit's adapter. The block stretchers of
// modes 4, 5, 7 and 9 share one interface (putSamples, getSamplesNeeded,
// outputAvailable, getSamples), the effect-like modes 8 and 10 another
// (addInput, outputMake, outputAvailable, outputPasteReplace).

#include "tempo/tempomode_own.h"

#include "tempo/accumulatojatikkaat.h"
#include "tempo/doublestretch.h"
#include "tempo/dstretch_t2.h"
#include "tempo/dstretch_t4.h"
#include "tempo/tdpeaks.h"
#include "tempo/tdstre1.h"
#include "tempo/tempomode_stretcher.h"
#include "tempo/venyy_t2.h"

namespace {

// Modes 4, 5, 7 and 9.
template <class S>
class blockMode final : public tempoStretcher {
public:
    explicit blockMode(tempoMode& unit) : unit_(unit), s_(unit.sampleRate, unit.channels, false) {}

    // The calls below only translate names: tempo goes to setRate as it stands, and the parameter
    // row is dropped because these classes take an index alone.
    void reset() override { s_.reset(); }
    void setTempo(float tempo) override { s_.setRate(tempo); }
    void setBPM(float bpm) override { s_.setbpm(bpm); }
    int latency() override { return s_.getlatency(); }
    void setParamInt(int, int index, int value) override { s_.setParamI(index, value); }
    void setParamFloat(int, int index, float value) override { s_.setParamF(index, value); }
    void putSamples(float** in, int frames, int) override { s_.putSamples(in, frames); }

    void make(float** bufs, int frames, int offset) override
    {
        // Each take writes at offset + done, so successive pieces join without a gap. For a block
        // of 512 frames and a stretcher that holds 200 at a time, the takes are 200, 200 and 112
        // frames at offsets 0, 200 and 400. New input is requested only once the stretcher holds
        // nothing.
        const int n = makeByTaking(
            unit_, frames, [this] { return s_.outputAvailable(); }, [this] { return s_.getSamplesNeeded(); },
            [&](int count, int done) { return s_.getSamples(bufs, nullptr, offset + done, count); },
            [this](int wanted) {
                // The beat-block stretcher makes only what the pass still
                // wants, so it is told so before every step.
                if constexpr (requires { s_.wanted; })
                    s_.wanted = wanted;
            });
        // n is below frames only after the guard ended the loop; otherwise this call returns at
        // once.
        clearMissing(bufs, unit_.channels, n, frames, offset);
    }

private:
    tempoMode& unit_;
    S s_;
};

// Mode 6.
class venyyt2Mode final : public tempoStretcher {
public:
    explicit venyyt2Mode(tempoMode& unit) : unit_(unit), s_(unit.sampleRate, unit.channels, 1, 2048, 512)
    {
        // After the switch's reset the transform length is set again, which
        // with the unchanged length makes the hop a quarter of it.
        s_.setfftlength(2048, -1);
    }

    // There is no setBPM here, so the base class swallows the beat rate and this mode follows the
    // tempo alone.
    void reset() override { s_.reset(); }
    void setTempo(float tempo) override { s_.settime(tempo); }
    int latency() override { return s_.getLatency(); }
    void setParamInt(int, int index, int value) override { s_.setParamI(index, value); }
    void setParamFloat(int, int index, float value) override { s_.setParamF(index, value); }
    // venyyt2 ignores the frame count and reads a whole transform length on the first call after a
    // reset and one hop on later calls. The buffer must therefore hold what inputNeeded asked for,
    // which is the amount the loop in make feeds.
    void putSamples(float** in, int frames, int) override { s_.input(in, frames); }

    void make(float** bufs, int frames, int offset) override
    {
        // Asking for the available output also makes it: venyyt2 builds its next hop inside
        // outputAvailable once the last one is used up. A hop longer than the rest of the block is
        // split, and its remainder stays in the accumulator for the next pass.
        const int n = makeByTaking(
            unit_, frames, [this] { return s_.outputAvailable(); }, [this] { return s_.inputNeeded(); },
            [&](int count, int done) { return s_.output(bufs, count, offset + done); });
        clearMissing(bufs, unit_.channels, n, frames, offset);
    }

private:
    tempoMode& unit_;
    venyyt2 s_;
};

// Modes 8 and 10.
template <class S>
class effectMode final : public tempoStretcher {
public:
    explicit effectMode(tempoMode& unit) : unit_(unit), s_(unit.sampleRate, unit.channels) {}

    void reset() override { s_.reset(); }
    void setTempo(float tempo) override { s_.setTempo(tempo); }
    void setBPM(float bpm) override { s_.setBPM(bpm); }
    int latency() override { return s_.getLatency(); }
    void setParamInt(int, int index, int value) override { s_.setParamInt(index, value); }
    void setParamFloat(int, int index, float value) override { s_.setParamF(index, value); }
    void putSamples(float** in, int frames, int) override { s_.addInput(in, frames); }

    void make(float** bufs, int frames, int offset) override
    {
        // The number of missing frames is not passed on, since outputMake takes no argument here.
        // What it returns is the input the loop feeds next, and the loop goes round until a whole
        // block is available.
        const int a = makeUntilAvailable(
            unit_, frames, [this] { return s_.outputAvailable(); }, [this](int) { return s_.outputMake(); });
        // a can exceed the block, or fall short of it when the guard gave up, so the paste is
        // limited in both cases.
        const int n = a < frames ? a : frames;
        s_.outputPasteReplace(bufs, n, offset);
        clearMissing(bufs, unit_.channels, n, frames, offset);
    }

private:
    tempoMode& unit_;
    S s_;
};

} // namespace

// The template argument picks the stretcher class, which must offer the calls blockMode makes. As
// with the other builders here, the result is owned by the caller and refers to the unit for as
// long as it lives.
tempoStretcher* newDst2Mode(tempoMode& unit) { return new blockMode<dst2>(unit); }

tempoStretcher* newDst4Mode(tempoMode& unit) { return new blockMode<dst4>(unit); }
tempoStretcher* newVenyyt2Mode(tempoMode& unit) { return new venyyt2Mode(unit); }
tempoStretcher* newTdstre1Mode(tempoMode& unit) { return new blockMode<tdstre1>(unit); }
tempoStretcher* newAccumulatoMode(tempoMode& unit) { return new effectMode<accumulato>(unit); }
tempoStretcher* newTdpeaksMode(tempoMode& unit) { return new blockMode<tdpeaks>(unit); }
tempoStretcher* newDoublestretchMode(tempoMode& unit) { return new effectMode<doublestretch>(unit); }
