// The signal-processing classes allocate nothing while they process, also
// when the multiband limiter takes new crossovers and measures its bands.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "core/dcomp.h"
#include "core/deq.h"
#include "core/stresample.h"
#include "effects/mbandlim.h"
#include "effects/reverb/reverbcells.h"
#include "effects/zmcompress.h"

// Builds and sizes every processor first, then opens an AllocationProbe and runs 200 blocks of 256
// frames, so that only the work of the loop is counted. The filter, limiter, compressor and
// multiband limiter change the same two channels in place, one after another. The resampler then
// writes to buffers of its own, and the two reverb cells take one channel each. Both counts are
// read before the objects are freed.
TEST(SignalProcessing, AllocatesNothingWhileProcessing)
{
    const int block = 256;
    // The smallest factor, 0.5, makes about 512 frames out of 256, so 1024 leaves room.
    std::vector<float> left(block), right(block), outLeft(4 * block), outRight(4 * block);
    float* ch[2] = {left.data(), right.data()};
    float* out[2] = {outLeft.data(), outRight.data()};
    auto refill = [&](int n) {
        // The phase runs on from block to block, so the sine has no jump where blocks meet.
        for (int i = 0; i < block; ++i)
            left[i] = right[i] = static_cast<float>(0.9 * std::sin((n * block + i) * 0.07));
    };

    deq* shelf = deq_create(44100, 5, 2, true, 0);
    deq_setparam(shelf, 1, 6);
    dcomp* limiter = dcomp_create(44100, 2, 1);
    dcomp_setlookahead(limiter, 0.045f);
    zmcompress compressor(44100, 2, 1);
    compressor.setParamF(11, 0.2f);
    mbandlim multiband(44100, 2);
    multiband.paramf(0, 0.5f);  // a crossover change, taken while processing
    resa resampler(2, block, 1);
    comb cell;
    cell.setbuffer(3000);
    allpass line;
    line.setbuffer(3000);
    const float factors[] = {0.5f, 1.0f, 2.5f, 21.0f};

    AllocationProbe probe;
    shelf->process(ch, nullptr, block);
    deq_setparam(shelf, 0, 300);  // glides from here on
    for (int n = 0; n < 200; ++n) {
        refill(n);
        shelf->process(ch, nullptr, block);
        limiter->processClipLimit(ch, block, 0);
        compressor.process(ch, block);
        multiband.process(ch, block);
        resampler.resample(ch, out, factors[n % 4], block, -1);
        cell.processBuffer(left.data(), block);
        line.processBuffer(right.data(), block);
    }
    EXPECT_EQ(probe.allocations(), 0);
    EXPECT_EQ(probe.releases(), 0);
    EXPECT_EQ(multiband.lowCrossover, 660);  // the change was taken
    EXPECT_EQ(multiband.measuredLow, 660);

    deq_freethru(shelf);
    dcomp_delete(limiter);
}
