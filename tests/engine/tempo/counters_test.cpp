// The frame counters of the stretchers behind tempo modes 4 and 6 to 10 run
// for hours: started just below 2^31 (13.5 hours at 44.1 kHz), a stretcher
// passes it and makes what a fresh one makes, and reports the same latency.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stretch_fixture.h"
#include "tempo/accumulatojatikkaat.h"
#include "tempo/doublestretch.h"
#include "tempo/dstretch_t2.h"
#include "tempo/tdpeaks.h"
#include "tempo/tdstre1.h"
#include "tempo/venyy_t2.h"
#include "tempomode_params.h"

using namespace stretch;

namespace {

// A chord with clicks on it, served round and round.
class Source {
public:
    Source()
    {
        const Signal tones = chord(1000, 1500, 8), beats = clicks(120, 8);
        for (int i = 0; i < tones.frames(); ++i)
            x_.push_back(tones.ch[0][static_cast<size_t>(i)] + 0.5f * beats.ch[0][static_cast<size_t>(i)]);
    }
    // n frames from the frame `at` on, into both channels of the buffer.
    float** frames(int64_t at, int n)
    {
        for (auto& c : buffer_)
            c.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            buffer_[0][static_cast<size_t>(i)] = buffer_[1][static_cast<size_t>(i)] =
                x_[static_cast<size_t>((at + i) % static_cast<int64_t>(x_.size()))];
        pointers_[0] = buffer_[0].data();
        pointers_[1] = buffer_[1].data();
        return pointers_;
    }

private:
    std::vector<float> x_;
    std::vector<float> buffer_[2];
    float* pointers_[2] = {};
};

// One stretcher, driven as the tempo-mode unit drives its mode, in blocks of
// 512 output frames.
class Driven {
public:
    virtual ~Driven() = default;
    virtual void skip(int64_t frames) = 0;
    virtual int latency() = 0;
    // The next n output frames, or fewer when the stretcher stalls (the rest
    // stays silent).
    virtual void make(float** out, int n) = 0;

    std::vector<float> run(int frames)
    {
        std::vector<float> l(static_cast<size_t>(frames)), r(l.size());
        for (int done = 0; done < frames; done += 512) {
            float* out[2] = {l.data() + done, r.data() + done};
            make(out, std::min(512, frames - done));
        }
        return l;
    }

protected:
    // Steps one block may take; far more than any stretcher needs.
    static constexpr int kSteps = 10000;
    Source source_;
    int64_t fed_ = 0;
};

template <class S>
void setDefaults(S& s, int mode)
{
    const ModeParameters p = modeDefaults(mode);
    for (size_t i = 0; i < p.ints[0].size(); ++i)
        if constexpr (requires { s.setParamI(0, 0); })
            s.setParamI(static_cast<int>(i), p.ints[0][i]);
        else
            s.setParamInt(static_cast<int>(i), p.ints[0][i]);
    for (size_t i = 0; i < p.floats[0].size(); ++i)
        s.setParamF(static_cast<int>(i), p.floats[0][i]);
}

// Modes 4, 7 and 9: fed when they have nothing to hand out.
template <class S>
class BlockDriven final : public Driven {
public:
    BlockDriven(int mode, float tempo)
    {
        setDefaults(s_, mode);
        s_.setRate(tempo);
    }
    void skip(int64_t frames) override { s_.skipFrames(frames); }
    int latency() override { return s_.getlatency(); }
    void make(float** out, int n) override
    {
        for (int done = 0, steps = 0; done < n && steps < kSteps; ++steps) {
            if (s_.outputAvailable() == 0) {
                const int need = std::min(s_.getSamplesNeeded(), 40960);
                if (need > 0) {
                    s_.putSamples(source_.frames(fed_, need), need);
                    fed_ += need;
                }
            }
            const int a = std::min(s_.outputAvailable(), n - done);
            if (a > 0)
                done += s_.getSamples(out, nullptr, done, a);
        }
    }

private:
    S s_{kRate, 2, false};
};

// Modes 8 and 10: asked to make output until they hold a block.
template <class S>
class EffectDriven final : public Driven {
public:
    EffectDriven(int mode, float tempo)
    {
        setDefaults(s_, mode);
        s_.setTempo(tempo);
        s_.setBPM(120);
    }
    void skip(int64_t frames) override { s_.skipFrames(frames); }
    int latency() override { return s_.getLatency(); }
    void make(float** out, int n) override
    {
        for (int steps = 0; s_.outputAvailable() < n && steps < kSteps; ++steps) {
            const int need = std::min(s_.outputMake(), 40960);
            if (need > 0) {
                s_.addInput(source_.frames(fed_, need), need);
                fed_ += need;
            }
        }
        if (s_.outputAvailable() >= n)
            s_.outputPasteReplace(out, n, 0);
    }

private:
    S s_{kRate, 2};
};

// Mode 6, whose counter is in analysis frames: it skips as many of them as
// the frames make.
class VocoderDriven final : public Driven {
public:
    explicit VocoderDriven(float tempo)
    {
        setDefaults(s_, 6);
        s_.settime(tempo);
    }
    void skip(int64_t frames) override { s_.skipFrames(frames / 512); }
    int latency() override { return s_.getLatency(); }
    void make(float** out, int n) override
    {
        for (int done = 0, steps = 0; done < n && steps < kSteps; ++steps) {
            const int need = s_.inputNeeded();
            if (need > 0) {
                s_.input(source_.frames(fed_, need), need);
                fed_ += need;
                continue;
            }
            done += s_.output(out, std::min(s_.outputAvailable(), n - done), done);
        }
    }

private:
    venyyt2 s_{kRate, 2, 1, 2048, 512};
};

struct Case {
    const char* name;
    int mode;
    int ring;  // frames of the stretcher's rings
    std::unique_ptr<Driven> (*make)(float tempo);
};

const Case kCases[] = {
    {"Zembrio1", 4, dst2::kRing, [](float t) -> std::unique_ptr<Driven> { return std::make_unique<BlockDriven<dst2>>(4, t); }},
    {"Omitpo", 7, tdstre1::kRing, [](float t) -> std::unique_ptr<Driven> { return std::make_unique<BlockDriven<tdstre1>>(7, t); }},
    {"Peaker", 9, tdpeaks::kRing, [](float t) -> std::unique_ptr<Driven> { return std::make_unique<BlockDriven<tdpeaks>>(9, t); }},
    {"Accumulato", 8, 1146600, [](float t) -> std::unique_ptr<Driven> { return std::make_unique<EffectDriven<accumulato>>(8, t); }},
    {"Double Stretch", 10, doublestretch::kRing,
     [](float t) -> std::unique_ptr<Driven> { return std::make_unique<EffectDriven<doublestretch>>(10, t); }},
    {"Pvvppvvp2", 6, 512 * venyyt2::kHistory, [](float t) -> std::unique_ptr<Driven> { return std::make_unique<VocoderDriven>(t); }},
};

} // namespace

TEST(StretcherCounters, NearTwoToThe31TheyRunOnAsFreshOnes)
{
    constexpr int64_t kTop = int64_t{1} << 31;
    for (const Case& c : kCases) {
        // The counters start a whole number of rings on, at least 2 s below
        // 2^31, and run until the input counters (at tempo 0.8 the slower
        // ones) are 2 s past it.
        const int64_t near = (kTop - 2 * kRate) / c.ring * c.ring;
        const int frames = static_cast<int>(static_cast<double>(kTop - near) / 0.8) + 2 * kRate;
        for (float tempo : {0.8f, 1.25f}) {
            SCOPED_TRACE(std::string(c.name) + " (mode " + std::to_string(c.mode) + ") at " + std::to_string(tempo));
            const std::unique_ptr<Driven> fresh = c.make(tempo), late = c.make(tempo);
            late->skip(near);
            const std::vector<float> a = fresh->run(frames), b = late->run(frames);
            ASSERT_GT(rms(a, 0, frames), 0.01);
            size_t first = 0;
            while (first < a.size() && a[first] == b[first])
                ++first;
            EXPECT_EQ(first, a.size()) << "first frame that differs";
            EXPECT_EQ(late->latency(), fresh->latency());
        }
    }
}
