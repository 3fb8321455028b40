/*
 * Follows level with two running averages of the rectified mono mix, one short and one long, and
 * outputs the smoothed short one divided by the long one. Window lengths and slopes come from the
 * parameters through updateCoeffs, and reset fills the rings to match those lengths, so it has to
 * run after any window change.
 */
#include "tempo/ampenvelope.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"

ampenvelope::ampenvelope(int sampleRate, int channels)
    : sampleRate_(sampleRate), channels_(channels), shortRing_(zeroedFloats(kRing)), longRing_(zeroedFloats(kRing))
{
    updateCoeffs();
    reset();
}

ampenvelope::~ampenvelope()
{
    freethru(shortRing_);
    freethru(longRing_);
}

void ampenvelope::setParamF(int number, float value)
{
    if (number == 0 || number == 1) {
        params_[number] = value;
    } else if (number == 2 || number == 3) {
        if (value == params_[number])
            return;
        params_[number] = value;
        updateCoeffs();
        reset();
        return;
    }
    updateCoeffs();
}

void ampenvelope::updateCoeffs()
{
    const float rate = static_cast<float>(sampleRate_);
    // The squared parameter gives seconds: at 44100 Hz, 0.1 makes a short window of about 441
    // frames.
    shortWindow_ = std::max(4, std::min(kRing, static_cast<int>(rate * params_[2] * params_[2])));
    longWindow_ = std::max(4, std::min(kRing, static_cast<int>(rate * params_[3] * params_[3] * 10)));
    riseStep_ = 1 / std::max(16.0f, params_[0] * params_[0] * rate);
    fallStep_ = 1 / std::max(16.0f, params_[1] * params_[1] * rate);
}

void ampenvelope::reset()
{
    envelope_ = 0;
    firstFrame_ = true;
    // Positions wrap at the window length, so ring entries beyond it are never read and need no
    // clearing.
    std::memset(shortRing_, 0, sizeof(float) * static_cast<size_t>(shortWindow_));
    shortSum_ = 0;
    // A long average of 1 until the long ring has turned over.
    std::fill(longRing_, longRing_ + longWindow_, 1.0f);
    longSum_ = longWindow_;
    shortPos_ = longPos_ = 0;
}

void ampenvelope::process(float** in, float* out, int frames)
{
    for (int i = 0; i < frames; ++i) {
        const float x = channels_ == 2 ? (in[0][i] + in[1][i]) * 0.5f : in[0][i];
        const float d = std::fabs(x);
        // The sum is kept by swapping the oldest value for the newest, so it must always match the
        // ring's contents.
        shortSum_ += d - shortRing_[shortPos_];
        shortRing_[shortPos_] = d;
        shortPos_ = (shortPos_ + 1) % shortWindow_;
        longSum_ += d - longRing_[longPos_];
        longRing_[longPos_] = d;
        longPos_ = (longPos_ + 1) % longWindow_;

        // Rounding can leave a tiny negative sum in silence, hence the fabs.
        const double a = std::fabs(shortSum_) / shortWindow_;
        if (firstFrame_) {
            envelope_ = a;
            firstFrame_ = false;
        } else if (envelope_ < a) {
            envelope_ = std::min(a, envelope_ + riseStep_);
        } else {
            envelope_ = std::max(a, envelope_ - fallStep_);
        }
        // The floor of 0.01 limits the gain to 100 times the envelope when the long level is near
        // zero.
        out[i] = static_cast<float>(envelope_ / std::max(0.01, std::fabs(longSum_) / longWindow_));
    }
}
