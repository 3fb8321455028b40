/*
 * Gives the composition tests their input files, a composition built from a plan, and the frames
 * of an offline render. A Composition owns the readers and stream infos it hands to the engine.
 * They must outlive each layer that refers to them, so they are released only after the layers
 * have been given new ones or the engine object is gone. Rendering runs in the engine while the
 * test polls it, and the finished recording is copied from its raw temporary file into per-channel
 * vectors.
 */
#include "composition_fixture.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "conv_support.h"
#include "deck_support.h"
#include "decode/conv.h"

namespace {

// HOME must be set. The name alone decides the path, so tests that need different content must use
// different names.
std::string homePath(const std::string& name)
{
    return std::string(std::getenv("HOME")) + "/" + name + ".wav";
}

} // namespace

std::string markedToneFile(const std::string& name, double hz, double seconds, double amplitude,
                           const std::vector<int>& impulses, int rate)
{
    const int frames = static_cast<int>(seconds * rate);
    std::vector<int16_t> pcm(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        pcm[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
    // The markers are written after the sine and replace its samples, so each is exactly full
    // scale whatever the tone's amplitude. Frames outside the file are ignored.
    for (int at : impulses)
        if (at >= 0 && at < frames)
            pcm[static_cast<size_t>(at)] = 32767;
    const std::string path = homePath(name);
    writeWav16(path, rate, 1, pcm);
    return path;
}

std::string toneGapToneFile(const std::string& name, double toneSeconds, double gapSeconds, int rate)
{
    const int tone = static_cast<int>(toneSeconds * rate);
    const int gap = static_cast<int>(gapSeconds * rate);
    std::vector<int16_t> pcm(static_cast<size_t>(2 * tone + gap), 0);
    // Both tones are written from the same i, so the second starts again at phase 0 and is a
    // sample-for-sample copy of the first. The gap is the zeros the buffer was created with.
    for (int i = 0; i < tone; ++i) {
        const auto v = static_cast<int16_t>(std::lround(0.5 * 32767 * std::sin(2 * M_PI * 440.0 * i / rate)));
        pcm[static_cast<size_t>(i)] = v;
        pcm[static_cast<size_t>(tone + gap + i)] = v;
    }
    const std::string path = homePath(name);
    writeWav16(path, rate, 1, pcm);
    return path;
}

Composition::Composition(int channels, int sampleRate) : comp(compLayer_new(channels, sampleRate)), rate(sampleRate)
{
    compLayer_setint(comp, 18, 0, 0, sampleRate);  // timeline rate
    compLayer_setf(comp, 0, 0, 0, 0.5f);            // crossfader: both sides at full gain
    compLayer_setf(comp, 1, 0, 0, 0.5f);            // master volume 1
    // The multiband limiter starts switched on; the tests measure levels.
    mbandlim_parami(static_cast<mbandlim*>(compLayer_getptr(comp, 2, 0, 0, 0)), 1, 0, 0);
}

Composition::~Composition()
{
    // The parts go first, then the composition, and only then the stream infos and readers their
    // layers referred to.
    compLayer_setint(comp, 0, 0, 0, 0);
    compLayer_delete(comp);
    release();
}

void Composition::release()
{
    // The infos go before the readers they were given as converters. Clearing both lists
    // afterwards lets build() and the destructor call this without deleting anything twice.
    for (clStreamInfo* info : infos)
        clStreamInfo_Delete(info);
    for (convs* reader : readers)
        conv_delete(reader);
    infos.clear();
    readers.clear();
}

// `which` must be 0 or 1: with 2 the same query returns the pair of halves, a clPartAB, and the
// cast would be wrong. A part beyond the count gives null.
clPart* Composition::half(int part, int which) const
{
    return static_cast<clPart*>(compLayer_getptr(comp, 0, part, which, 0));
}

void Composition::build(const std::vector<PartPlan>& parts)
{
    std::vector<std::vector<clStreamInfo*>> layerInfos;
    std::vector<clStreamInfo*> fresh;
    std::vector<convs*> freshReaders;
    // The new readers and infos are completed here, before the composition is locked, so decoding
    // the files does not hold up its other passes. Each layer entry gets its own reader, even when
    // a path appears twice.
    for (const PartPlan& p : parts) {
        layerInfos.emplace_back();
        for (const std::string& path : p.layers) {
            convs* reader = decodedReader(path);
            EXPECT_NE(reader, nullptr) << path;
            clStreamInfo* info = clStreamInfo_Create();
            clStreamInfo_SetConverter(info, reader);
            clStreamInfo_SetParam_Double(info, 16, 0);   // no BPM: tempo and rate as ratios
            clStreamInfo_SetParam_Double(info, 13, 0);   // start
            // The setting is not the gain itself: low values are sent times 3, so 0.25 becomes
            // 0.75 and 1/3 becomes 1.
            clStreamInfo_SetParam_Double(info, 6, 1.0 / 3);  // gain 1
            clStreamInfo_SetParam_Int(info, 5, 2);       // filters off
            clStreamInfo_SetParam_Int(info, 14, 2);      // the time-domain stretcher
            for (int band : {0, 1, 2, 32})
                clStreamInfo_SetParam_Double(info, band, 0.5);  // equaliser flat
            clStreamInfo_SetParam_Double(info, 8, 0.5);  // pan centre
            clStreamInfo_SetParam_Double(info, 9, -1);   // no silent gates
            clStreamInfo_SetParam_Double(info, 10, -1);
            layerInfos.back().push_back(info);
            fresh.push_back(info);
            freshReaders.push_back(reader);
        }
    }
    // The structure changes inside three nested guards: no player allocation, no output, and the
    // composition's lock. They are undone in the reverse order below.
    complayer_noallocation_for_memoryobjects(comp, 0, 1);
    compLayer_setNoOutputBusy(comp, 1);
    compLayer_mut(comp);
    compLayer_listBuffers(comp);
    compLayer_setint(comp, 0, 0, 0, static_cast<int>(parts.size()));
    for (size_t p = 0; p < parts.size(); ++p) {
        const PartPlan& plan = parts[p];
        compLayer_setint(comp, 3, static_cast<int>(p), 0, static_cast<int>(plan.layers.size()));
        // Both halves of a part get the same settings and share the same stream info for each
        // layer, which is why the infos are kept and freed once per layer and not once per half.
        for (int which = 0; which < 2; ++which) {
            clPart* h = half(static_cast<int>(p), which);
            // Fades are given as a fraction of this maximum. Setting it to 1 s first makes the
            // plan's seconds usable as they are: 0.05 gives 0.05 s, or 2205 frames at 44100 Hz.
            clPart_setf(h, 9, 0, 0, 1.0f);
            clPart_setf(h, 0, 0, 0, static_cast<float>(plan.fadeIn));
            clPart_setf(h, 1, 0, 0, static_cast<float>(plan.fadeOut));
            clPart_setf(h, 2, 0, 0, static_cast<float>(plan.seconds));
            // The part's gain is twice this value, so 0.5 is unity.
            clPart_setf(h, 3, 0, 0, 0.5f);
            clPart_setI(h, 0, 0, 0, plan.plays);
            for (size_t l = 0; l < plan.layers.size(); ++l) {
                // The slot is emptied before it gets its new info, so on a rebuild no layer is
                // left with an info that release() deletes further down.
                compLayer_setLayer(comp, static_cast<int>(p), static_cast<int>(l), which, nullptr);
                compLayer_setLayerStreamInfo(comp, static_cast<int>(p), static_cast<int>(l), which, nullptr);
                compLayer_setLayerStreamInfo(comp, static_cast<int>(p), static_cast<int>(l), which,
                                             layerInfos[p][l]);
            }
        }
    }
    compLayer_sub(comp, 3);
    compLayer_listBuffersPost(comp);
    compLayer_mutun(comp);
    compLayer_setNoOutputBusy(comp, 0);
    complayer_noallocation_for_memoryobjects(comp, 0, 0);
    // The old objects can go now that the layers hold the new ones. release() also clears the
    // member lists, so the fresh lists must be stored after it.
    release();
    infos = fresh;
    readers = freshReaders;
    // Must come after the allocation guard is lifted, since the memory pass moves no players while
    // it is set.
    compLayer_setint(comp, 50, 0, 0, 0);  // the memory pass hands out players
}

Recorded Composition::render(int mode, int repeats, double cancelAfterSeconds)
{
    compLayer_setint(comp, 6, 0, 0, repeats);
    compLayer_setint(comp, 7, 0, 0, -1);
    compLayer_setint(comp, 12, 0, 0, 0);
    // Asked before the start, so tests can compare the expected length with the progress read at
    // the end.
    lastExpected = clRender_Progress(comp, 1, -1, mode);
    const auto began = std::chrono::steady_clock::now();
    clRender_start(comp, mode);
    bool cancelled = false;
    while (compLayer_getint(comp, 3, 0, 0, 0) != 0) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        // Measured in seconds of stored audio, not elapsed time, so the point of cancelling does
        // not depend on the machine's speed.
        if (cancelAfterSeconds >= 0 && clRender_Progress(comp, 2, -1, -1) >= cancelAfterSeconds) {
            clRender_cancel(comp);
            cancelled = true;
            break;
        }
        // A render that hangs is reported and cancelled after 120 s. The loop then ends and the
        // normal finish below still runs.
        if (ms.count() > 120000) {
            ADD_FAILURE() << "the render does not end";
            clRender_cancel(comp);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    (void)cancelled;
    lastProgress = clRender_Progress(comp, 0, -1, -1);
    compLayer_sub(comp, 4);
    convs* reader = clRender_finish(comp);
    Recorded out;
    // Without a recording the result stays empty and its frames() is 0. Otherwise the reader
    // belongs to this method, which copies the data before deleting it.
    if (reader != nullptr) {
        out = rawRecording(reader);
        conv_delete(reader);
    }
    return out;
}

// The chain is changed only between the start and stop calls. The caller owns both the chain and
// the effect, and takes the chain down before destroying the effect.
VortaEffChain* chainWith(int type, VortaEffect*& effect)
{
    VortaEffChain* chain = effChain_new();
    effect = CreateEffect(44100, type, false);
    UpdateEffectChainStart(chain);
    UpdateEffectChainIndex(chain, 0, effect);
    UpdateEffectChainStop(chain);
    UpdateEffectEnabled(effect, true);
    return chain;
}

Recorded rawRecording(convs* reader)
{
    Recorded out;
    econv* file = reader->decodedFile;
    out.channels = file->channels;
    out.data.assign(static_cast<size_t>(out.channels), {});
    std::ifstream in(file->tempFileRef, std::ios::binary);
    in.seekg(kRecHeaderBytes);
    std::vector<float> frame(static_cast<size_t>(out.channels));
    const int stored = file->recStored;
    // Samples are interleaved floats after the header, so a stereo frame is 8 bytes. If the file
    // ends before the stored count is reached, the frames read so far are returned.
    for (int f = 0; f < stored; ++f) {
        if (!in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size() * sizeof(float))))
            break;
        for (int c = 0; c < out.channels; ++c)
            out.data[static_cast<size_t>(c)].push_back(frame[static_cast<size_t>(c)]);
    }
    return out;
}

std::vector<int> peaksAbove(const std::vector<float>& x, float threshold)
{
    std::vector<int> at;
    // A run counts once, at its first frame: 0.1, 0.9, 0.95, 0.2, 0.9 with threshold 0.5 gives 1
    // and 4. A sample equal to the threshold is not above it.
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i]) > threshold && (i == 0 || std::fabs(x[i - 1]) <= threshold))
            at.push_back(static_cast<int>(i));
    return at;
}

namespace {

// Reads one numeric line of Linux's process status. atol skips the blanks after the colon and
// stops before a unit such as kB. The result is -1 when the file or the field is not there.
long statusField(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

} // namespace

int threadCount()
{
    return static_cast<int>(statusField("Threads"));
}

long mappedKiB()
{
    return statusField("VmSize");
}
