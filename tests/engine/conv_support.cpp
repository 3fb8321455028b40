#include "conv_support.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "conv.h"
#include "vorta.h"

namespace {

// What the application sets up before it decodes: its name (the folder of
// the temporary files), the shared list and 200 MiB of RAM blocks.
class ConvEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setappname("Zembrio");
        conv_module_init();
        conv_initRamMode(200u << 20, 44100);
    }
    void TearDown() override
    {
        conv_module_clean(0, nullptr);
        conv_freeRamMode();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ConvEnvironment);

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
    thread_.join();
}

SC* ConversionThreadStandIn::system() const
{
    return reinterpret_cast<SC*>(&standInIdentity);
}

std::string fixtureFolder(const char* which)
{
    static std::string folders[2];
    const bool isLong = std::string(which) == "long";
    std::string& folder = folders[isLong ? 1 : 0];
    if (!folder.empty())
        return folder;
    // The test runner gives every process a HOME of its own, removed afterwards.
    const char* home = std::getenv("HOME");
    std::string pattern = std::string(home != nullptr && *home ? home : "/tmp") + "/audio-fixtures.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("no folder for the fixtures");
    std::string command = std::string(ZEMBRIO_SOURCE_DIR) + "/scripts/make-test-audio '" + name.data() + "' " + which;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("fixture generation failed: " + command);
    folder = name.data();
    return folder;
}

void writeWav16(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr)
        throw std::runtime_error("cannot write " + path);
    writeHeader(f, rate, channels, 1, 16, static_cast<uint32_t>(samples.size() * 2));
    fwrite(samples.data(), 2, samples.size(), f);
    fclose(f);
}

void writeWavFloat(const std::string& path, int rate, int channels, const std::vector<float>& samples)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr)
        throw std::runtime_error("cannot write " + path);
    writeHeader(f, rate, channels, 3, 32, static_cast<uint32_t>(samples.size() * 4));
    fwrite(samples.data(), 4, samples.size(), f);
    fclose(f);
}

std::vector<int16_t> clickTrack(double bpm, double seconds, int rate)
{
    std::vector<int16_t> out(static_cast<size_t>(seconds * rate));
    const double beat = 60.0 / bpm * rate;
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
    reader = conv_create_finish(reader, mode, 1);
    if (reader != nullptr && isNew)
        conv_create_add(reader);
    return reader;
}
