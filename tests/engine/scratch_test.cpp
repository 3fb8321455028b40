/*
 * Renders test signals through an eightWeight and through whole effects, and prints measurements
 * for a person to read; nothing here asserts. Driver feeds an eightWeight directly from a function
 * of the frame index, and the first three tests measure frequency, click timing and tone levels of
 * its output. The others put an effect of type 15 or 17 in a chain, where runSweep and maxStep
 * look for jumps between neighbouring samples while one parameter moves. EWB_init comes first in
 * each test.
 */
#include <cmath>
#include <cstdio>
#include <vector>
#include <functional>
#include <gtest/gtest.h>
#include "eightweight.h"
#include "shifts.h"
#include "ewsplit.h"
#include "test_signals.h"
#include "vorta.h"

// Zero-crossing frequency estimate over x[from..to).
double freqOf(const std::vector<float>& x, int from, int to, double rate)
{
    // count holds the intervals between crossings, not the crossings: crossings at 10, 20 and 30
    // give 2 over a span of 20, or 0.1 cycles a frame.
    double first = -1, last = -1; int count = 0;
    for (int i = from + 1; i < to; ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            // Linear interpolation places the crossing between the samples: -0.1 then 0.3 gives i
            // - 1 + 0.25. The divisor can't be zero, since the first sample is below zero and the
            // second is not.
            double t = (i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0) first = t; else ++count;
            last = t;
        }
    }
    return count > 0 ? count * rate / (last - first) : 0;
}

struct Driver {
    eightWeight w;
    std::function<float(long)> src;
    long readPos = 0;
    std::vector<float> inL, inR;
    Driver(int rate, std::function<float(long)> s) : w(rate, 2, 4), src(s), inL(512), inR(512) {
        w.setupT();
        w.reset(0);
        w.checkGlobalPreferences();
        int ints[3] = {2, 0, 0};
        float fl[13] = {0.42f, 0.27f, 0.27f, 0.35f, 0, 0, 0.62f, 0.4f, 0.62f, 0.4f, 0, 0.11f, 0.47f};
        for (int i = 0; i < 3; ++i) { w.checkGlobalPreferences(); w.setParamTI(0, i, ints[i], 0); }
        for (int i = 0; i < 13; ++i) w.setParamTF(i, fl[i], 0);
    }
    // Fills F frames of each channel, feeding 512 input frames at a time when no output is
    // available or the last request came back empty. The guard ends the loop after 10000 rounds
    // even if fewer than F frames came out.
    void pass(float** out, int F) {
        w.toss();
        int done = 0; bool starved = false;
        int guard = 0;
        while (done < F && guard++ < 10000) {
            int want = F - done;
            int a = w.outputAvailable(want);
            if (a == 0 || starved) {
                starved = false;
                for (int i = 0; i < 512; ++i) { inL[i] = inR[i] = src(readPos + i); }
                readPos += 512;
                float* in[2] = {inL.data(), inR.data()};
                w.putSamples(in, 512, want);
            }
            int a2 = w.outputAvailable(want);
            if (a2 < 1) continue;
            int c = std::min(a2, F - done);
            int got = w.getSamples(out, done, c, a2);
            if (got == -1) continue;
            // If outputAvailable reports frames but getSamples returns 0, this makes the next
            // round feed input; otherwise the loop could ask in vain until the guard ended it.
            if (got == 0) starved = true;
            done += got;
        }
    }
};

TEST(Scratch, Tempo)
{
    EWB_init();
    for (float tempo : {0.8f, 1.0f, 1.25f}) for (float semis : {0.f, 7.f, -7.f}) {
        Driver d(44100, [](long i) { return 0.5f * (float)std::sin(2 * M_PI * 1000.0 * i / 44100); });
        d.w.setTime(tempo);
        // The base is about the twelfth root of two, so +7 gives a factor near 1.498 and -7 one
        // near 0.667.
        d.w.setPitch((float)std::pow(1.0594630241394043, semis));
        const int F = 512, passes = 300;
        std::vector<float> L(F * passes), R(F * passes);
        for (int p = 0; p < passes; ++p) {
            float* out[2] = {L.data() + p * F, R.data() + p * F};
            d.pass(out, F);
        }
        double rms = 0; int n0 = F * passes / 2;
        for (int i = n0; i < F * passes; ++i) rms += L[i] * L[i];
        rms = std::sqrt(rms / (F * passes - n0));
        printf("tempo %.2f semis %+.0f freq %.1f rms %.3f consumed/produced %.4f lat %d\n", tempo, semis, freqOf(L, n0, F * passes, 44100), rms,
               (double)d.readPos / (F * passes), d.w.getLatency());
    }
}

std::vector<int> onsets(const std::vector<float>& x, float thr, int gap)
{
    // Starting at -gap lets a loud first sample count. The gap runs from the last reported onset,
    // so a sound longer than gap is reported again.
    std::vector<int> o; int last = -gap;
    for (int i = 0; i < (int)x.size(); ++i) if (std::fabs(x[i]) > thr && i - last >= gap) { o.push_back(i); last = i; }
    return o;
}

TEST(Scratch, Clicks)
{
    EWB_init();
    for (float tempo : {0.8f, 1.25f}) {
        // A 64-frame burst with a falling envelope every 22050 frames, or half a second of input.
        Driver d(44100, [](long i) { long k = i % 22050; return k < 64 ? 0.8f * (float)std::sin(2 * M_PI * 2000.0 * k / 44100) * (1 - k / 64.f) : 0.f; });
        d.w.setTime(tempo);
        const int F = 512, passes = 400;
        std::vector<float> L(F * passes), R(F * passes);
        std::vector<long> readAt(passes); std::vector<int> latAt(passes);
        for (int p = 0; p < passes; ++p) { float* out[2] = {L.data() + p * F, R.data() + p * F}; d.pass(out, F); readAt[p] = d.readPos; latAt[p] = d.w.getLatency(); }
        auto o = onsets(L, 0.2f, 8000);
        // Estimates the delay of each click. readNow steps back from the end of the pass to frame
        // k at the tempo: k = 18000 at 1.25 lies in pass 35, 432 frames before its end, so 540
        // input frames come off. click is the nearest source click, here round(1.02) = 1, at
        // 22050; this picks the right one only while the output is less than a quarter second of
        // input off.
        for (int k : o) { int p = k / F; double readNow = readAt[p] - ((p + 1) * F - k) * tempo; long click = (long)std::round((k / 44100.0 * tempo) / 0.5) * 22050; printf("[d %.0f lat %d] ", readNow - click, latAt[p]); }
        printf("tempo %.2f clicks:", tempo);
        for (size_t k = 1; k < o.size(); ++k) printf(" %.1f", (o[k] - o[k-1]) / 44.1);
        printf(" first %d lat %d commit %d/%d ", o.empty()?-1:o[0], d.w.getLatency(), d.w.bands[0]->grainCommit, d.w.bands[3]->grainCommit);
        printf("  expected %.1f ms  peak %.2f\n", 500 / tempo, [&]{float m=0; for(float v:L) m=std::max(m,std::fabs(v)); return m;}());
    }
}

TEST(Scratch, Chord)
{
    EWB_init();
    for (float tempo : {0.8f, 1.25f}) {
        // Two tones of amplitude 0.25 have an RMS of 0.25 together, the figure printed as the
        // input's.
        Driver d(44100, [](long i) { return 0.25f * (float)(std::sin(2 * M_PI * 440.0 * i / 44100) + std::sin(2 * M_PI * 554.37 * i / 44100)); });
        d.w.setTime(tempo);
        const int F = 512, passes = 300;
        std::vector<float> L(F * passes), R(F * passes);
        for (int p = 0; p < passes; ++p) { float* out[2] = {L.data() + p * F, R.data() + p * F}; d.pass(out, F); }
        int n0 = F * passes / 2; double rms = 0;
        for (int i = n0; i < F * passes; ++i) rms += L[i] * L[i];
        rms = std::sqrt(rms / (F * passes - n0));
        // DFT magnitude at the two tones and nearby.
        auto mag = [&](double f) { double re = 0, im = 0; for (int i = n0; i < F * passes; ++i) { re += L[i] * std::cos(2*M_PI*f*i/44100); im += L[i]*std::sin(2*M_PI*f*i/44100);} return std::sqrt(re*re+im*im)/(F*passes-n0)*2; };
        // mag is scaled so that a steady tone reads as its amplitude; 500 and 450 show what falls
        // beside the two tones.
        printf("tempo %.2f rms %.3f (in 0.25) 440:%.3f 554:%.3f 500:%.3f 450:%.3f\n", tempo, rms, mag(440), mag(554.37), mag(500), mag(450));
    }
}

#include "effect_fixture.h"
#include "zmcompress.h"
#include "eff.h"
#include "effchain.h"

static std::vector<float> base15() {
    std::vector<float> p(99, 0.0f);
    p[0] = 1; p[2] = 0.5; p[3] = 0.5; p[4] = 0.1f; p[5] = 0.1f; p[13] = 0.574f;
    for (int i = 29; i <= 36; ++i) p[i] = 0.5;
    for (int i = 37; i <= 44; ++i) p[i] = 0.5;
    for (int i = 75; i <= 82; ++i) p[i] = 0.25;
    return p;
}
static std::vector<float> base17() {
    std::vector<float> p(51, 0.0f);
    p[0] = 0.7f; p[1] = 0.3f; p[2] = 0.5f; p[3] = 0.01f; p[4] = 0.05f;
    for (int i = 5; i <= 11; ++i) p[i] = 0.3f;
    for (int i = 12; i <= 17; ++i) p[i] = 0.5f;
    for (int i = 18; i <= 22; ++i) p[i] = 0.3f;
    p[23] = 0.1f; p[24] = 0.2f;
    return p;
}

// Holds the start value for the first third of the blocks, ramps in the second and holds the end
// value in the last. With 1033 blocks the ramp runs from block 344 to 688, one small step per
// block.
static std::vector<float> runSweep(int type, const std::vector<float>& p, int index, float from, float to, int blocks)
{
    VortaEffect* e = CreateEffect(44100, type, false);
    for (size_t i = 0; i < p.size(); ++i) UpdateEffectfParam(e, (int)i, p[i]);
    UpdateEffectfParam(e, index, from);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    Block b(128);
    std::vector<float> out;
    long t = 0;
    for (int k = 0; k < blocks; ++k) {
        float v = k < blocks / 3 ? from : k > 2 * blocks / 3 ? to : from + (to - from) * (k - blocks / 3) / float(blocks / 3);
        UpdateEffectfParam(e, index, v);
        // t runs on across blocks, so the input has no seam; its own largest step is about 0.5 * 2
        // * pi * 110 / 44100 = 0.0078.
        for (int i = 0; i < 128; ++i, ++t) b.l[i] = b.r[i] = 0.5f * (float)std::sin(2 * M_PI * 110 * t / 44100.0);
        doEffCont(chainOf(chain), b.ch(), nullptr, 128);
        out.insert(out.end(), b.l.begin(), b.l.end());
    }
    DestroyEffect(e);
    effChain_del(chain);
    return out;
}

// A NaN step is dropped, since std::max keeps m when the comparison fails; Sweeps therefore checks
// for finite values itself.
static float maxStep(const std::vector<float>& x, size_t from) { float m = 0; for (size_t i = from + 1; i < x.size(); ++i) m = std::max(m, std::fabs(x[i] - x[i-1])); return m; }

TEST(Scratch, Sweeps)
{
    EWB_init();
    for (int type : {15, 17}) {
        auto p = type == 15 ? base15() : base17();
        int n = type == 15 ? 99 : 51;
        const int blocks = 3 * 44100 / 128;
        auto stat = runSweep(type, p, 0, p[0], p[0], blocks);
        printf("type %d static step %.4f\n", type, maxStep(stat, 44100));
        for (int i = 0; i < n; ++i) {
            auto y = runSweep(type, p, i, 0.2f, 0.8f, blocks);
            float s = maxStep(y, 44100);
            float a = maxStep(runSweep(type, p, i, 0.2f, 0.2f, blocks), 44100);
            float b = maxStep(runSweep(type, p, i, 0.8f, 0.8f, blocks), 44100);
            bool fin = true; for (float v : y) fin &= std::isfinite(v);
            // Some values give larger steps even when held still, so a sweep is listed only if it
            // exceeds the larger of the two static ends by half.
            if (s > 1.5f * std::max(a, b) || !fin) printf("  param %d step %.4f static %.4f %.4f finite %d\n", i, s, a, b, fin);
        }
    }
}
TEST(Scratch, Where)
{
    EWB_init();
    for (int idx : {10, 6}) {
    auto p = base15();
    const int blocks = 3 * 44100 / 128;
    auto y = runSweep(15, p, idx, 0.2f, 0.8f, blocks);
    std::vector<std::pair<float,int>> st;
    for (size_t i = 44101; i < y.size(); ++i) st.push_back({std::fabs(y[i]-y[i-1]), (int)i});
    std::sort(st.rbegin(), st.rend());
    printf("param %d:", idx);
    // The remainder is the place within the block; parameters change at block starts, so values
    // near 0 point to the update.
    for (int k = 0; k < 8; ++k) printf(" %.3f@%d(%d)", st[k].first, st[k].second, st[k].second % 128);
    printf("\n");
    }
}
TEST(Scratch, Comp)
{
    EWB_init();
    auto p = base15();
    VortaEffect* e = CreateEffect(44100, 15, false);
    for (size_t i = 0; i < p.size(); ++i) UpdateEffectfParam(e, (int)i, p[i]);
    UpdateEffectfParam(e, 45, 0.2f);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    eightWeight* w = (eightWeight*)eff_getptr(e, 0);
    Block b(128);
    auto show = [&](const char* s) { printf("%s:", s); for (int i = 0; i < 3; ++i) printf(" [amt %.2f td %d lac %d gain %.3f dist %.2f]", w->bands[i]->compAmount, w->bands[i]->compressor ? w->bands[i]->compressor->totalDelay : -1, w->bands[i]->lookaheadComp, w->bands[i]->effGain, w->bands[i]->distAmount); printf(" fader %.2f\n", w->fader.target); };
    for (int k = 0; k < 400; ++k) { doEffCont(chainOf(chain), b.ch(), nullptr, 128); if (k == 398) show("before"); }
    UpdateEffectfParam(e, 45, 0.21f);
    doEffCont(chainOf(chain), b.ch(), nullptr, 128);
    show("after");
}
TEST(Scratch, Upd)
{
    EWB_init();
    for (int what = 0; what < 4; ++what) {
    auto p = base15();
    VortaEffect* e = CreateEffect(44100, 15, false);
    for (size_t i = 0; i < p.size(); ++i) UpdateEffectfParam(e, (int)i, p[i]);
    UpdateEffectfParam(e, 45, 0.2f);
    switchOnNow(e);
    VortaEffChain* chain = chainWith({e});
    eightWeight* w = (eightWeight*)eff_getptr(e, 0);
    Block b(128); long t = 0; std::vector<float> out;
    for (int k = 0; k < 700; ++k) {
        // Parameters stay fixed and one of four update calls is made by hand, to see which of them
        // alone causes a step. Block 345 starts at frame 44160, just after the 44100 from which
        // maxStep measures.
        if (k == 345) { if (what == 0) w->updateresetset(1); if (what == 1) w->updateCoeffs(); if (what == 2) w->compressLookaheadSync(); if (what == 3) w->bands[0]->compressionParamsUpdated(); }
        for (int i = 0; i < 128; ++i, ++t) b.l[i] = b.r[i] = 0.5f * (float)std::sin(2 * M_PI * 110 * t / 44100.0);
        doEffCont(chainOf(chain), b.ch(), nullptr, 128);
        out.insert(out.end(), b.l.begin(), b.l.end());
    }
    printf("what %d step %.4f\n", what, maxStep(out, 44100));
    DestroyEffect(e); effChain_del(chain);
    }
}
TEST(Scratch, Sweeps2)
{
    EWB_init();
    for (int type : {15, 17}) {
        auto p = type == 15 ? base15() : base17();
        const int blocks = 3 * 44100 / 128;
        std::vector<int> idx; for (int i = 0; i < (type == 15 ? 99 : 51); ++i) idx.push_back(i);
        for (int i : idx) {
            auto y = runSweep(type, p, i, 0.2f, 0.8f, blocks);
            float s = maxStep(y, 44100);
            float ref = 0;
            // Unlike in Sweeps, the reference takes seven static values from 0.2 to 0.8, so a
            // setting between the ends that has larger steps isn't mistaken for a jump. The limit
            // of 0.81 lets 0.8 in despite rounding.
            for (float v = 0.2f; v <= 0.81f; v += 0.1f) ref = std::max(ref, maxStep(runSweep(type, p, i, v, v, blocks), 44100));
            if (s > 1.5f * ref) printf("type %d param %d step %.4f ref %.4f\n", type, i, s, ref);
        }
    }
}
