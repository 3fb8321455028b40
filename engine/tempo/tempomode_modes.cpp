// The stretcher of each tempo mode behind the unit's adapter, and the table
// that builds them.

#include <algorithm>

#include "tempo/hougmb.h"
#include "tempo/hutd.h"
#include "tempo/tempomode_au.h"
#include "tempo/tempomode_ewb.h"
#include "tempo/tempomode_own.h"
#include "tempo/tempomode_stretcher.h"

namespace {

// Mode 2: the time-domain stretcher with its own bypass at tempo 1.
class hutdMode final : public tempoStretcher {
public:
    explicit hutdMode(tempoMode& unit) : unit_(unit), s_(unit.sampleRate, unit.channels, false) {}

    void reset() override { s_.reset(0); }
    void setTempo(float tempo) override { s_.setTempo(tempo); }
    void setBPM(float bpm) override { s_.setBPM(bpm); }
    int latency() override { return s_.getLatency(); }
    // The row is dropped here because this stretcher has a single set of parameters, where mode 1
    // keeps one row per band.
    void setParamInt(int, int index, int value) override { s_.setParamInt(index, value); }
    void setParamFloat(int, int index, float value) override { s_.setParamF(index, value); }
    void putSamples(float** in, int frames, int) override { s_.addInput(in, frames, false); }

    void make(float** bufs, int frames, int offset) override
    {
        // outputMake is told how many frames are missing, and its return value is what the loop
        // feeds through the unit before asking again; zero or less feeds nothing.
        const int a = makeUntilAvailable(
            unit_, frames, [this] { return s_.outputAvailable(); }, [this](int missing) { return s_.outputMake(missing); });
        // The loop can end with more than a block available, or with less when the guard stopped
        // it, so the paste takes the smaller count and clearMissing silences frames n to frames -
        // 1.
        const int n = std::min(a, frames);
        s_.outputPasteReplace(bufs, n, offset);
        clearMissing(bufs, unit_.channels, n, frames, offset);
    }

private:
    tempoMode& unit_;
    hutd s_;
};

// Mode 1: the multiband stretcher, one parameter row per band.
class hougmbMode final : public tempoStretcher {
public:
    explicit hougmbMode(tempoMode& unit) : unit_(unit), s_(unit.sampleRate, unit.channels) {}

    void reset() override { s_.reset(0); }
    void setTempo(float tempo) override { s_.setTempo(tempo); }
    void setBPM(float bpm) override { s_.setBPM(bpm); }
    int latency() override { return s_.getLatency(); }
    void setParamInt(int row, int index, int value) override { s_.setParamInt(row, index, value); }
    void setParamFloat(int row, int index, float value) override { s_.setParamF(row, index, value); }
    void putSamples(float** in, int frames, int) override { s_.addInput(in, frames); }

    void make(float** bufs, int frames, int offset) override
    {
        // Runs once per pass, ahead of the loop, with the number of frames still missing from the
        // block. The figure is zero or negative when the stretcher already holds enough.
        s_.inputLimits(-1, frames - s_.outputAvailable(frames));
        const int a = makeUntilAvailable(
            unit_, frames, [&] { return s_.outputAvailable(frames); },
            [this](int missing) {
                // Input comes first: outputMake runs only when inputNeeded asks for nothing. Such
                // a step feeds nothing, so the guard sees its progress only if outputAvailable has
                // grown by the next round.
                const int n = s_.inputNeeded(missing);
                if (n < 1)
                    s_.outputMake(missing);
                return n;
            });
        const int n = std::min(a, frames);
        s_.outputPasteReplace(bufs, n, offset);
        clearMissing(bufs, unit_.channels, n, frames, offset);
    }

private:
    tempoMode& unit_;
    hougmb s_;
};

} // namespace

// The caller owns the returned adapter. The adapters built here keep a reference to the unit and
// feed themselves through it, so the unit must outlive them. Mode -1 falls to the default and
// gives null, which tempoMode::make avoids by leaving early for that mode.
tempoStretcher* newTempoStretcher(int mode, tempoMode& unit)
{
    switch (mode) {
    case 0:
        return newAUStretchMode(unit);
    case 1:
        return new hougmbMode(unit);
    case 2:
        return new hutdMode(unit);
    case 3:
        return newEwbMode(unit);
    case 4:
        return newDst2Mode(unit);
    case 5:
        return newDst4Mode(unit);
    case 6:
        return newVenyyt2Mode(unit);
    case 7:
        return newTdstre1Mode(unit);
    case 8:
        return newAccumulatoMode(unit);
    case 9:
        return newTdpeaksMode(unit);
    case 10:
        return newDoublestretchMode(unit);
    default:
        return nullptr;
    }
}
