/*
 * Passes a two-channel stream through a real-time Rubber Band stretcher held in a private backend.
 * A caller asks how many frames are wanted, feeds them, then retrieves what is available. The
 * constructor ends in the same reset that callers use, so a new unit and a reset one both begin
 * with start silence already fed.
 */
#include "platform/timepitch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <rubberband/RubberBandStretcher.h>

using RubberBand::RubberBandStretcher;

struct timePitchUnit::Backend {
    Backend(int sampleRate, int maxProcess, Engine engine)
        : stretcher(static_cast<size_t>(sampleRate), kChannels,
                    RubberBandStretcher::OptionProcessRealTime
                        | (engine == Engine::Finer ? RubberBandStretcher::OptionEngineFiner
                                                   : RubberBandStretcher::OptionEngineFaster)),
          silence(static_cast<size_t>(maxProcess), 0.0f)
    {
        stretcher.setMaxProcessSize(static_cast<size_t>(maxProcess));
    }

    RubberBandStretcher stretcher;
    // One block of zeros, maxProcess frames long, that serves as the input of both channels during
    // a reset.
    std::vector<float> silence;
};

timePitchUnit::timePitchUnit(int sampleRate, int maxProcess, Engine engine)
    : backend_(std::make_unique<Backend>(sampleRate, maxProcess, engine)), maxProcess_(maxProcess)
{
    reset();
}

timePitchUnit::~timePitchUnit() = default;

void timePitchUnit::setSpeed(double speed)
{
    // The ratio is output length over input length, so speed 2 gives 0.5; speed must be above 0.
    backend_->stretcher.setTimeRatio(1.0 / speed);
}

void timePitchUnit::setPitchCents(double cents)
{
    backend_->stretcher.setPitchScale(std::pow(2.0, cents / 1200.0));
}

void timePitchUnit::reset()
{
    RubberBandStretcher& s = backend_->stretcher;
    s.reset();
    // The library starts without a delay of its own and fades its first
    // output in; silence in front of the input gives it a clean start-up
    // delay instead, with the first input frame intact behind it.
    const float* zeros[kChannels] = {backend_->silence.data(), backend_->silence.data()};
    // The pad may exceed one block: 2500 frames with a maximum of 1024 go in as 1024, 1024 and
    // 452. maxProcess_ must be at least 1, or pad would never shrink.
    for (int pad = static_cast<int>(s.getPreferredStartPad()); pad > 0;) {
        const int n = std::min(pad, maxProcess_);
        s.process(zeros, static_cast<size_t>(n), false);
        pad -= n;
    }
}

int timePitchUnit::samplesRequired() const
{
    const int n = static_cast<int>(backend_->stretcher.getSamplesRequired());
    // The library may want 0 frames while output is waiting; the lower bound of 1 keeps a feeding
    // loop moving.
    return std::clamp(n, 1, maxProcess_);
}

void timePitchUnit::process(const float* const* in, int frames)
{
    backend_->stretcher.process(in, static_cast<size_t>(frames), false);
}

int timePitchUnit::available() const
{
    // The library can answer -1 for a finished stream, which becomes 0 frames here.
    return std::max(0, backend_->stretcher.available());
}

int timePitchUnit::retrieve(float* const* out, int frames)
{
    return static_cast<int>(backend_->stretcher.retrieve(out, static_cast<size_t>(frames)));
}

int timePitchUnit::startDelay() const
{
    return static_cast<int>(backend_->stretcher.getStartDelay());
}
