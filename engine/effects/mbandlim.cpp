/*
 * Cuts the stream into chunks, splits each into three bands, sends every band through chain,
 * compressor and second chain, and adds the results back into the caller's buffers. paramf and
 * parami store knob values, and updateCoeffs turns them into compressor and filter settings. A
 * crossover changed by paramf only becomes pending; process takes it over once all bands are faded
 * out, while setting applies it at once. New crossovers also trigger a delay measurement with a
 * test tone. The exported functions that change something do so under the owner's lock.
 */
#include "effects/mbandlim.h"

#include <algorithm>
#include <cmath>

#include "core/blockscale.h"
#include "core/zeroedblock.h"
#include "effects/effchain.h"
#include "effects/zmcompress.h"

namespace {

constexpr float kFadeStep = 0.0000625f;  // 16000 frames from 0 to 1

} // namespace

mbandlim::mbandlim(int rate, int channelCount)
    : sampleRate(rate),
      channels(channelCount == 2 ? 2 : 1),
      measureLength_(static_cast<int>(rate * 0.1)),
      testSignal_(zeroedFloats(measureLength_ + 66)),
      testResponse_(zeroedFloats(measureLength_ + 66))
{
    for (int b = 0; b < 3; ++b) {
        bandCompressor[b] = new zmcompress(rate, channels, 0);
        for (int c = 0; c < channels; ++c)
            bandBuffer[b][c] = zeroedFloats(kChunk);
    }
    // Needs the compressors made above, since the first alignment already writes their delays.
    updateEQ(0);
}

mbandlim::~mbandlim()
{
    for (int b = 0; b < 3; ++b) {
        delete bandCompressor[b];
        for (float* buffer : bandBuffer[b])
            freethru(buffer);
    }
    freethru(testSignal_);
    freethru(testResponse_);
}

// ---- Processing ----------------------------------------------------------------

void mbandlim::process(float** buffers, int frames)
{
    // Idle after a long silence; the first loud frame resumes at once.
    bool loud = false;
    // Looking at one frame in twelve is enough to find sound and keeps the idle check cheap.
    for (int j = 0; j < frames && !loud; j += 12)
        for (int c = 0; c < channels && !loud; ++c)
            loud = std::fabs(buffers[c][j]) > 0.004f;
    if (loud)
        silenceCount = 0;
    else
        silenceCount = std::min(silenceCount, kIdleAfter) + frames;  // saturates instead of overflowing
    // The buffers are left as they came, so the quiet input passes through unprocessed, and fades
    // and pending crossovers stand still. The count includes this block: with blocks of 512 frames
    // the 345th quiet one (176640) is the first to be skipped.
    if (silenceCount > kIdleAfter)
        return;

    for (int pos = 0; pos < frames; pos += kChunk) {
        const int n = std::min(kChunk, frames - pos);
        float* out[2] = {buffers[0] + pos, channels == 2 ? buffers[1] + pos : nullptr};

        if (channels == 2) {
            const float* const in[2] = {out[0], out[1]};
            EQSTATE::splitPair(splitEq[0], splitEq[1], in, bandBuffer[0], bandBuffer[1], bandBuffer[2], n);
        } else {
            splitEq[0].split(out[0], bandBuffer[0][0], bandBuffer[1][0], bandBuffer[2][0], n);
        }
        // The output is also the splitter's input, so it can be cleared only after the split; the
        // bands are then added to it.
        for (int c = 0; c < channels; ++c)
            std::fill(out[c], out[c] + n, 0.0f);

        const bool anySolo = solo[0] || solo[1] || solo[2];
        // A band still below full level keeps the slower fading path in use after the last solo
        // ends, until all three are back at 1.
        bool fading = anySolo;
        for (int b = 0; b < 3; ++b) {
            fading = fading || bandFade[b] < 1.0f;
            bandFadeTarget[b] = !anySolo || solo[b] ? 1.0f : 0.0f;
        }
        if (pendingLow != lowCrossover || pendingHigh != highCrossover) {
            // Fade every band out, then take the new crossovers; the bands
            // fade in again on the following chunks.
            std::fill(bandFadeTarget, bandFadeTarget + 3, 0.0f);
            fading = true;
            // The exact comparison works because the fade below is clamped to its target and so
            // lands on 0. From full level that takes 16000 frames, 32 chunks of 512. The targets
            // stay 0 in the chunk that takes the new crossovers, so the change happens while
            // nothing is heard.
            if (bandFade[0] == 0.0f && bandFade[1] == 0.0f && bandFade[2] == 0.0f) {
                lowCrossover = pendingLow;
                highCrossover = pendingHigh;
                updatePostEQs();
                updateEQ(0);
            }
        }

        for (int b = 0; b < 3; ++b) {
            float** band = bandBuffer[b];
            auto runChain = [&](effChain* chain) {
                if (!chain)
                    return;
                chain->bypassDry(true);
                chain->skipDry = true;
                doEffCont(chain, band, nullptr, n);
            };
            runChain(bandChain[b][0]);
            bandCompressor[b]->process(band, n);
            if (b == 0 && postEqActive)
                for (int c = 0; c < channels; ++c)
                    postEq[c].samplet_lp(band[c], n);
            runChain(bandChain[b][1]);
            // Read once, so that a band's chunk keeps one gain even if the application writes a
            // new level meanwhile.
            const float level = outputLevel;
            if (fading) {
                float& fade = bandFade[b];
                const float target = bandFadeTarget[b];
                for (int j = 0; j < n; ++j) {
                    fade = fade < target ? std::min(target, fade + kFadeStep) : std::max(target, fade - kFadeStep);
                    for (int c = 0; c < channels; ++c)
                        out[c][j] += band[c][j] * level * fade;
                }
            } else {
                for (int c = 0; c < channels; ++c)
                    addScaledTo(band[c], out[c], level, n);
            }
        }
    }
}

// Fades, the silence count and pending crossovers are kept. The alignment is measured again only
// if the crossovers differ from the measured ones.
void mbandlim::reset()
{
    for (int b = 0; b < 3; ++b) {
        bandCompressor[b]->reset();
        for (effChain* chain : bandChain[b])
            if (chain)
                chain->reset();
    }
    updateEQ(0);
}

void mbandlim::setting(int index, int value)
{
    // The pending crossover follows, so that processing keeps the new value
    // instead of fading back to the old request.
    if (index == 0)
        lowCrossover = pendingLow = value;
    else if (index == 1)
        highCrossover = pendingHigh = value;
    updateEQ(0);
}

// Flag 0 also aligns the bands. The alignment itself must pass 1: it calls back into this method
// before it has recorded the new crossovers, and with 0 the two would call each other without end.
void mbandlim::updateEQ(int flag)
{
    for (int c = 0; c < channels; ++c)
        splitEq[c].old_initt(lowCrossover, highCrossover, sampleRate, postEqOffset, true);
    if (flag == 0)
        korentoEq();
}

void mbandlim::updatePostEQs()
{
    for (int c = 0; c < channels; ++c) {
        // The low band's second filter sits slightly above the crossover: 880 with an offset of
        // 120 gives 1000 Hz.
        postEq[c].reInitt(lowCrossover + postEqOffset, highCrossover, sampleRate, 0, false);
        splitEq[c].reInitt(lowCrossover, highCrossover, sampleRate, postEqActive ? splitShift : 0, false);
    }
}

// ---- Band alignment --------------------------------------------------------------

// Delay of one band's output against a square test tone in its band: the lag
// of the best correlation, scaled by how much the band changes the level.
int mbandlim::bandDelayOf(int band, int lo, int hi)
{
    const int n = measureLength_, total = measureLength_ + 66;
    updateEQ(1);
    // Picks a tone inside the band: crossovers of 880 and 2600 give 490, 1545 and 2600 Hz.
    double f = band == 0 ? 50 + lo / 2.0 : band == 1 ? (50 + lo / 2.0) / 2 + hi / 2.0 : hi;
    f = std::clamp(f, 100.0, 10000.0);
    const double period = sampleRate / f;
    for (int j = 0; j < total; ++j) {
        double phase = j / period;
        if (phase > 1.0)
            phase -= std::ceil(phase - 1.0);  // into (0, 1]
        testSignal_[j] = phase < 0.5 ? 1.0f : 0.0f;
        float bands[3];
        // The tone runs through the first channel's live splitter, which is why korentoEq sets the
        // splitters up again when it has finished.
        splitEq[0].samplet(testSignal_[j], bands[0], bands[1], bands[2]);
        testResponse_[j] = bands[band];
    }

    auto level = [total](const float* x) {
        double sum = 0, peak = 0;
        for (int j = 0; j < total; ++j) {
            sum += std::fabs(x[j]);
            peak = std::max(peak, static_cast<double>(std::fabs(x[j])));
        }
        // Mean of the average and the peak: a tone that is 1 half of the time gives 0.25 + 0.5 =
        // 0.75.
        return 0.5 * sum / total + 0.5 * peak;
    };
    const double q = level(testSignal_) / level(testResponse_);

    int lag = 0;
    double best = 0;
    for (int l = 0; l < kLags; ++l) {
        double c = 0;
        for (int p = 0; p < n; ++p)
            c += testResponse_[l + p] * testSignal_[p];
        c /= n;
        // A later lag must beat the best by 8%, so among nearly equal matches the shortest wins:
        // after 0.20 it takes at least 0.216.
        if (best == 0 || c >= 1.08 * best) {
            best = c;
            lag = l;
        }
    }
    // The more the band weakens the tone, the less of the lag counts: a lag of 20 gives 10 at an
    // unchanged level and 0 once the level is halved or lower.
    return static_cast<int>(lag * (1.0 - std::min(2.0, std::max(0.25, q)) / 2.0));
}

void mbandlim::korentoEq()
{
    const int lo = std::clamp(lowCrossover, 100, 10000), hi = std::clamp(highCrossover, 100, 10000);
    // The measured values start at 0, below the clamped range, so the first call does not stop
    // here.
    if (lo == measuredLow && hi == measuredHigh)
        return;
    int delay[3];
    for (int b = 0; b < 3; ++b)
        delay[b] = bandDelayOf(b, lo, hi);
    updateEQ(1);
    const int least = *std::min_element(delay, delay + 3);
    for (int b = 0; b < 3; ++b) {
        bandDelay[b] = delay[b] - least;
        bandCompressor[b]->baseDelay = bandDelay[b];
        bandCompressor[b]->updateCoeffs();
    }
    measuredLow = lo;
    measuredHigh = hi;
}

// ---- Settings ----------------------------------------------------------------------

void mbandlim::updateCoeffs()
{
    static const float lookaheadSeconds[3] = {0.0f, 0.0032f, 0.0064f};
    int longest = 0;
    for (int b = 0; b < 3; ++b) {
        const int mode = std::clamp(bandLookahead[b], 0, 2);
        if (mode == 0) {
            bandCompressor[b]->setParamI(1, 0);
            continue;
        }
        bandCompressor[b]->setParamF(4, lookaheadSeconds[mode]);
        bandCompressor[b]->setParamI(1, 1);
        longest = std::max(longest, static_cast<int>(lookaheadSeconds[mode] * sampleRate * 0.5));
    }
    // A second pass, because the longest lookahead of all bands must be known before any band's
    // remaining delay can be set.
    for (int b = 0; b < 3; ++b) {
        zmcompress& z = *bandCompressor[b];
        z.setParamI(0, dynamicsmode);
        // Every band gets the same total delay.
        z.baseDelay = longest - z.lookaheadFrames;
        z.updateCoeffs();
        z.setParamI(2, reducebelow);
        z.setParamI(3, autogain);
        z.setParamI(4, b == 1 && (bandParams[0][b] < 0.03f || bandParams[1][b] < 0.11f));
        for (int k = 0; k < 4; ++k)
            z.setParamF(k, bandParams[k][b]);
        z.setParamF(8, averageTime);
    }

    const float attack = bandParams[0][0], release = bandParams[1][0];
    // Either knob of the low band is enough to switch the second filter on, and the faster setting
    // picks the step. Attack 0.1 with release 0.5 misses the first step but meets the second,
    // giving an offset of 120 and a shift of 40.
    if (attack < 0.16f || release < 0.2f) {
        postEqActive = true;
        if (attack < 0.07f || release < 0.1f) {
            postEqOffset = 60;
            splitShift = 100;
        } else if (attack < 0.11f || release < 0.16f) {
            postEqOffset = 120;
            splitShift = 40;
        } else {
            postEqOffset = 170;
            splitShift = 10;
        }
        updatePostEQs();
    } else {
        postEqActive = false;
    }

    // Knob curves: a master value of 1 gives g = 2. A band output of 0.25 becomes 0.125 in the low
    // band and 0.0625 in the others.
    const double g = std::pow(static_cast<double>(masterOutput), 2.5) * 2;
    // With a boost of 1 the high band's factor is 120, so its drive of 0.25 gives 0.125 * 120 =
    // 15.
    const double drive[3] = {10, 30, 60 * (highDriveBoost + 1.0)};
    for (int b = 0; b < 3; ++b) {
        const double out = bandOutput[b];
        bandCompressor[b]->setParamF(6, static_cast<float>(g * (b == 0 ? std::pow(out, 1.5) : out * out) * 3));
        bandCompressor[b]->setParamF(5, static_cast<float>(std::pow(static_cast<double>(bandDrive[b]), 1.5) * drive[b]));
    }
}

void mbandlim::parami(int index, int band, int value)
{
    // Cases that return only store a flag no compressor setting depends on; those that break need
    // updateCoeffs.
    switch (index) {
    case 0:
        if (band >= 0 && band < 3)
            solo[band] = value != 0;
        return;
    case 1: enabled = value != 0; return;
    case 2: dynamicsmode = value; break;
    case 3: bypassmic = value != 0; return;
    case 5: reducebelow = value; break;
    case 6: autogain = value; break;
    case 7:
    case 8:
    case 9: bandLookahead[index - 7] = value; break;
    default: return;
    }
    updateCoeffs();
}

void mbandlim::paramf(int index, float value)
{
    if (index == 0) {
        // Ranges from 120 to 1200 Hz, and the high one below from 600 to 10800 Hz. Both wait for
        // process to fade the bands out.
        pendingLow = static_cast<int>(120 + 1080 * value);
    } else if (index == 1) {
        pendingHigh = static_cast<int>(600 + 10200 * std::pow(static_cast<double>(value), 1.5));
    } else if (index >= 2 && index <= 19) {
        // Six knobs per band from index 2 on: index 10 is band 1, knob 2, the middle band's
        // attack.
        const int band = (index - 2) / 6;
        switch ((index - 2) % 6) {
        case 0: bandDrive[band] = value; break;
        case 1: bandParams[2][band] = value; break;  // threshold
        case 2: bandParams[0][band] = value; break;  // attack
        case 3: bandParams[1][band] = value; break;  // release
        case 4: bandParams[3][band] = value; break;  // ratio
        case 5: bandOutput[band] = value; break;
        }
    } else if (index == 20) {
        masterOutput = 2 * value;
    } else if (index == 21) {
        averageTime = value;
    } else if (index == 22) {
        highDriveBoost = std::max(0.0f, 30 * value - 1);
    }
    updateCoeffs();
}

float mbandlim::reduction(int band) const
{
    // The compressors do not run while idle, so their last reduction would be out of date.
    if (silenceCount > kIdleAfter)
        return 0.0f;
    if (band == -1)
        return std::max({bandCompressor[0]->reduction(), bandCompressor[1]->reduction(),
                         bandCompressor[2]->reduction()});
    if (band < 0 || band > 2)
        return 0.0f;
    return bandCompressor[band]->reduction();
}

// ---- Exports -------------------------------------------------------------------------

namespace {

// Holds the owner's processing lock for one change made through an export.
class OwnerHold {
public:
    explicit OwnerHold(mbandlim* limiter) : lock_(limiter->ownerLock)
    {
        if (lock_.lock)
            lock_.lock(lock_.owner);
    }
    ~OwnerHold()
    {
        if (lock_.unlock)
            lock_.unlock(lock_.owner);
    }
    OwnerHold(const OwnerHold&) = delete;
    OwnerHold& operator=(const OwnerHold&) = delete;

private:
    // A copy, so that the unlock matches the lock taken even if the limiter's ownerLock is
    // replaced meanwhile.
    mbandlim::OwnerLock lock_;
};

} // namespace

VORTA_API float mbandlim_getf(mbandlim* limiter, int band) { return limiter->reduction(band); }

VORTA_API void mbandlim_parami(mbandlim* limiter, int index, int band, int value)
{
    OwnerHold hold(limiter);
    limiter->parami(index, band, value);
}

VORTA_API void mbandlim_paramf(mbandlim* limiter, int index, float value)
{
    OwnerHold hold(limiter);
    limiter->paramf(index, value);
}

// A null chain empties the slot. The limiter does not own the chain, so it must be taken out here
// before it is destroyed.
VORTA_API void mbandlim_setptr(mbandlim* limiter, int slot, int band, VortaEffChain* chain)
{
    if (slot < 0 || slot > 1 || band < 0 || band > 2)
        return;
    OwnerHold hold(limiter);
    limiter->bandChain[band][slot] = static_cast<effChain*>(chain);
}
