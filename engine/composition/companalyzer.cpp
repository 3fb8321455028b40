/*
 * Finds sound and silence in a rendered part by following a moving average of the sample level.
 * After a reset, each inputClPart call renders one block and feeds it frame by frame to
 * input_silencemarkers, which keeps its detection state between blocks and appends to the marker
 * list. The caller repeats the call until it returns 0, then reads the list through the exports.
 * Parameters have to be set before the pass, since thresholds and lengths are read on every frame.
 */
#include "composition/companalyzer.h"

#include <algorithm>
#include <cmath>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "core/common76.h"
#include "vorta.h"

companalyzer::companalyzer(int rate)
    : sampleRate(rate), markerPositions(new unsigned[kMarkers]()), markerKinds(new unsigned[kMarkers]())
{
}

companalyzer::~companalyzer()
{
    delete[] markerPositions;
    delete[] markerKinds;
    delete[] renderBuffers[0];
    delete[] renderBuffers[1];
}

void companalyzer::reset()
{
    // The old window contents can stay: a slot is subtracted from the sum only after windowLength
    // new frames have overwritten it.
    windowSum = 0;
    windowCount = windowPosition = 0;
    level = 0;
    framesSeen = 0;
    preArmed = soundOn = inSilence = silenceMarked = false;
    preStart = soundLength = lastSoundStart = silenceStart = silenceFrames = 0;
    waitLeft = pendingShift = shiftIndex = 0;
    waitLowest = 0;
    markerCount = 0;
    std::fill(markerPositions, markerPositions + kMarkers, 0u);
    std::fill(markerKinds, markerKinds + kMarkers, 0u);
}

void companalyzer::setParamF(int index, float value)
{
    const auto frames = [&](double seconds) { return static_cast<int>(seconds * sampleRate); };
    switch (index) {
    // The window length does not depend on the sample rate: 0.5 gives 7500 frames. The clamp keeps
    // the index inside the array and the divisor above zero.
    case 0: windowLength = std::clamp(static_cast<int>(15000 * value), 1, kWindow - 1); break;
    case 1: silenceThreshold = value; break;
    case 2: resetThreshold = value; break;
    case 3: soundThreshold = value; break;
    case 4: longestPreRoll = frames(value); break;
    case 5: startThreshold = value; break;
    case 6: shortestSilence = frames(value); break;
    case 7: shortestSound = frames(value); break;
    case 8: longestSound = frames(value); break;
    // Adds minutes to the seconds set by index 8, so index 8 must come first: 30 and then 2 give
    // 150 seconds. Sending index 9 twice adds twice.
    case 9: longestSound += frames(value * 60.0); break;
    case 10: wait = frames(value); break;
    case 11: shiftBack = frames(value); break;
    default: break;
    }
    paramsUpdated();
}

void companalyzer::paramsUpdated()
{
    // A negative value asks for a derived one. It is replaced at once, so the silence threshold
    // must be set before: 0.01 gives 0.0108.
    if (resetThreshold < 0)
        resetThreshold = 1.08f * silenceThreshold;
    if (startThreshold < 0)
        startThreshold = 0.45f * soundThreshold;
    startRelease = 0.8f * startThreshold;
    resetThreshold = std::max(silenceThreshold, resetThreshold);
    startThreshold = std::min(soundThreshold, startThreshold);
    startRelease = std::max(startThreshold, startRelease);
}

void companalyzer::append(unsigned position, unsigned kind)
{
    // A full list drops further markers without an error.
    if (markerCount >= kMarkers)
        return;
    markerPositions[markerCount] = position;
    markerKinds[markerCount] = kind;
    ++markerCount;
}

int companalyzer::silenceMarkerCount() const
{
    int n = 0;
    for (int i = 0; i < markerCount; ++i)
        n += markerKinds[i] == 1 ? 1 : 0;
    return n;
}

void companalyzer::silencemarkers_maxwaitafter_apply()
{
    // The index test also covers a full list, where shiftIndex was set but no marker followed it.
    if (pendingShift != 0 && shiftIndex < markerCount)
        markerPositions[shiftIndex] += pendingShift;
    waitLeft = 0;
    pendingShift = 0;
}

bool companalyzer::input_silencemarkers(float left, float right)
{
    const double v = channels == 2 ? (std::fabs(left) + std::fabs(right)) / 2.0 : std::fabs(left);
    if (windowCount >= windowLength)
        windowSum -= window[windowPosition];
    window[windowPosition] = v;
    windowSum += v;
    ++windowCount;
    if (++windowPosition >= windowLength)
        windowPosition = 0;
    level = windowSum / std::min(windowCount, windowLength);
    const int n = ++framesSeen;

    // The first frame of the last block closes the list and ends the analysis, so the rest of that
    // block is not examined.
    if (lastBlock) {
        append(static_cast<unsigned>(silenceStart), 1);
        soundLength = 0;
        return false;
    }

    // After a cut forced by length, looks for a quieter place within wait frames. A new low must
    // be at least 4 percent below the last: with wait at 1000 and the lowest level found at
    // waitLeft 600, the marker moves 400 frames on.
    if (waitLeft > 0) {
        --waitLeft;
        if (level < 0.96 * waitLowest) {
            waitLowest = level;
            pendingShift = wait - waitLeft;
        }
        if (waitLeft == 0)
            silencemarkers_maxwaitafter_apply();
    }

    if (level > startThreshold && !preArmed) {
        preStart = n;
        preArmed = true;
    }
    if (level < startRelease)
        preArmed = false;

    if (level > soundThreshold && !soundOn) {
        soundOn = true;
        if (markerCount < kMarkers) {
            // The sound is dated back to where the level first rose, within limits. With n 5000,
            // preStart 3000, longestPreRoll 1000 and shiftBack 200, the start is 4000, then 3800.
            // The test below keeps it from going negative.
            int s = n - preStart > longestPreRoll ? n - longestPreRoll : preStart;
            if (s >= shiftBack)
                s -= shiftBack;
            soundLength = n - s;
            lastSoundStart = s;
            append(static_cast<unsigned>(s), 0);
        }
    }

    // A sound that reaches longestSound is treated like silence, which forces a cut even at full
    // level.
    const bool tooLong = soundLength >= longestSound;
    const bool quiet = level <= silenceThreshold;
    if (quiet || tooLong) {
        if (soundLength > 0)
            ++soundLength;
        if (!inSilence) {
            inSilence = true;
            silenceStart = n;
            silenceMarked = false;
        }
        ++silenceFrames;
        const int gap = silenceStart >= lastSoundStart ? silenceStart - lastSoundStart : 0;
        if ((silenceFrames >= shortestSilence || gap >= longestSound) && soundOn && gap >= shortestSound) {
            preArmed = false;
            soundOn = false;
            if (!silenceMarked) {
                // Settles a shift still open for the previous marker before shiftIndex is pointed
                // at the one appended below.
                silencemarkers_maxwaitafter_apply();
                if (tooLong) {
                    waitLeft = wait;
                    shiftIndex = markerCount;
                } else {
                    waitLeft = 0;
                }
                waitLowest = 99999.0;
                pendingShift = 0;
                silenceMarked = true;
                if (markerCount < kMarkers) {
                    append(static_cast<unsigned>(silenceStart), 1);
                    soundLength = 0;
                }
            }
        }
    } else {
        // Levels between the silence and reset thresholds keep the silence count, so a small
        // flicker does not start it again.
        if (level > resetThreshold) {
            silenceMarked = false;
            inSilence = false;
            silenceFrames = 0;
        }
        ++soundLength;
    }
    return true;
}

void companalyzer::inputClPart_reset(clPart* part)
{
    passPosition = 0;
    channels = part->owner != nullptr ? part->owner->channels : part->channels;
    reset();
}

int companalyzer::inputClPart(clPart* part)
{
    part->setLayersActiveIfNot_wmut();
    // Fills until no work is reported, so that the render below finds its data decoded.
    while (part->owner->fill() != 0) {
    }
    if (renderBuffers[0] == nullptr) {
        renderBuffers[0] = new float[kBlock]();
        renderBuffers[1] = new float[kBlock]();
    }
    if (passPosition == 0)
        part->cue_wmut(1, 0, nullptr, false, false);
    clearBuf(renderBuffers, 2, kBlock);
    part->outputW_wmut(renderBuffers, kBlock, 0, false);
    // With 10000 frames, the blocks start at 0, 4096 and 8192, and the third is the last because
    // 12288 reaches past the end.
    lastBlock = passPosition + kBlock >= part->lenFrames;
    const float* right = renderBuffers[channels == 2 ? 1 : 0];
    for (int i = 0; i < kBlock; ++i)
        if (!input_silencemarkers(renderBuffers[0][i], right[i]))
            break;
    passPosition += kBlock;
    if (passPosition >= part->lenFrames) {
        part->cue_wmut(0, 0, nullptr, true, false);
        append(static_cast<unsigned>(framesSeen), 0);
        return 0;
    }
    // Zero is kept for the end of the pass, so at least 1 is returned even before a silence is
    // found.
    return std::max(1, silenceMarkerCount());
}

// ---- Exports ------------------------------------------------------------------

VORTA_API companalyzer* compAnalyzer_create(int sampleRate)
{
    return new companalyzer(sampleRate);
}

VORTA_API int compAnalyzer_delete(companalyzer* analyzer)
{
    delete analyzer;
    return 0;
}

VORTA_API int compAnalyzer_reset(companalyzer* analyzer)
{
    analyzer->reset();
    return 0;
}

VORTA_API int compAnalyzer_inputClPart_reset(companalyzer* analyzer, clPart* part)
{
    if (analyzer == nullptr || part == nullptr)
        return -1;
    analyzer->inputClPart_reset(part);
    return 0;
}

VORTA_API int compAnalyzer_inputClPart(companalyzer* analyzer, clPart* part)
{
    // The owner is required here because the analysis fills through it; the reset export can do
    // without one.
    if (analyzer == nullptr || part == nullptr || part->owner == nullptr)
        return -1;
    return analyzer->inputClPart(part);
}

VORTA_API int compAnalyzer_setParamF(companalyzer* analyzer, int index, int, float value)
{
    analyzer->setParamF(index, value);
    return 0;
}

VORTA_API int compAnalyzer_setParamInt(companalyzer*, int, int, int)
{
    return 0;
}

VORTA_API int compAnalyzer_getCount(companalyzer* analyzer)
{
    return analyzer->markerCount;
}

VORTA_API unsigned compAnalyzer_getParamUInt(companalyzer* analyzer, int list, int index)
{
    if (index < 0 || index >= analyzer->markerCount)
        return 0;
    if (list == 0)
        return analyzer->markerPositions[index];
    if (list == 1)
        return analyzer->markerKinds[index];
    return 0;
}

VORTA_API float compAnalyzer_getParamF(companalyzer*, int, int)
{
    return 0;
}
