// The document's mixer and play-mode settings: each setter stores its value
// and sends it to the engine composition under its numbered selector, so
// that a document without one keeps its values for the next.
#include "composition/complayer.h"

#include "model/bridge/amo.h"

void compLayer::playmode(std::int64_t keepRepeat, std::int64_t value)
{
    playmodev = value;
    // The engine knows "one part" and "continue"; looping through all parts
    // is "continue" with the engine's repeat mode 2 (see repeatMode).
    Cp_setInt(4, 0, 0, value == 2 ? 1 : value);
    if (keepRepeat == 0)
        repeatMode(repeatmodev);
}

void compLayer::repeatMode(std::int64_t value)
{
    repeatmodev = value;
    Cp_setInt(5, 0, 0, playmodev == 2 && value == 0 ? 2 : value);
}

void compLayer::RTMode(std::int64_t value)
{
    stopAllOnPartChange = 1 - value;
    Cp_setInt(10, 0, 0, value);
}

void compLayer::master(double value)
{
    masterv = value;
    Cp_setf(1, 0, 0, value * value);
}

void compLayer::Cross(double value)
{
    crossf = value;
    Cp_setf(0, 0, 0, value);
}

void compLayer::headphones(double value)
{
    headphonesf = value;
    Cp_setf(4, 0, 0, value);
}

void compLayer::limiter(std::int64_t value)
{
    limiterv = value;
    Cp_setInt(8, 0, 0, value);
}

void compLayer::isCueSet(std::int64_t value)
{
    isCuev = value;
    Cp_setInt(9, 0, 0, value);
}

double compLayer::levels() { return cp_compLayer_getf(3, 0, 0, 0); }

void compLayer::playpause()
{
    Cp_sub(0);
    videotimer();
}

void compLayer::stopAll() { Cp_sub(4); }

void compLayer::stopAllReset() { Cp_sub(5); }

double compLayer::srate() const { return double(amo::OutputSampleRate); }
