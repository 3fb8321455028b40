// Helpers of the composition tests: generated layer files, a composition
// built through the application's order of structure updates, and offline
// renders read back from the raw recording.
#pragma once

#include <string>
#include <vector>

#include "vorta.h"

struct compLayer;
struct clPart;
struct convs;

// A mono 16-bit file of `seconds` of a sine at hz and amplitude, with single
// full-scale samples at the given frames (markers the tests find again).
std::string markedToneFile(const std::string& name, double hz, double seconds, double amplitude,
                           const std::vector<int>& impulses = {}, int rate = 44100);
// Tone for `toneSeconds`, silence, tone again (the analyzer's fixture).
std::string toneGapToneFile(const std::string& name, double toneSeconds, double gapSeconds, int rate = 44100);

struct PartPlan {
    double seconds = 1;
    int plays = 1;
    double fadeIn = 0;   // seconds; the engine keeps at least 512 frames
    double fadeOut = 0;
    std::vector<std::string> layers;  // file paths
};

struct Recorded {
    int channels = 0;
    std::vector<std::vector<float>> data;  // per channel
    size_t frames() const { return data.empty() ? 0 : data[0].size(); }
};

class Composition {
public:
    explicit Composition(int channels = 2, int rate = 44100);
    ~Composition();
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    // Builds (or rebuilds) the parts and layers in the order the
    // application uses, then runs the memory pass so the layers get players.
    void build(const std::vector<PartPlan>& parts);
    clPart* half(int part, int which) const;
    // Renders in the given mode and hands the recording over; with
    // cancelAfterSeconds >= 0 the render is cancelled once it has stored
    // that many seconds, however fast the machine renders.
    Recorded render(int mode, int repeats = 1, double cancelAfterSeconds = -1);

    compLayer* comp;
    int rate;
    std::vector<convs*> readers;
    std::vector<clStreamInfo*> infos;
    float lastExpected = 0;  // progress type 1 before the render
    float lastProgress = 0;  // progress when the render had ended

private:
    void release();
};

// A chain holding one enabled effect of the type at 44100 Hz.
VortaEffChain* chainWith(int type, VortaEffect*& effect);
// Every frame of the recording behind the reader, as stored (not normalised).
Recorded rawRecording(convs* reader);
// Frames where |x| > threshold, first of each run.
std::vector<int> peaksAbove(const std::vector<float>& x, float threshold);
int threadCount();
// The process's mapped address space (VmSize) in KiB.
long mappedKiB();
