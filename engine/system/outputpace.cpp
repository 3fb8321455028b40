/*
 * Counts the frames taken per window of at least 0.1 s of the caller's clock; while the last
 * finished window ran above four times real time, every block earns a pause.
 */
#include "system/outputpace.h"

#include <algorithm>

double OutputPace::pauseAfter(unsigned long frames, double rate, double now)
{
    if (rate <= 0)
        return 0.0;
    if (windowStart_ < 0 || now < windowStart_) {
        windowStart_ = now;
        windowFrames_ = 0.0;
    }
    windowFrames_ += double(frames);
    const double span = now - windowStart_;
    if (span >= kWindow) {
        unpaced_ = windowFrames_ > kUnpacedSpeed * rate * span;
        windowStart_ = now;
        windowFrames_ = 0.0;
    }
    return unpaced_ ? std::min(kLongestPause, kPausePerBlock * double(frames) / rate) : 0.0;
}
