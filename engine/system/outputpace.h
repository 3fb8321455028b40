// A device that takes audio faster than it plays it (ALSA's null device, a
// sink that writes nowhere) never blocks the stream, so its callback runs
// block after block without a break. The callback holds the mixer's lock M
// for each block and lets it go only for the instant before the next one:
// a thread waiting for M (the interface's engine calls) keeps missing that
// instant, and can wait for seconds. OutputPace tells such a device from one
// that plays in real time by the frames it takes per second of the clock,
// and gives the callback a short pause after each block of such a device,
// in which the waiting thread takes M. A device that plays in real time
// never gets a pause.
#pragma once

class OutputPace {
public:
    // Seconds to pause after a block of `frames` at `rate` frames per second
    // that the device took at `now` (seconds of the engine's clock,
    // floatsec). A clock set back starts the window anew.
    double pauseAfter(unsigned long frames, double rate, double now);

    // The pause's bounds: a fixed time at most, and a small part of the
    // block's own length, so that such a device still runs well above real
    // time and is still told from one that does.
    static constexpr double kLongestPause = 0.0002;
    static constexpr double kPausePerBlock = 1.0 / 16;
    // A device that took more than this many times real time over the last
    // window of the clock does not play in real time.
    static constexpr double kUnpacedSpeed = 4.0;
    static constexpr double kWindow = 0.1;

private:
    double windowStart_ = -1.0;
    double windowFrames_ = 0.0;
    bool unpaced_ = false;
};
