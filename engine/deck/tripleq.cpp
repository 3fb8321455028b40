/*
 * Applies the band controls either through cascaded filters or through a band splitter. The owner
 * stores target values; process cuts the audio into chunks, and for each one processSub first
 * moves the applied values and then runs the audio. updateparams turns applied values into filter
 * gains and, if a splitter is owned, into its band gains as well. With every band in use at 0.5
 * the audio can pass untouched.
 */
#include "deck/tripleq.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/bandsplit.h"
#include "core/deq.h"
#include "vorta.h"

std::atomic<bool> tripleq_bandsplit{false};
std::atomic<int> tripleq_count{0};
int eqpref_counter = 0;
EQBandDesign eqpref_bands[4] = {};

namespace {

// Stage 1 and stage 2 filters of each band in design numbering (0 low,
// 1 mid-low, 2 mid-high, 3 high).
constexpr int kStageFilters[4][2] = {{0, 1}, {4, 5}, {6, 7}, {2, 3}};

// The gain in dB of a control value: +-12 dB around 0.5.
float bandDb(float value)
{
    return (value - 0.5f) * 24.0f;
}

} // namespace

VORTA_API int tripleq_bandsplit_mode(int what, int value)
{
    // The flag is read both when an equaliser is built and for each chunk, while the count matters
    // only at building.
    if (what == 0)
        tripleq_bandsplit = value != 0;
    else if (what == 1)
        tripleq_count = value;
    return 0;
}

VORTA_API void SetEQPrefs(int type, int counter, float freq1, float q1, float mix1, float freq2, float q2,
                          float mix2)
{
    // The counter is what tells equalisers about new designs: applyPrefs(false) copies them only
    // if this value differs from the one it saw last.
    eqpref_counter = counter;
    if (type >= 0 && type < 4)
        eqpref_bands[type] = {freq1, q1, mix1, freq2, q2, mix2};
}

tripleq* Createtripleq(int rate, int channels, bool forceBandSplit)
{
    auto* eq = new tripleq;
    eq->channels = channels;
    // Only 3 and 4 bands exist; a count the application never set builds
    // three, so that the band split never gets a negative number of splits.
    eq->bandCount = tripleq_count == 4 ? 4 : 3;
    if (tripleq_bandsplit || forceBandSplit) {
        eq->split = new BandSplit(rate, channels, channels, eq->bandCount - 1, false, true, false, false, 0,
                                  tripleq::kChunk);
        eq->ownsSplit = true;
    }
    for (int i = 0; i < 8; ++i) {
        const int kind = i == 0 ? 5 : i == 2 ? 6 : 4;
        eq->filters[i] = deq_create(rate, kind, channels, false, 0);
    }
    eq->applyPrefs(false);
    return eq;
}

void Destructtripleq(tripleq* eq)
{
    if (eq == nullptr)
        return;
    for (deq* f : eq->filters)
        deq_freethru(f);
    delete eq->split;
    delete eq;
}

void tripleq::setBandDesign(int type, const EQBandDesign& d)
{
    const int s1 = kStageFilters[type][0], s2 = kStageFilters[type][1];
    deq_setparam(filters[s1], 0, d.freq1);
    deq_setparam(filters[s1], 2, d.q1);
    // The mix is only stored here; it reaches the filter when updateparams next computes that
    // band's gain.
    mix[s1] = d.mix1;
    deq_setparam(filters[s2], 0, d.freq2);
    deq_setparam(filters[s2], 2, d.q2);
    mix[s2] = d.mix2;
}

EQBandDesign tripleq::bandDesign(int type) const
{
    const int s1 = kStageFilters[type][0], s2 = kStageFilters[type][1];
    return {filters[s1]->targetFreq, filters[s1]->targetQ, mix[s1],
            filters[s2]->targetFreq, filters[s2]->targetQ, mix[s2]};
}

void tripleq::applyPrefs(bool force)
{
    if (!force && designsSeen == eqpref_counter)
        return;
    designsSeen = eqpref_counter;
    for (int type = 0; type < 4; ++type)
        setBandDesign(type, eqpref_bands[type]);
}

void SettripleqPreferencesIntern(tripleq* eq, int type, float freq1, float q1, float mix1, float freq2, float q2,
                                 float mix2)
{
    if (type < 0 || type > 3)
        return;
    eq->setBandDesign(type, {freq1, q1, mix1, freq2, q2, mix2});
    // Forced, because a band already at its target would be skipped and its new mix factors would
    // not reach the filters.
    eq->updateparams(true);
}

float tripleq::bandsplitGain(float g)
{
    // Two straight lines that meet at 1: a control of 0.25 gives 0.5, and 0.75 gives 2.
    return g < 0.5f ? 2 * g : 1 + 4 * (g - 0.5f);
}

bool tripleq::neutral() const
{
    // Looks at the applied values, not the targets, so a band still moving to or from 0.5 keeps
    // being processed. Mid-high counts only with four bands.
    const bool three = currentLow == 0.5f && currentHigh == 0.5f && currentMidLow == 0.5f;
    return bandCount == 4 ? three && currentMidHigh == 0.5f : three;
}

void tripleq::updateparams(bool force)
{
    // The smaller step on the filter path spreads a control change over several chunks.
    const float step = ownsSplit ? 1.0f : 0.07f;
    auto band = [&](Relaxed<float>& applied, float target, int type) {
        float current = applied;
        if (!force && current == target)
            return;
        smoothparam(current, target, step);
        applied = current;
        const float db = bandDb(current);
        // Both stages follow the same control, each scaled by its own mix: 0.75 means 6 dB, so a
        // mix of 0.5 gives that stage 3 dB.
        for (int f : kStageFilters[type])
            deq_setparam(filters[f], 1, db * mix[f]);
    };
    band(currentLow, targetLow, 0);
    band(currentHigh, targetHigh, 3);
    band(currentMidLow, targetMidLow, 1);
    if (bandCount == 4)
        band(currentMidHigh, targetMidHigh, 2);

    if (ownsSplit) {
        split->setBypass(neutral());
        split->bandGainTarget[0] = bandsplitGain(currentLow);
        split->bandGainTarget[1] = bandsplitGain(currentMidLow);
        if (bandCount == 4) {
            split->bandGainTarget[2] = bandsplitGain(currentMidHigh);
            // Splitter bands run from low to high without gaps, so the high band is index 3 of
            // four but index 2 of three.
            split->bandGainTarget[3] = bandsplitGain(currentHigh);
        } else {
            split->bandGainTarget[2] = bandsplitGain(currentHigh);
        }
    }
}

void tripleq::instantGain()
{
    currentLow = targetLow;
    currentHigh = targetHigh;
    currentMidLow = targetMidLow;
    currentMidHigh = targetMidHigh;
    // Forced, because applied and target values are now equal and the gains would otherwise not be
    // handed on.
    updateparams(true);
}

void tripleq::reset()
{
    for (deq* f : filters)
        f->reset();
    if (split != nullptr)
        split->reset();
}

void tripleq::process(float** buffers, unsigned frames)
{
    float* chunk[2] = {};
    // Parameters move once per chunk, so long blocks do not coarsen the smoothing: 2500 frames run
    // as 1024, 1024 and 452.
    for (unsigned at = 0; at < frames; at += kChunk) {
        for (int c = 0; c < channels && c < 2; ++c)
            chunk[c] = buffers[c] + at;
        processSub(chunk, std::min<unsigned>(kChunk, frames - at));
    }
}

void tripleq::processSub(float** buffers, unsigned frames)
{
    // Taking and clearing the request in one operation leaves a request made later for the next
    // chunk. The acquire order pairs with a releasing store, making targets written before it
    // visible here.
    if (instantRequested.exchange(false, std::memory_order_acquire)) {
        instantGain();
    } else {
        updateparams(false);
    }
    const bool flat = neutral();
    const int n = static_cast<int>(frames);
    // An equaliser that owns a splitter still uses its filters while the process-wide flag is off.
    if (tripleq_bandsplit && ownsSplit) {
        // Neutral controls alone are not enough to leave early: the splitter keeps running until
        // it reports that it is bypassed.
        if (flat && split->bypassed())
            return;
        split->processSep(buffers, n);
        split->processDelay(n);
        split->copyToOutput(buffers, n);
        return;
    }
    if (flat)
        return;
    // Every first stage runs before any second stage. With three bands the last entries, filters 6
    // and 7 of the mid-high band, are left out.
    const int stage1[4] = {0, 2, 4, 6}, stage2[4] = {1, 3, 5, 7};
    const int bands = bandCount == 4 ? 4 : 3;
    for (int i = 0; i < bands; ++i)
        filters[stage1[i]]->process(buffers, buffers, n);
    for (int i = 0; i < bands; ++i)
        filters[stage2[i]]->process(buffers, buffers, n);
}
