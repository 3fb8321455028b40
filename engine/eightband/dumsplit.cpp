/*
 * Splits pairs of frames into filterCount + 1 bands and stores them in the gates' input rings.
 * setFilterFreq only records a corner; initt or redesign turns it into coefficients before
 * sample2Shifts runs the pairs through splitPair. The gates' write index and count are advanced
 * here, not by the gates.
 */
#include "eightband/dumsplit.h"

#include <algorithm>

#include "core/denormal.h"
#include "eightband/dumshifts.h"

dumeightBandSplit::dumeightBandSplit(int rate, int channels)
    : sampleRate(rate), allocatedChannels(channels == 2 ? 2 : 1), splitChannels(allocatedChannels)
{
}

void dumeightBandSplit::setNFilters(int n)
{
    filterCount = std::clamp(n, 0, maxFilters);
}

void dumeightBandSplit::setFilterFreq(int index, double frequency, double rate)
{
    if (index < 0 || index >= maxFilters)
        return;
    corner[index] = frequency;
    designRate[index] = rate;
}

void dumeightBandSplit::setChansT(int n)
{
    splitChannels = std::clamp(n, 1, allocatedChannels);
}

void dumeightBandSplit::initt()
{
    pairs.held = false;
    for (int j = 0; j < maxFilters; ++j)
        for (int c = 0; c < 2; ++c) {
            lowPass[j][c].clear();
            highPass[j][c].clear();
        }
    redesign();
}

void dumeightBandSplit::redesign()
{
    for (int j = 0; j < filterCount; ++j) {
        // The design rate affects the low-pass alone; the high-pass is designed at the real sample
        // rate.
        const double lowRate = designRate[j] != 0 ? designRate[j] : sampleRate;
        for (int c = 0; c < 2; ++c) {
            lowPass[j][c].designLowPass(corner[j], lowRate);
            highPass[j][c].designHighPass(corner[j], sampleRate);
        }
    }
}

// pair[c] holds the two frames of channel c.
void dumeightBandSplit::splitPair(float pair[2][2])
{
    for (int c = 0; c < splitChannels; ++c) {
        float rest[2] = {pair[c][0], pair[c][1]};
        for (int b = 0; b <= filterCount; ++b) {
            float band[2];
            if (b < filterCount) {
                for (int k = 0; k < 2; ++k) {
                    // Both halves must see the same input, so it is kept in x before rest[k] is
                    // overwritten. With two filters, band 1 is the first high-pass followed by the
                    // second low-pass.
                    const double x = rest[k] + vsa1;
                    band[k] = static_cast<float>(lowPass[b][c].runPlain(x));
                    rest[k] = static_cast<float>(highPass[b][c].runPlain(x));
                }
            } else {
                band[0] = rest[0];
                band[1] = rest[1];
            }
            dumshifts* gate = bands[b];
            // A missing gate only skips the store; the filters have already run, so later bands
            // still get the right remainder.
            if (gate == nullptr)
                continue;
            gate->inRing[c][gate->inWriteIdx] = band[0];
            gate->inRing[c][gate->inWriteIdx + 1] = band[1];
        }
    }
    for (int b = 0; b <= filterCount; ++b) {
        dumshifts* gate = bands[b];
        if (gate == nullptr)
            continue;
        // Moved once per pair, after both channels are written, so they share positions. Steps of
        // 2 from 0 in a ring of even size keep inWriteIdx + 1 inside it.
        gate->inWriteIdx += 2;
        if (gate->inWriteIdx >= dumshifts::ringSize)
            gate->inWriteIdx = 0;
        gate->inCount += 2;
    }
}

void dumeightBandSplit::sample2Shifts(float** buffers, int n)
{
    pairs.each(buffers, splitChannels, n, [this](float pair[2][2]) { splitPair(pair); });
}
