/*
 * Plays the input at a changed speed by spreading each frame over the output, and mixes in copies
 * of segments at their original speed where an envelope crosses a threshold. Written samples go to
 * the input ring, and to a filtered detection ring when a filter is on; the frame loop then
 * follows the envelope, scans ahead to confirm a trigger, rewinds and adds both voices to the
 * output ring. Positions are running frame counts, reduced modulo the ring length on access.
 * Output is released only up to the point that neither voice can still add to.
 */
#include "tempo/tdpeaks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Globals.h"
#include "core/mallocsmallards.h"
#include "core/zeroedblock.h"
#include "platform/rbj.h"
#include "tempo/planarring.h"

namespace {

constexpr int R = tdpeaks::kRing;
constexpr float kQ = 0.2f;
// A copy segment ends after this many counted frames at the latest.
constexpr float kMaxSegment = 66150.0f;

// Envelope change per frame: 1/32 at v = 0, about 0.002 at 0.5, and 0 at 1, where the envelope no
// longer moves in that direction.
float fade4(float v) { return static_cast<float>(std::pow(1.0 - v, 4.0) * 0.03125); }
// Copy level change per frame, from 1000 at v = 0 through 250 at 0.5 to 1 at v = 1, so a fade
// always progresses.
int copyStep(float v) { return static_cast<int>((1.0f - v) * (1.0f - v) * 999.0f + 1.0f); }

} // namespace

tdpeaks::tdpeaks(int rateHz, int channelCount, bool) : channels(std::clamp(channelCount, 1, 2)), sampleRate(rateHz)
{
    for (int ch = 0; ch < channels; ++ch) {
        inRing[ch] = zeroedFloats(R);
        detRing[ch] = zeroedFloats(R);
        outRing[ch] = zeroedFloats(R);
        scratch[ch] = zeroedFloats(kChunk);
    }
    highPass = new rbj::HighPass(channels);
    lowPass = new rbj::LowPass(channels);
    designFilters();
    reset();
}

tdpeaks::~tdpeaks()
{
    for (int ch = 0; ch < 2; ++ch) {
        freethru(inRing[ch]);
        freethru(detRing[ch]);
        freethru(outRing[ch]);
        freethru(scratch[ch]);
    }
    delete highPass;
    delete lowPass;
}

void tdpeaks::reset()
{
    inWritten = outRead = 0;
    inReadPos = outFraction = scanMark = scanStart = 0.0;
    outWhole = 0;
    copySrc = copyOut = 0;
    // No frame has been cleared yet, so the first clearTo starts at frame 0.
    highWater = -1;
    counter = -1.0f;
    armed = 0;
    envelope = 0.0;
    envAtTrigger = 0.0f;
    copyLevel = 0;
    holdOff = 0;
    // The dry cut jumps to its target, while the copy gain ramps up from 0.
    dryCut = dryCutTarget;
    wet = 0.0f;
    prePos = 0;
    for (int ch = 0; ch < channels; ++ch) {
        std::memset(inRing[ch], 0, sizeof(float) * R);
        std::memset(detRing[ch], 0, sizeof(float) * R);
        std::memset(outRing[ch], 0, sizeof(float) * R);
    }
}

void tdpeaks::setParamF(int index, float v)
{
    switch (index) {
    case 0: attStep = fade4(v); break;
    case 1: relStep = fade4(v); break;
    case 2: threshold = static_cast<float>(std::pow(static_cast<double>(v), 1.5)); break;
    case 3: copyAtt = copyStep(v); break;
    case 4: copyRel = copyStep(v); break;
    case 5:
        // The first fifth of the range brings in the copies over a full dry signal, the rest
        // removes the dry signal: 0.1 gives wet 0.5 and no cut, 0.6 gives wet 1 and a cut of 0.5.
        wetTarget = std::min(v, 0.2f) * 5.0f;
        dryCutTarget = std::max(v - 0.2f, 0.0f) * 1.25f;
        break;
    // At most 0.2 seconds: 9600 frames at 48000 Hz for v = 1, 1200 for v = 0.25.
    case 6: scanLen = static_cast<float>(std::pow(static_cast<double>(v), 1.5) * sampleRate * 0.2); break;
    case 7:
        // Below the middle the detector is low-passed, above it high-passed. Amounts under 0.07
        // become exactly 0, which makes putSamples and checkProcess skip filtering altogether.
        lpAmount = 1.0f - 2.0f * std::min(v, 0.5f);
        hpAmount = 2.0f * std::max(0.0f, v - 0.5f);
        if (lpAmount < 0.07f)
            lpAmount = 0.0f;
        if (hpAmount < 0.07f)
            hpAmount = 0.0f;
        designFilters();
        break;
    case 8: prePos = static_cast<int>(v * 5000.0f); break;
    default: break;
    }
}

void tdpeaks::setParamI(int index, int v)
{
    if (index == 0)
        triggerBelow = v == 1;
    else if (index == 1)
        trigLevel = v == 0 ? 0.8f : v == 1 ? 0.22f : 0.02f;
}



float tdpeaks::highPassCutoff() const { return hpAmount * 9000.0f + 20.0f; }

float tdpeaks::lowPassCutoff() const
{
    const float open = 1.0f - lpAmount;
    // Cubic sweep from 21980 Hz at amount 0 through 2765 Hz at 0.5 down to 20 Hz at 1.
    return 21980.0f - (1.0f - open * open * open) * 21960.0f;
}

void tdpeaks::designFilters()
{
    highPass->setup(sampleRate, highPassCutoff(), kQ);
    lowPass->setup(sampleRate, lowPassCutoff(), kQ);
}

// ---- Input and output -------------------------------------------------------------

void tdpeaks::putSamples(float** in, int n)
{
    n = std::clamp(n, 0, R);
    const int start = static_cast<int>(inWritten % R);
    if (hpAmount > 0.0f || lpAmount > 0.0f) {
        for (int done = 0; done < n;) {
            const int len = std::min(kChunk, n - done);
            // Filtering happens in a scratch copy, because the input ring must keep the unfiltered
            // sound that is played.
            for (int ch = 0; ch < channels; ++ch)
                std::memcpy(scratch[ch], in[ch] + done, sizeof(float) * static_cast<size_t>(len));
            if (hpAmount > 0.0f)
                highPass->process(len, scratch);
            if (lpAmount > 0.0f)
                lowPass->process(len, scratch);
            ringWrite(detRing, channels, R, start + done, scratch, len);
            done += len;
        }
    }
    ringWrite(inRing, channels, R, start, in, n);
    inWritten += n;
    while (checkProcess()) {
    }
}

int tdpeaks::framesReady() const
{
    // During a scan nothing is released, since the outcome decides whether a copy starts at the
    // current output position.
    if (armed == 0)
        return 0;
    // The dry signal and the copy advance at different rates, so only frames before the slower of
    // the two are final.
    return static_cast<int>(std::max<int64_t>(0, std::min(outWhole, copyOut) - outRead));
}

int tdpeaks::outputAvailable()
{
    while (checkProcess()) {
    }
    return framesReady();
}

int tdpeaks::getSamples(float** out, float* interleaved, int offset, int n)
{
    n = std::min(n, framesReady());
    if (n <= 0)
        return 0;
    ringRead(outRing, channels, R, outRead, out, interleaved, offset, n);
    outRead += n;
    return n;
}

// The dry signal comes out behind the input by the pre-position as well.
int tdpeaks::getlatency() const
{
    // In input frames: 1000 unread, a pre-position of 200 and 500 pending output frames at speed 2
    // make 2200.
    return std::max(0, static_cast<int>(static_cast<double>(inWritten - static_cast<int64_t>(inReadPos) + prePos)
                                        + (static_cast<double>(outWhole - outRead) + outFraction) * sp.speed));
}

// Moves all positions together, so their distances hold. Ring data stays under the same positions
// only if frames is a multiple of kRing.
void tdpeaks::skipFrames(int64_t frames)
{
    const double by = static_cast<double>(frames);
    inWritten += frames;
    inReadPos += by;
    outWhole += frames;
    outRead += frames;
    highWater += frames;
    scanMark += by;
    scanStart += by;
    copySrc += frames;
    copyOut += frames;
}

// ---- Frame loop ---------------------------------------------------------------------

void tdpeaks::clearTo(int64_t p)
{
    if (p <= highWater)
        return;
    // A jump longer than the ring clears each slot just once.
    const int64_t from = std::max(highWater + 1, p - R + 1);
    for (int64_t f = from; f <= p; ++f)
        for (int ch = 0; ch < channels; ++ch)
            outRing[ch][f % R] = 0.0f;
    highWater = p;
}

void tdpeaks::addAt(int64_t p, float left, float right)
{
    clearTo(p);
    const int o = static_cast<int>(p % R);
    outRing[0][o] += left;
    if (channels == 2)
        outRing[1][o] += right;
}

// Back to the trigger frame, which the scan read without output, so that the
// dry signal loses no frame.
void tdpeaks::moveBack()
{
    inReadPos = scanStart;
    envelope = envAtTrigger;
}

void tdpeaks::outputFrame()
{
    smoothparam(dryCut, dryCutTarget, 0.025f);
    smoothparam(wet, wetTarget, 0.025f);
    const float dry = 1.0f - dryCut;
    // The copy takes one input frame per output frame, which keeps its original pitch whatever the
    // speed.
    if (copyLevel > 0) {
        const int s = static_cast<int>(copySrc % R);
        const float g = static_cast<float>(copyLevel) / kFullCopy * wet;
        addAt(copyOut, inRing[0][s] * g, channels == 2 ? inRing[1][s] * g : 0.0f);
    }
    if (dry > 0.0f) {
        const int s = static_cast<int>(std::max<int64_t>(0, static_cast<int64_t>(inReadPos - prePos)) % R);
        const float left = inRing[0][s] * dry;
        const float right = channels == 2 ? inRing[1][s] * dry : 0.0f;
        const int64_t whole = outWhole;
        const float frac = static_cast<float>(outFraction);
        // The frame covers sp.inverse output frames, split at the frame boundary. With inverse 0.5
        // and fraction 0.75, this frame and the next get 0.25 each.
        if (sp.inverse <= 1.0f) {
            const float w0 = std::min(sp.inverse, 1.0f - frac);
            addAt(whole, left * w0, right * w0);
            addAt(whole + 1, left * (sp.inverse - w0), right * (sp.inverse - w0));
        } else {
            // With inverse 2.25 and fraction 0.5 the weights are 0.5, 1 and 0.75. They add up to
            // the inverse, so the level does not depend on speed.
            const float span = static_cast<float>(outFraction + sp.inverse);
            addAt(whole, left * (1.0f - frac), right * (1.0f - frac));
            for (int j = 1; j <= static_cast<int>(span); ++j) {
                const float w = std::min(1.0f, span - static_cast<float>(j));
                addAt(whole + j, left * w, right * w);
            }
        }
    }
    inReadPos += 1.0;
    // Without a copy this position follows the dry output, so it does not hold back framesReady.
    copyOut = copyLevel < 1 ? outWhole : copyOut + 1;
    ++copySrc;
    outFraction += sp.inverse;
    const double carry = std::floor(outFraction);
    outWhole += static_cast<int64_t>(carry);
    outFraction -= carry;
    // Frames passed without any addition must be cleared too, or old ring data would be read out.
    clearTo(outWhole);
}

// Returns true when the caller should call again, and false when output is waiting or input is
// short. Scan and copy state live in members, so either can continue across calls.
bool tdpeaks::checkProcess()
{
    float* const* det = (hpAmount > 0.0f || lpAmount > 0.0f) ? detRing : inRing;
    if (framesReady() > 0)
        return false;
    if (static_cast<int>(static_cast<double>(inWritten) - inReadPos - 1) <= 0)
        return false;
    const float effThreshold = threshold * trigLevel;
    for (int pass = 0;; ++pass) {
        if (pass % 10 == 0 && framesReady() > 1024)
            return true;
        if (holdOff > 0)
            --holdOff;
        if (inReadPos >= static_cast<double>(inWritten - 1) || copySrc >= inWritten - 1)
            return true;
        if (scanMark >= static_cast<double>(inWritten - 1))
            return false;

        const int idx = static_cast<int>(static_cast<int64_t>(inReadPos) % R);
        const float x = channels == 2 ? std::fabs((det[0][idx] + det[1][idx]) * 0.5f) : std::fabs(det[0][idx]);
        if (x > envelope)
            envelope += attStep;
        else if (x < envelope)
            envelope -= relStep;
        const bool detecting = triggerBelow ? envelope < effThreshold : envelope > effThreshold;
        const bool idle = counter <= -1.0f;
        // A copy must not fall so far behind the dry signal (at low speeds)
        // that the output ring would be overrun: it ends like an over-long
        // segment.
        const bool tooLong = counter > kMaxSegment || static_cast<double>(outWhole - copyOut) + outFraction > R / 2;
        // No trigger starts while an earlier copy is still fading out. A copy that has started
        // keeps fading in to full level even if the envelope drops back.
        const bool skipped = tooLong || holdOff > 0 || (idle && copyLevel > 0) ||
                             (!detecting && !(armed == 1 && counter > -1.0f && copyLevel < kFullCopy));
        if (!skipped) {
            if (idle) {
                armed = 0;
                envAtTrigger = static_cast<float>(envelope);
                scanStart = inReadPos;
            }
            counter += 1.0f;
            if (armed == 0) {
                // The trigger frame counts as 0, so a scanLen of 3 reads three frames silently and
                // confirms on the fourth.
                if (counter < scanLen) {
                    inReadPos += 1.0;
                    continue;
                }
                // The copy begins at the trigger frame, less the pre-position, and lands where the
                // dry output stands. That frame is output on the next pass, not here.
                moveBack();
                counter = 0.0f;
                armed = 1;
                scanMark = inReadPos;
                copySrc = std::max<int64_t>(0, static_cast<int64_t>(inReadPos - prePos));
                copyOut = outWhole;
                copyLevel += copyAtt;
                continue;
            }
            copyLevel = std::min(kFullCopy, copyLevel + copyAtt);
            outputFrame();
        } else if (armed == 1 || counter <= -1.0f) {
            // Covers both plain playback and the end of a segment: the copy fades out while the
            // dry signal continues, and armed 1 lets frames be released.
            counter = -1.0f;
            armed = 1;
            copyLevel = std::max(0, copyLevel - copyRel);
            outputFrame();
        } else {
            // Triggers are held off over the frames scanned (counter + 1 of
            // them; the hold-off counts down at the start of each frame), so
            // the scan cannot start again on its own trigger frame.
            holdOff = static_cast<int>(counter) + 2;
            moveBack();
            counter = -1.0f;
        }
    }
}
