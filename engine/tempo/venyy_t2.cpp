/*
 * Changes tempo by resynthesising sound from a history of spectra. Each input frame is windowed,
 * transformed and stored as one row of magnitudes and frequencies per channel in a ring; output
 * frames read that ring at fractional positions that advance by the tempo, rebuild phases and
 * overlap-add the result. Callers alternate between inputNeeded, input, outputAvailable and
 * output, and asking for the available output is what triggers the synthesis. Input arrives as one
 * full transform length after a reset and as single hops from then on. Positions are counted in
 * hops, so a change of hop calls for a reset.
 */
#include "tempo/venyy_t2.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "platform/realfft.h"

namespace {

constexpr float kTwoPi = 6.2831855f;

void zero(float* p, int n) { std::memset(p, 0, sizeof(float) * static_cast<size_t>(n)); }

} // namespace

// The buffers are made at their largest size once, so later length changes reuse them. They must
// exist before setfftlength, which fills the window and the bin tables, and setquality has to come
// after it because it scales with half.
venyyt2::venyyt2(int rate, int channelCount, int strideIn, int len, int hopIn)
    : channels(std::clamp(channelCount, 1, 2)), sampleRate(rate), stride(std::max(1, strideIn))
{
    spectrum = zeroedFloats(kMaxLen);
    frame = zeroedFloats(kMaxLen);
    window = zeroedFloats(kMaxLen);
    for (int ch = 0; ch < 2; ++ch) {
        inFrame[ch] = zeroedFloats(kMaxLen);
        outAccum[ch] = zeroedFloats(kMaxLen);
    }
    magRing = zeroedFloats(2 * kHistory * kRow);
    freqRing = zeroedFloats(2 * kHistory * kRow);
    outPhase = static_cast<double*>(mallocthru(sizeof(double) * 2 * kRow, 0));
    lastPhase = zeroedFloats(2 * kRow);
    imParts = zeroedFloats(kRow);
    mags = zeroedFloats(kRow);
    freqs = zeroedFloats(kRow);
    reOut = zeroedFloats(kRow);
    imOut = zeroedFloats(kRow);
    runOffset = zeroedFloats(2 * kBins);
    readPos = static_cast<double*>(mallocthru(sizeof(double) * 2 * kBins, 0));
    binFreq = zeroedFloats(kRow);
    expectedAdv = zeroedFloats(kRow);
    holdLen = zeroedFloats(kBins);
    setfftlength(len, hopIn);
    reset();
    settime(1.0f);
    setpitch(1.0f);
    setquality(0.0f);
    holdAmount = 0.0f;
}

venyyt2::~venyyt2()
{
    // Length 0 deletes the transform and returns before any table is touched.
    setfftlength(0, 0);
    freethru(spectrum);
    freethru(frame);
    freethru(window);
    for (int ch = 0; ch < 2; ++ch) {
        freethru(inFrame[ch]);
        freethru(outAccum[ch]);
    }
    freethru(magRing);
    freethru(freqRing);
    freethru(outPhase);
    freethru(lastPhase);
    freethru(imParts);
    freethru(mags);
    freethru(freqs);
    freethru(reOut);
    freethru(imOut);
    freethru(runOffset);
    freethru(readPos);
    freethru(binFreq);
    freethru(expectedAdv);
    freethru(holdLen);
}

void venyyt2::setfftlength(int len, int hopArg)
{
    len = std::clamp(len, 0, kMaxLen);
    int divider = 0;
    if (len != fftLen) {
        delete fft;
        fft = nullptr;
        // The old length and hop are read here, before they are overwritten, so that a new length
        // with hop -1 can keep the old overlap.
        if (hopArg == -1 && hop > 0)
            divider = fftLen / hop;
    }
    if (len == 0) {
        fftLen = 0;
        return;
    }
    // Only an overlap of 8 is carried over; any other case becomes 4. With an unchanged length the
    // divider is still 0 here, so a hop of -1 at 2048 points gives 512.
    if (divider != 8)
        divider = 4;
    // Only the engine's 2048-point length has a transform; the length is
    // changed outside the audio threads (at a mode switch), never by a pass.
    if (len != fftLen && len == kMaxLen)
        fft = new RealFFT(kMaxLen);
    fftLen = len;

    half = fftLen / 2;
    hop = std::clamp(hopArg == -1 ? fftLen / divider : hopArg, 1, fftLen);
    // Analysis magnitudes are doubled and every frame is windowed twice, so
    // the overlap-add of squared Hann windows (3/8 x fftLen / hop) is scaled
    // to unity: a steady sinusoid keeps its level.
    olaGain = static_cast<float>(hop) / (0.75f * static_cast<float>(fftLen));
    overlap = fftLen - hop;
    ratio = static_cast<int>(static_cast<float>(fftLen) / static_cast<float>(hop));
    invRatio = 1.0f / static_cast<float>(ratio);
    binHz = static_cast<float>(sampleRate) / static_cast<float>(fftLen);
    // The phase a bin's centre frequency gains in one hop, per bin number: a quarter turn for 2048
    // points and a hop of 512.
    hopAdvPerBin = kTwoPi * static_cast<float>(hop) / static_cast<float>(fftLen);
    for (int i = 0; i <= half; ++i) {
        binFreq[i] = static_cast<float>(i) * binHz;
        expectedAdv[i] = hopAdvPerBin * static_cast<float>(i);
        const double f = std::max(50.0, static_cast<double>(static_cast<float>(i * sampleRate) / static_cast<float>(fftLen)));
        // The run length is one period of the bin's frequency, measured in hops and stretched by
        // holdFactor. At 44100 Hz, hop 512 and factor 1, bin 0 counts as 50 Hz and gets about 1.72
        // hops, while bin 100 would get 0.04 and is raised to 0.1.
        holdLen[i] = static_cast<float>(std::max(sampleRate / f / hop * static_cast<double>(holdFactor), static_cast<double>(0.1f)));
    }
    // Dividing by fftLen rather than fftLen - 1 makes the window periodic, which the constant
    // overlap sum needs.
    for (int i = 0; i < fftLen; ++i)
        window[i] = static_cast<float>(0.5 - 0.5 * std::cos(static_cast<double>(kTwoPi * static_cast<float>(i) / static_cast<float>(fftLen))));
}

// Settings survive a reset. The input frames are not cleared because, with primed false, the next
// input overwrites their full transform length.
void venyyt2::reset()
{
    zero(frame, kMaxLen);
    zero(spectrum, kMaxLen);
    for (int i = 0; i < 2 * kRow; ++i)
        outPhase[i] = 0.0;
    zero(lastPhase, 2 * kRow);
    zero(runOffset, 2 * kBins);
    for (int i = 0; i < 2 * kBins; ++i)
        readPos[i] = 0.0;
    for (int ch = 0; ch < 2; ++ch)
        zero(outAccum[ch], kMaxLen);
    zero(magRing, 2 * kHistory * kRow);
    zero(freqRing, 2 * kHistory * kRow);
    outAvail = 0;
    primed = false;
    framesAnalysed = 0;
}

// With half at 1024, a q of 0 gives bin 1 as the highest one made, and a q of 1 gives 1025, which
// createOutput limits to half.
void venyyt2::setquality(float q) { topBin = static_cast<int>(static_cast<float>(half) * q + 1.0f); }

void venyyt2::setParamI(int index, int value)
{
    // Other values for index 0 leave the hop alone but still reset. The reset is needed after a
    // change because the stored rows and read positions are spaced by the old hop.
    if (index == 0) {
        if (value == 0)
            setfftlength(fftLen, fftLen / 4);
        else if (value == 1)
            setfftlength(fftLen, fftLen / 8);
    } else if (index == 1) {
        runsOn = value == 1;
    } else {
        return;
    }
    reset();
}

void venyyt2::setParamF(int index, float x)
{
    switch (index) {
    case 0:
        holdAmount = x;
        // The factor grows with the square of x: 0.5 with a range of 5 gives 2.25. Calling
        // setfftlength with the same length and hop keeps the transform and recomputes the run
        // lengths.
        holdFactor = static_cast<float>(1.0 + static_cast<double>(x) * x * holdRange);
        setfftlength(fftLen, hop);
        break;
    case 1:
        holdRange = 5.0f + 299.0f * x;
        // The stored amount is applied again because holdFactor depends on the range as well.
        setParamF(0, holdAmount);
        break;
    case 2: setquality(0.01f + 0.99f * x); break;
    case 3: dampA = x; break;
    case 4: dampB = x; break;
    case 5: dampScale = static_cast<float>(static_cast<double>(0.001f) + 0.1 * x); break;
    case 6: dampPower = 0.25f + 1.75f * x; break;
    default: break;
    }
}

int venyyt2::inputNeeded()
{
    // This check can itself build a hop, so input is requested only when the history is too short
    // for another one.
    if (outputAvailable() > 0)
        return 0;
    return primed ? hop : fftLen;
}

void venyyt2::input(float** bufs, int)
{
    if (fftLen == 0)
        return;
    // The slot wraps round the history, so a new frame replaces the oldest row.
    const int slot = static_cast<int>(framesAnalysed % kHistory);
    for (int ch = 0; ch < channels; ++ch) {
        float* in = inFrame[ch];
        const float* src = bufs[ch];
        // The first frame is read whole. Later ones add only the newest hop behind the kept
        // overlap: for 2048 points and a hop of 512, samples 1536 to 2047.
        if (!primed)
            for (int j = 0; j < fftLen; ++j)
                in[j] = src[j * stride];
        else
            for (int j = 0; j < hop; ++j)
                in[overlap + j] = src[j * stride];
        // The window goes on a copy, since the raw samples are needed again by the following
        // overlapping frames.
        for (int j = 0; j < fftLen; ++j)
            frame[j] = in[j] * window[j];
        if (fft)
            fft->do_fft(spectrum, frame);
        else
            zero(spectrum, fftLen);

        // Bins 0 and half are real; the others' imaginary parts follow the
        // real parts in the spectrum.
        imParts[0] = 0.0f;
        // For 2048 points this copies 1023 values starting at spectrum[1025].
        if (half > 1)
            std::memcpy(imParts + 1, spectrum + half + 1, sizeof(float) * static_cast<size_t>(half - 1));
        imParts[half] = 0.0f;
        const binmaths::Analysis a{spectrum, imParts, lastPhase + ch * kRow, expectedAdv, binFreq,
                                   static_cast<float>(ratio), binHz, row(magRing, ch, slot), row(freqRing, ch, slot)};
        binmaths::analyse(a, half + 1);
        // The frame slides by one hop, which leaves room at its end for the next input.
        std::memmove(in, in + hop, sizeof(float) * static_cast<size_t>(overlap));
    }
    // The count moves on only after the last channel, so the channels of a frame share one slot.
    ++framesAnalysed;
    primed = true;
}

int venyyt2::outputAvailable()
{
    if (outAvail == 0)
        createOutput();
    return outAvail;
}

// Interpolates bin j between the two rows around position x. At 12.25 the result is 0.75 of frame
// 12 plus 0.25 of frame 13, each looked up modulo the history length.
float venyyt2::mu(const float* ring, int j, double x)
{
    const int64_t i = static_cast<int64_t>(x);
    const float f = static_cast<float>(x - static_cast<double>(i));
    return ring[i % kHistory * kRow + j] * (1.0f - f) + ring[(i + 1) % kHistory * kRow + j] * f;
}

// Rows older than kHistory frames have been overwritten, so a position that has fallen behind is
// moved up to the oldest row still stored.
double venyyt2::held(double p) const
{
    return std::max(p, static_cast<double>(framesAnalysed - kHistory));
}

// Moving the count and the positions together keeps their distance. Since slots are taken modulo
// kHistory, stored rows stay matched to their positions only when frames is a multiple of
// kHistory.
void venyyt2::skipFrames(int64_t frames)
{
    framesAnalysed += frames;
    for (int i = 0; i < 2 * kBins; ++i)
        readPos[i] += static_cast<double>(frames);
}

void venyyt2::createOutput()
{
    if (outAvail != 0 || fftLen == 0)
        return;
    const double frames = static_cast<double>(framesAnalysed);
    // Output waits until each bin has ten frames ahead of it. After a reset, with 2048 points and
    // a hop of 512, that takes 2048 + 9 x 512 = 6656 input frames. Checking the first channel is
    // enough because the positions of both channels move alike.
    for (int j = 0; j <= half; ++j)
        if (readPos[j] + runOffset[j] + 10.0 > frames)
            return;

    // With dampA and dampB both 0 the factor is 1; with both at 1 it is 1 - dampScale.
    const float damp = static_cast<float>(
        1.0 - std::pow(0.5 * dampA + 0.5 * dampB, static_cast<double>(dampPower)) * dampScale);
    for (int ch = 0; ch < channels; ++ch) {
        zero(spectrum, fftLen);
        double* pos = readPos + ch * kBins;
        float* run = runOffset + ch * kBins;
        const float* magHistory = row(magRing, ch, 0);
        const float* freqHistory = row(freqRing, ch, 0);
        const int made = std::max(0, std::min(topBin, half) + 1);
        if (!runsOn) {
            // Without runs every bin has the same read position (they start
            // together at a reset and all move by the tempo): whole rows are
            // read between the two frames around it.
            const double p = held(pos[0]);
            const int64_t i = static_cast<int64_t>(p);
            const float f = static_cast<float>(p - static_cast<double>(i));
            const int a = static_cast<int>(i % kHistory), b = static_cast<int>((i + 1) % kHistory);
            binmaths::blend(row(magRing, ch, a), row(magRing, ch, b), f, mags, made);
            binmaths::blend(row(freqRing, ch, a), row(freqRing, ch, b), f, freqs, made);
            // The tempo is the number of input hops passed per output hop: at 1.25, four output
            // hops use up five input frames.
            for (int j = 0; j <= half; ++j)
                pos[j] += tempo;
        } else {
            for (int j = 0; j <= half; ++j) {
                // Bins above topBin are not read, but their positions still move, so they are in
                // step if setquality raises the limit without a reset.
                const bool wanted = j <= topBin;
                float m = 0.0f, f = 0.0f;
                // Inside a run the bin reads consecutive frames at their original speed, and the
                // tempo is made up by a jump at the end. With a run length of 4 and a tempo of 1.5
                // it reads frames 0, 1, 2, 3 and then 6, 7, 8, 9.
                if (holdLen[j] >= run[j] + 1.0f) {
                    if (wanted) {
                        const double p = held(pos[j] + run[j]);
                        m = mu(magHistory, j, p);
                        f = mu(freqHistory, j, p);
                    }
                    run[j] += 1.0f;
                    if (run[j] >= holdLen[j]) {
                        run[j] -= holdLen[j];
                        pos[j] += static_cast<double>(holdLen[j] * tempo);
                    }
                } else {
                    // The run ends within this output hop, so the hop is split and its parts are
                    // averaged by weight. With a run length of 2.5 and run at 2, half comes from
                    // the end of the old run and half from the start of the next.
                    float w = holdLen[j] - std::trunc(holdLen[j]);
                    if (w == 0.0f)
                        w = 1.0f;
                    float s = 0.0f;
                    while (s < 1.0f) {
                        // The last part is shortened so that the weights add up to 1.
                        if (s + w > 1.0f)
                            w = 1.0f - s;
                        if (wanted) {
                            const double p = held(pos[j] + run[j]);
                            m += mu(magHistory, j, p) * w;
                            f += mu(freqHistory, j, p) * w;
                        }
                        run[j] += w;
                        s += w;
                        if (run[j] >= holdLen[j]) {
                            run[j] -= holdLen[j];
                            pos[j] += static_cast<double>(holdLen[j] * tempo);
                        }
                    }
                }
                mags[j] = m;
                freqs[j] = f;
            }
        }
        // The bins up to topBin advance their phases and make the spectrum;
        // undamped, a phase only matters modulo a turn: kept within one, it
        // stays exact however long the track plays.
        const binmaths::Synthesis syn{mags, freqs, outPhase + ch * kRow, binFreq, expectedAdv,
                                      binHz, invRatio, damp, reOut, imOut};
        binmaths::synthesise(syn, made);
        // The spectrum was zeroed above, so the bins beyond made stay silent.
        std::memcpy(spectrum, reOut, sizeof(float) * static_cast<size_t>(made));
        // The count stops short of bin half, which has no imaginary slot: with made at 1025 and
        // half at 1024 it copies 1023 values.
        if (made > 1)
            std::memcpy(spectrum + half + 1, imOut + 1, sizeof(float) * static_cast<size_t>(std::min(made, half) - 1));
        if (fft) {
            fft->do_ifft(spectrum, frame);
            fft->rescale(frame);
        } else {
            zero(frame, fftLen);
        }
        float* acc = outAccum[ch];
        // At a hop of 512 the four overlapping squared windows add up to 1.5, the doubled
        // magnitudes make that 3, and olaGain is one third.
        for (int i = 0; i < fftLen; ++i)
            acc[i] += frame[i] * window[i] * olaGain;
    }
    // Only the first hop of the accumulator is finished, because later frames still add to the
    // rest.
    outAvail = hop;
}

int venyyt2::output(float** bufs, int n, int index)
{
    // A request beyond the finished samples is cut down, and the return value tells the caller how
    // many were written.
    n = std::clamp(n, 0, outAvail);
    for (int ch = 0; ch < channels; ++ch) {
        float* acc = outAccum[ch];
        float* dst = bufs[ch];
        for (int j = 0; j < n; ++j)
            dst[(index + j) * stride] = acc[j];
        // Taken samples are shifted out and zeros move in at the end. Once the whole hop is gone,
        // the next frame added from index 0 lies exactly one hop later.
        std::memmove(acc, acc + n, sizeof(float) * static_cast<size_t>(kMaxLen - n));
        zero(acc + kMaxLen - n, n);
    }
    outAvail -= n;
    return n;
}

void venyyt2::inputs(float* interleaved, int n)
{
    float* bufs[2] = {interleaved, interleaved + 1};
    // The stride stays at 2 after this call, so later calls to input and output on this object
    // also treat their buffers as interleaved.
    stride = 2;
    input(bufs, n);
}

int venyyt2::outputs(float* interleaved, int n)
{
    float* bufs[2] = {interleaved, interleaved + 1};
    stride = 2;
    return output(bufs, n, 0);
}

// Input frames read beyond the audio being output: the history between the
// read position and the newest frame (in hops, with its fraction), the part
// of the sliding input frame beyond the newest hop, and the shift of the
// frame centres, since a frame read at position r (input centred at
// r x hop + fftLen / 2) is laid out at the output hop that reaches r at the
// frame's start.
int venyyt2::getLatency() const
{
    if (!primed)
        return 0;
    // With 2048 points, a hop of 512 and tempo 1, the first output hop is made after 6656 input
    // frames and leaves nine frames of history: 9 x 512 + 1536 = 6144 frames of latency.
    const double behind = std::max(0.0, static_cast<double>(framesAnalysed) - readPos[0]);
    // This term is zero at tempo 1, adds 512 frames at tempo 1.5 for a half of 1024, and is
    // negative at slower tempos, which is why the sum is kept from going below 0.
    const double centres = (tempo - 1.0) * half;
    return std::max(0, static_cast<int>(hop * behind + overlap + centres));
}
