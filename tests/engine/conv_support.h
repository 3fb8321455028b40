// Helpers of the decoding tests and benchmark: a stand-in for the sound
// system's conversion thread 0, generated fixtures and small measurements.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct SC;
struct convThread;
struct convs;

// Serves the wait slots (and a decode-ahead list when given) as conversion
// thread 0 of a sound system does, while it lives.
class ConversionThreadStandIn {
public:
    explicit ConversionThreadStandIn(convThread* list = nullptr);
    ~ConversionThreadStandIn();
    ConversionThreadStandIn(const ConversionThreadStandIn&) = delete;
    ConversionThreadStandIn& operator=(const ConversionThreadStandIn&) = delete;
    SC* system() const;

private:
    std::atomic<bool> running_{true};
    std::thread thread_;
};

// The folder of the generated fixtures (scripts/make-test-audio), made once
// per process; "long" makes the 5-minute files.
std::string fixtureFolder(const char* which = "");

void writeWav16(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples);
void writeWavFloat(const std::string& path, int rate, int channels, const std::vector<float>& samples);
// A mono click track: a short decaying 2 kHz burst on every beat.
std::vector<int16_t> clickTrack(double bpm, double seconds, int rate);
// Frequency of a sine from its zero crossings (interpolated).
double measurePitch(const float* x, int count, int rate);

// A reader through the application's order of calls (null when it failed).
convs* openReader(const std::string& name, int kind = 0, int mode = 2, int allowRam = 1, int noBands = 0,
                  bool bpm = false);
