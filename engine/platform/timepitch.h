// The engine's time-pitch unit: changes speed and pitch of a two-channel
// planar stream in real time. It keeps the library behind it out of the
// engine's headers, so that another backend can take its place here.
//
// After a reset the unit starts with a clean start-up delay: its output
// carries the input delayed by startDelay() frames (silence before), so that
// a caller can find the delay by measuring it and drop it.
//
// Built outside the audio threads; process, retrieve, reset and the setters
// allocate nothing as long as no call passes more than maxProcess() frames.
// One object is used by one thread at a time.
#pragma once

#include <memory>

class timePitchUnit {
public:
    enum class Engine { Faster, Finer };
    static constexpr int kChannels = 2;

    timePitchUnit(int sampleRate, int maxProcess, Engine engine = Engine::Faster);
    ~timePitchUnit();
    timePitchUnit(const timePitchUnit&) = delete;
    timePitchUnit& operator=(const timePitchUnit&) = delete;

    // Input frames consumed per output frame.
    void setSpeed(double speed);
    // Pitch shift in cents.
    void setPitchCents(double cents);
    void reset();

    // Input frames the unit wants before more output appears (at most
    // maxProcess(), at least 1).
    int samplesRequired() const;
    int maxProcess() const { return maxProcess_; }
    void process(const float* const* in, int frames);
    int available() const;
    int retrieve(float* const* out, int frames);
    int startDelay() const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
    int maxProcess_;
};
