// The reverb model's preset table, its set-up exports, the rebuild of the
// comb and all-pass network and of the envelopes from a preset, and the
// modulation adjustments.
#include <algorithm>
#include <iterator>

#include "effects/reverb/lfoEnv.h"
#include "effects/reverb/revmodel.h"
#include "eightband/shifts.h"
#include "platform/rbj.h"
#include "vorta.h"

namespace {

// lfoSetupD and lfoSetupI get their indexes from the application; a cell outside the table is
// dropped instead of written past its end.
bool inTable(int p, int group, int row, int column)
{
    return p >= 0 && p < revmodel::presetCount && group >= 0 && group < revmodel::groups &&
           row >= 0 && row < revmodel::rows && column >= 0 && column < revmodel::columns;
}

// The filter kind and type of an envelope cell, and whether it makes one: no
// envelope without a type, nor for filter modulation without a filter.
struct EnvelopeCell {
    int filterKind, type;
    bool made;
};

// Slot 3 ignores its kind cell, and a kind out of range counts as 0. Types 4 and 5 need a filter:
// kind 2 with type 4 makes an envelope, while kind 0 or 9 with type 4 makes none.
EnvelopeCell envelopeCell(const int* cell, int slot)
{
    int f = slot == 3 ? 0 : cell[0];
    if (f < 0 || f >= revmodel::filterKinds)
        f = 0;
    const int t = cell[1];
    return {f, t, t != 0 && !(f == 0 && (t == 4 || t == 5))};
}

// Must agree with processLFOSBlock, which runs slots 1 and 2 on the stereo pair after the comb and
// slots 0 and 3 on the mono feed.
int channelsOfSlot(int slot)
{
    return slot == 1 || slot == 2 ? 2 : 1;
}

} // namespace

// Makes the envelope on the first request and hands out the same one afterwards, so presets that
// use the same comb, slot and kind share it. The pool keeps ownership. Rings are asked for only
// where the caller needs them, for type 3.
lfoEnv* revmodel::poolEnvelope(int comb, int slot, int filterKind, bool ring)
{
    lfoEnv*& env = envPool[comb][slot][filterKind];
    if (env == nullptr)
        env = new lfoEnv(sampleRate, channelsOfSlot(slot), filterKind);
    if (ring)
        env->allocateRings();
    return env;
}

// Has to pick cells by the same test and the same clamped comb count as updateLFOPreset; a cell
// missed here would be allocated during a preset change.
void revmodel::prepareEnvelopes()
{
    for (int p = 0; p < presetCount; ++p) {
        const int combs = std::clamp(presetInts[p][6][0][0], 0, maxCells);
        for (int s = 0; s < envSlots; ++s)
            for (int j = 0; j < combs; ++j) {
                EnvelopeCell c = envelopeCell(presetInts[p][s][j], s);
                if (c.made)
                    poolEnvelope(j, s, c.filterKind, c.type == 3);
            }
    }
}

// Returns with the mutex still held. Until lfoSetupDone, calls to processLFOS, setPreset and
// setParam wait, so none of them sees a half-filled table.
void revmodel::lfoSetupBegin()
{
    mutlo(mtx);
    setupOpen = true;
}

// Takes no lock itself and relies on the one lfoSetupBegin holds.
void revmodel::lfoSetupD(int p, int group, int row, int column, double value)
{
    if (inTable(p, group, row, column))
        presetDoubles[p][group][row][column] = value;
}

void revmodel::lfoSetupI(int p, int group, int row, int column, int value)
{
    if (inTable(p, group, row, column))
        presetInts[p][group][row][column] = value;
}

void revmodel::lfoSetupDone()
{
    // Without a begin the mutex is not held by a set-up, so it must not be unlocked here.
    if (!setupOpen)
        return;
    // Every envelope the presets can ask for is made here, on the loading
    // thread, so that a preset change on the audio thread allocates nothing.
    prepareEnvelopes();
    updateLFOPreset();
    // Cleared while the mutex is still held, so that it cannot overwrite the flag of a set-up that
    // begins right after the unlock.
    setupOpen = false;
    mutun(mtx);
}

void revmodel::setPreset(int p)
{
    // An index outside the table leaves the current preset in force.
    if (p < 0 || p >= presetCount)
        return;
    MutLock hold(mtx);
    preset = p;
    updateLFOPreset();
}

void revmodel::setParam(int k, double v)
{
    if (lfoMode != 1 || k < 0 || k >= 20)
        return;
    MutLock hold(mtx);
    adjust[k] = v;
    updateLFOAdjust();
}

// Reads the table by group: 0 to 3 are the envelope slots, 4 the combs, 5 the all-passes, and row
// 0 of group 6 the globals.
void revmodel::updateLFOPreset()
{
    const int p = preset;
    const int* globalsI = presetInts[p][6][0];
    const double* globalsD = presetDoubles[p][6][0];
    // A comb count of 0 marks a preset that has not been filled in; the network in force stays.
    if (globalsI[0] == 0)
        return;
    numCombs = std::clamp(globalsI[0], 0, maxCells);
    numAllpasses = std::clamp(globalsI[1], 0, maxCells);
    soloComb = globalsI[2];
    allpassOn = globalsI[3] != 0;
    combScale = globalsD[0];
    wettMin = static_cast<float>(globalsD[1]);
    roomMin = globalsD[2];
    // The table holds the lower and upper limits, setroomsize wants a lower limit and a range: 0.2
    // and 0.999 give 0.799.
    roomRange = globalsD[3] - globalsD[2];
    wettMax = static_cast<float>(globalsD[4]);

    // Groups 4 and 5 have one row per property and one column per cell, while the envelope groups
    // have one row per comb.
    const auto& combCells = presetDoubles[p][4];
    for (int i = 0; i < numCombs; ++i) {
        combTuning[i] = static_cast<int>(combCells[0][i]);
        combSpread[i] = static_cast<float>(combCells[1][i]);
        combShift[i].shiftAmount = combCells[2][i];
        combShift[i].shiftLength = combCells[3][i];
    }
    const auto& allpassCells = presetDoubles[p][5];
    for (int i = 0; i < numAllpasses; ++i) {
        apTuning[i] = static_cast<int>(allpassCells[0][i]);
        apSpread[i] = static_cast<float>(allpassCells[1][i]);
        apQ[i] = static_cast<float>(allpassCells[2][i]);
        const int mode = allpassCells[3][i] > 0 ? 1 : 0;
        // A pair switched into biquad mode starts from a fresh filter state.
        if (mode == 1 && apMode[i] == 0) {
            biquadL[i]->filter->reset();
            biquadR[i]->filter->reset();
        }
        apMode[i] = mode;
    }

    // Only the pointers are dropped; the envelopes stay in the pool for a later preset.
    for (auto& comb : envelope)
        std::fill(std::begin(comb), std::end(comb), nullptr);
    for (int s = 0; s < envSlots; ++s)
        for (int j = 0; j < numCombs; ++j) {
            const int* I = presetInts[p][s][j];
            const double* D = presetDoubles[p][s][j];
            EnvelopeCell c = envelopeCell(I, s);
            if (!c.made)
                continue;
            lfoEnv* env = poolEnvelope(j, s, c.filterKind, c.type == 3);
            // A pooled envelope may still carry the settings of another preset, so it is renewed
            // and reset before the new ones go in.
            env->renew(channelsOfSlot(s));
            env->type = c.type;
            env->reset();
            if (c.filterKind > 0) {
                // The clamps keep an unfilled cell usable: zeros become 20 and 0.1.
                double q = std::clamp(D[1], 0.1, 7.0);
                env->initFilter(std::clamp(D[0], 20.0, 15000.0), q, q);
            }
            env->start = D[2];
            env->range = D[3];
            if (c.type == 3)
                env->initResample(6000);
            env->stepCount = I[2];
            // The eight steps take their first values from D[4] to D[11], their second from D[12]
            // to D[19] and their integers from I[3] to I[10], so D[20] is the next free cell.
            for (int k = 0; k < 8; ++k)
                env->setLFOStep(k, D[4 + k], D[12 + k], I[3 + k]);
            env->initialPos(D[20]);
            envelope[j][s] = env;
        }
    // Clears what the previous preset left in the cells before the new lengths are set. While
    // frozen it does nothing, and the old content stays.
    mute();
    updateLFOAdjust();
}

void revmodel::updateLFOAdjust()
{
    // Slot: amount index, amount scale, speed index, blend index.
    struct SlotAdjust { int slot, amount; double scale; int speed, blend; };
    // The second row, for example, gives slot 0 the amount 4 x adjust[3], the speed adjust[4] and
    // the blend adjust[5]. The amount indexes are the ones processLFOSBlock tests before it runs a
    // slot.
    static const SlotAdjust kSlots[4] = {
        {3, 0, 1, 1, 2}, {0, 3, 4, 4, 5}, {1, 7, 4, 8, 9}, {2, 11, 1, 12, 13}};
    for (int i = 0; i < numCombs; ++i) {
        for (const SlotAdjust& a : kSlots) {
            lfoEnv* env = envelope[i][a.slot];
            if (env == nullptr)
                continue;
            env->amount(a.scale * adjust[a.amount]);
            env->freq(adjust[a.speed]);
            env->waits(adjust[a.blend]);
        }
        // A shiftLength of -1 stands for the comb's own tuning.
        const int length = combShift[i].shiftLength == -1 ? combTuning[i]
                                                          : static_cast<int>(combShift[i].shiftLength);
        shifter[i]->setAmount(combShift[i].shiftAmount * adjust[14], length);
    }
    // The largest latency among the shifted combs has to be known before it is handed to every
    // comb's shifter, hence two loops.
    shiftLatency = 0;
    for (int i = 0; i < numCombs; ++i)
        if (combShift[i].shiftAmount != 0)
            shiftLatency = std::max(shiftLatency, shifter[i]->getLatency());
    for (int i = 0; i < numCombs; ++i)
        shifter[i]->startThreshold = shiftLatency;

    // Maps 0 to 0.1, 0.5 to 1.05 and 1 to 2. A comb tuned to 330 with combScale 0.9 and adjust[6]
    // at 0.5 gets a size of 330 x 1.05 x 0.9 = 311.85.
    const double combFactor = 0.1 + 1.9 * adjust[6];
    const double allpassFactor = 0.1 + 1.9 * adjust[10];
    for (int i = 0; i < numCombs; ++i) {
        auto size = static_cast<float>(combTuning[i] * combFactor * combScale);
        combL[i].setbuffersize(size, combSpread[i]);
        combR[i].setbuffersize(size, combSpread[i]);
    }
    for (int i = 0; i < numAllpasses; ++i) {
        auto size = static_cast<float>(apTuning[i] * allpassFactor);
        // activeL and activeR choose by apMode, so the modes must be set before this; only the
        // cell in use gets the new size.
        activeL(i).setbuffersize(size, apSpread[i], apQ[i]);
        activeR(i).setbuffersize(size, apSpread[i], apQ[i]);
    }
}

VORTA_API void revmodel_lfoSetupbegin(void* model, int)
{
    if (model != nullptr)
        static_cast<revmodel*>(model)->lfoSetupBegin();
}

VORTA_API void revmodel_lfoSetupd(void* model, int preset, int group, int row, int column, double value)
{
    if (model != nullptr)
        static_cast<revmodel*>(model)->lfoSetupD(preset, group, row, column, value);
}

VORTA_API void revmodel_lfoSetupi(void* model, int preset, int group, int row, int column, int value)
{
    if (model != nullptr)
        static_cast<revmodel*>(model)->lfoSetupI(preset, group, row, column, value);
}

VORTA_API void revmodel_lfoSetupdone(void* model, int)
{
    if (model != nullptr)
        static_cast<revmodel*>(model)->lfoSetupDone();
}
