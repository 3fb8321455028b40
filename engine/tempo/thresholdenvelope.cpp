/*
 * Follows the loudness of a signal and turns sudden jumps into a control curve between 0 and 1.
 * Each frame updates two running means of the rectified input, a short and a long one, and their
 * comparison with each other and with a moving threshold decides whether the envelope climbs or
 * falls. The windows and slopes come from the parameters through updateCoeffs, and a change of
 * window must be followed by reset, since the sums and ring positions belong to the old size.
 */
#include "tempo/thresholdenvelope.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"

// The ring sizes rely on maxShort_ and maxLong_ being declared, and so initialised, before the
// rings. At 44100 Hz they are 4410 and 176400 frames.
thresholdenvelope::thresholdenvelope(int sampleRate, int channels)
    : maxShort_(static_cast<int>(0.1 * sampleRate)), maxLong_(4 * sampleRate), sampleRate_(sampleRate),
      channels_(channels), shortRing_(zeroedFloats(maxShort_)), longRing_(zeroedFloats(maxLong_)),
      params_{0.01f, 0.33f, 5120 / 44100.0f, 10240 / 44100.0f, 8192 / 44100.0f, 0.3125f, 0.125f, 0.2f, 0.45f}
{
    updateCoeffs();
    reset();
}

thresholdenvelope::~thresholdenvelope()
{
    freethru(shortRing_);
    freethru(longRing_);
}

void thresholdenvelope::setParamF(int number, float value)
{
    if (number == 0 || number == 1) {
        // An unchanged window value returns early, so repeating it does not restart the follower.
        if (value == params_[number])
            return;
        params_[number] = value;
        updateCoeffs();
        reset();
        return;
    }
    if (number >= 2 && number < kParams)
        params_[number] = value;
    updateCoeffs();
}

void thresholdenvelope::updateCoeffs()
{
    const float rate = static_cast<float>(sampleRate_);
    // At 44100 Hz the default 0.01 gives a short window of 44 frames, and 0.33 a long one of about
    // 58212. The upper bounds keep both inside their rings.
    shortWindow_ = std::max(4, std::min(maxShort_, static_cast<int>(rate * params_[0] / 10)));
    longWindow_ = std::max(4, std::min(maxLong_, static_cast<int>(rate * params_[1] * 4)));
    ratio_ = 4 * params_[5];
    riseLimit_ = params_[6] * rate * 2;
    fallLimit_ = params_[7] * rate * 2;
    // The slopes are steps per frame, and the floor of 16 keeps a full swing from taking fewer
    // than 16 frames. The default rise takes about 512 frames and the default fall about 1024.
    thresholdStep_ = 1 / std::max(16.0f, rate * params_[8] / 10);
    holdLength_ = static_cast<int>(static_cast<double>(params_[4]) / 2 * sampleRate_);
    riseStep_ = 1 / std::max(16.0f, rate * params_[2] / 10);
    fallStep_ = 1 / std::max(16.0f, rate * params_[3] / 10);
}

void thresholdenvelope::reset()
{
    shortNotFull_ = true;
    fadeIn_ = kFadeIn;
    envelope_ = 0;
    fallMarker_ = -1;
    attack_ = -1;
    fallCount_ = riseCount_ = holdCount_ = 0;
    threshold_ = 0;
    shortSum_ = 0;
    std::memset(shortRing_, 0, sizeof(float) * static_cast<size_t>(shortWindow_));
    shortPos_ = 0;
    longFull_ = false;
    longSum_ = 0;
    std::memset(longRing_, 0, sizeof(float) * static_cast<size_t>(longWindow_));
    longPos_ = 0;
}

void thresholdenvelope::process(float** in, float* out, int frames)
{
    for (int i = 0; i < frames; ++i) {
        const float x = channels_ == 2 ? std::fabs((in[0][i] + in[1][i]) * 0.5f) : std::fabs(in[0][i]);

        // Swapping the oldest sample for the new one keeps the sum current without adding up the
        // window again.
        shortSum_ += x - shortRing_[shortPos_];
        shortRing_[shortPos_] = x;
        if (++shortPos_ == shortWindow_) {
            shortPos_ = 0;
            shortNotFull_ = false;
        }
        const double s = shortSum_ / shortWindow_;

        longSum_ += x - longRing_[longPos_];
        longRing_[longPos_] = x;
        if (++longPos_ == longWindow_) {
            longPos_ = 0;
            longFull_ = true;
        }
        // Until the long window has filled once, the mean covers only the frames seen so far;
        // longPos_ is at least 1 here because it has just been advanced.
        const double l = longFull_ ? longSum_ / longWindow_ : longSum_ / longPos_;
        const bool quiet = l * ratio_ > s;

        // A rise, once begun, runs on through its hold whatever the level does. After the hold the
        // envelope stays up only while the level passes both tests. A fall that has begun must
        // reach zero (marker 1) before a new rise can start.
        if (fallMarker_ != 0 && (attack_ == 0 || (s > threshold_ && !quiet))) {
            if (attack_ == -1)
                attack_ = 0;
            envelope_ += riseStep_;
            if (envelope_ >= 1) {
                envelope_ = 1;
                if (++holdCount_ >= holdLength_)
                    attack_ = 1;
            }
            ++riseCount_;
            fallMarker_ = -1;
            fallCount_ = 0;
        } else if (attack_ != 0) {
            envelope_ -= fallStep_;
            if (fallMarker_ == -1)
                fallMarker_ = 0;
            if (envelope_ <= 0) {
                envelope_ = 0;
                fallMarker_ = 1;
            }
            ++fallCount_;
            attack_ = -1;
            riseCount_ = holdCount_ = 0;
        }

        // The threshold climbs when the envelope has been up for too long and sinks when it has
        // been down for too long, except in quiet frames. At 44100 Hz the defaults are about 15121
        // and 17640 frames.
        if (!quiet) {
            if (riseCount_ > riseLimit_ + holdLength_)
                threshold_ += thresholdStep_;
            else if (fallCount_ > fallLimit_)
                threshold_ -= thresholdStep_;
        }

        // Nothing comes out until the short mean covers a full window; the envelope is then faded
        // in over kFadeIn frames, starting from a factor of 0.
        if (shortNotFull_) {
            out[i] = 0;
        } else if (fadeIn_ > 0) {
            out[i] = static_cast<float>(envelope_ * (1 - static_cast<double>(fadeIn_) / kFadeIn));
            --fadeIn_;
        } else {
            out[i] = static_cast<float>(envelope_);
        }
    }
}

void thresholdenvelope::apply(float** values, const float* envelope, int frames) const
{
    for (int c = 0; c < channels_; ++c)
        for (int i = 0; i < frames; ++i)
            values[c][i] *= envelope[i];
}
