/*
 * Lets decoding tests run without a sound system. A background thread stands in for conversion
 * thread 0, a script fills temporary folders with audio files, and small helpers write WAV files,
 * make click tracks and measure pitch. openReader takes a file through parameters, creation,
 * finishing and adding, in that order. The fixture folders are process-wide: made on first
 * request, then reused, and deleted at exit.
 */
#include "conv_support.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "decode/conv.h"
#include "vorta.h"

namespace {

int standInIdentity = 0;

void put32(FILE* f, uint32_t v)
{
    fwrite(&v, 4, 1, f);
}

void put16(FILE* f, uint16_t v)
{
    fwrite(&v, 2, 1, f);
}

// The canonical 44-byte header.
void writeHeader(FILE* f, int rate, int channels, int format, int bits, uint32_t dataBytes)
{
    fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the data.
    put32(f, 36 + dataBytes);
    fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, static_cast<uint16_t>(format));
    put16(f, static_cast<uint16_t>(channels));
    put32(f, static_cast<uint32_t>(rate));
    put32(f, static_cast<uint32_t>(rate * channels * bits / 8));
    put16(f, static_cast<uint16_t>(channels * bits / 8));
    put16(f, static_cast<uint16_t>(bits));
    fwrite("data", 1, 4, f);
    put32(f, dataBytes);
}

} // namespace

ConversionThreadStandIn::ConversionThreadStandIn(convThread* list)
{
    conv_module_setsys(system());
    // Wait slots come first; the list gets a turn only when no slot had work. A negative result
    // from serve counts as idle, and an idle round sleeps 1 ms instead of spinning.
    thread_ = std::thread([this, list] {
        while (running_) {
            bool busy = conv_serveWaitSlots(system());
            if (!busy && list != nullptr)
                busy = list->serve(0) >= 0;
            if (!busy)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

ConversionThreadStandIn::~ConversionThreadStandIn()
{
    conv_module_setsys(nullptr);
    running_ = false;
    // The thread uses running_ and the list until it is joined, so the list must outlive this
    // object.
    thread_.join();
}

SC* ConversionThreadStandIn::system() const
{
    return reinterpret_cast<SC*>(&standInIdentity);
}

// Removes the fixture folders when the process ends.
struct FixtureFolders {
    std::string names[2];
    ~FixtureFolders()
    {
        for (const std::string& name : names)
            if (!name.empty())
                std::filesystem::remove_all(name);
    }
};

std::string fixtureFolder(const char* which)
{
    static FixtureFolders folders;
    const bool isLong = std::string(which) == "long";
    // Every name other than "long" shares slot 0, so the first such call decides what that folder
    // holds.
    std::string& folder = folders.names[isLong ? 1 : 0];
    if (!folder.empty())
        return folder;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp ? tmp : "/tmp") + "/zembrio-audio.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("no folder for the fixtures");
    // Stored before the script runs, so the folder is removed at exit even if generation throws.
    folder = name.data();
    std::string command = std::string(ZEMBRIO_SOURCE_DIR) + "/scripts/make-test-audio '" + folder + "' " + which;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("fixture generation failed: " + command);
    return folder;
}

// A WAV file with the canonical header: format 1 (integer) or 3 (float).
template <typename Sample>
void writeWav(const std::string& path, int rate, int channels, int format, const std::vector<Sample>& samples)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr)
        throw std::runtime_error("cannot write " + path);
    writeHeader(f, rate, channels, format, 8 * sizeof(Sample), static_cast<uint32_t>(samples.size() * sizeof(Sample)));
    fwrite(samples.data(), sizeof(Sample), samples.size(), f);
    fclose(f);
}

void writeWav16(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples)
{
    writeWav(path, rate, channels, 1, samples);
}

void writeWavFloat(const std::string& path, int rate, int channels, const std::vector<float>& samples)
{
    writeWav(path, rate, channels, 3, samples);
}

std::vector<int16_t> clickTrack(double bpm, double seconds, int rate)
{
    std::vector<int16_t> out(static_cast<size_t>(seconds * rate));
    const double beat = 60.0 / bpm * rate;
    // The position stays fractional and is rounded per beat, so errors don't add up: 128 bpm at
    // 44100 Hz is 20671.875 frames a beat.
    for (double at = 0; at < out.size(); at += beat) {
        const auto start = static_cast<size_t>(std::lround(at));
        for (size_t i = 0; i < static_cast<size_t>(0.03 * rate) && start + i < out.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            out[start + i] = static_cast<int16_t>(20000 * std::exp(-t * 150) * std::sin(2 * M_PI * 2000 * t));
        }
    }
    return out;
}

double measurePitch(const float* x, int count, int rate)
{
    double first = -1, last = -1;
    int crossings = 0;
    for (int i = 1; i < count; ++i)
        if (x[i - 1] < 0 && x[i] >= 0) {
            // Linear interpolation: samples -0.25 and 0.75 put the crossing 0.25 after i - 1. The
            // first crossing only sets the start, so the counter holds whole periods; fewer than
            // two crossings give 0.
            double at = (i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0)
                first = at;
            else
                ++crossings;
            last = at;
        }
    return crossings > 0 ? crossings / ((last - first) / rate) : 0.0;
}

convs* openReader(const std::string& name, int kind, int mode, int allowRam, int noBands, bool bpm)
{
    convs* reader = conv_createInstance();
    conv_setParamInt(reader, 0, allowRam);
    conv_setParamInt(reader, 1, noBands);
    int isNew = 0;
    conv_create(reader, name.c_str(), kind, 0, &isNew, nullptr);
    if (bpm)
        convs_bpmsettings(reader, true, 80, 160);
    // The finished reader replaces the created one and may be null. Only a reader that conv_create
    // marked as new is added.
    reader = conv_create_finish(reader, mode, 1);
    if (reader != nullptr && isNew)
        conv_create_add(reader);
    return reader;
}
