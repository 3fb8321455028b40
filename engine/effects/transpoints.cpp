/*
 * Evaluates automation envelopes and hands the values to effect parameters while audio is
 * processed in small steps. A block enters at doEffContInSteps, which turns frame counts into
 * positions in effContInStepsParams; the chain passes these to its effects, which look up their
 * envelopes through pointArr::getValue. The value -1 travels along this path as "no envelope
 * value". The exported functions edit the same envelopes that transParams reads under the effect's
 * mutex, so the application must hold that mutex through eff_intm while editing.
 */
#include "effects/transpoints.h"

#include <algorithm>

#include "core/mallocsmallards.h"
#include "deck/player.h"
#include "effects/eff.h"
#include "effects/effchain.h"

// ---- Envelopes ------------------------------------------------------------

void pointArr::alloc(int n)
{
    // A call with the current size keeps the old points; another size drops them, so points are
    // set after alloc.
    count = n;
    if (allocated != n) {
        unalloc();
        // Cleared, so that points the caller has not set yet read as 0.
        xs = static_cast<double*>(mallocthru(static_cast<unsigned>(n) * sizeof(double), 0));
        ys = static_cast<double*>(mallocthru(static_cast<unsigned>(n) * sizeof(double), 0));
        std::fill_n(xs, n, 0.0);
        std::fill_n(ys, n, 0.0);
    }
    allocated = n;
}

void pointArr::setPoint(double x, double y, int index)
{
    xs[index] = x;
    ys[index] = y;
}

void pointArr::unalloc()
{
    freethru(xs);
    freethru(ys);
    xs = nullptr;
    ys = nullptr;
}

// Maps the position into the envelope's range as t, then interpolates between the two points
// around it. With a range starting at 0.5 of length 0.25, position 0.6 gives t = 0.4; between
// points at 0.2 (y 0) and 0.6 (y 1) that yields 0.5. Mode 1 overwrites the stored range with 0..1,
// and this outlasts the call.
double pointArr::getValue(double pos, double offset, pointArr* prev, int mode)
{
    double p = prev != nullptr ? pos : pos - offset;
    if (mode == 1) {
        rangeStart = 0;
        rangeLength = 1;
    }
    if (count == 0 || rangeLength == 0)
        return -1;
    double t = (p - rangeStart) / rangeLength;
    if (p < rangeStart) {
        if (prev != nullptr && prev->rangeLength > 0 && prev->count > 0) {
            // A straight line from the previous envelope's value to this
            // envelope's first value across the gap between them.
            double v = prev->getValue(pos, offset, nullptr, mode);
            double end = prev->rangeStart + prev->rangeLength + offset;
            // u runs from 0 at the end of prev to 1 at rangeStart: with an end of 0.2 and a start
            // of 0.6, position 0.3 gives u = 0.25 and a result of 0.75 v + 0.25 ys[0]. If the
            // ranges overlap, both differences are negative, u is above 1 and the cap selects
            // ys[0].
            double u = (p - end) / (rangeStart - end);
            if (u <= 0)
                return v;
            u = std::min(1.0, u);
            return v * (1 - u) + ys[0] * u;
        }
        return ys[0];
    }
    if (xs[0] > t || count == 1)
        return ys[0];
    if (t >= xs[count - 1])
        return ys[count - 1];
    t = std::clamp(t, 0.0, 1.0);
    for (int i = 0; i + 1 < count; ++i) {
        if (xs[i] <= t && t <= xs[i + 1]) {
            double width = xs[i + 1] - xs[i];
            if (width <= 0)
                return ys[i + 1];  // two points at one position: no NaN
            double f = (t - xs[i]) / width;
            return ys[i] * (1 - f) + ys[i + 1] * f;
        }
    }
    return ys[count - 1];  // points out of order
}

pointArrCont::~pointArrCont()
{
    for (pointArr* envelope : envelopes)
        delete envelope;
}

// ---- Position record -------------------------------------------------------

void effContInStepsParams::pos_set(int frames)
{
    int y = loopStart + frames;
    // Past the end a loop wraps, while a single pass stops at 1: start 900, length 1000 and 164
    // frames give 0.064 when looping and 1 otherwise.
    if (looping && loopLength > 0)
        y %= loopLength;
    position = std::min(1.0, static_cast<double>(y) / loopLength);
}

void effContInStepsParams::pos_once_set(int frames)
{
    oncePosition = std::min(1.0, static_cast<double>(onceStart + frames) / onceLength);
}

void effContInStepsParams::findefl_from_pos(float x)
{
    loopStart = static_cast<int>(x * loopLength);
}

void effContInStepsParams::findefl_once_from_pos(float x)
{
    onceStart = static_cast<int>(x * onceLength);
}

// ---- Automation transfer ----------------------------------------------------

static pointArr* envelopeOf(pointArrCont* row, int i)
{
    return row != nullptr ? row->envelopes[i] : nullptr;
}

// kParams must not exceed kEnvelopes, because i indexes the row unchecked. Row 1 falls back to row
// 0 when its own envelope is missing or gives -1. An offset of -1 turns off the bridge from row 0,
// as transParamsS requests.
void effect::transParams(int row, effContInStepsParams* params, double offset, int mode, float blend)
{
    MutLock hold(mtx);
    double o = row == 0 ? offset : 0;
    for (int i = 0; i < kParams; ++i) {
        double f = -1;
        double pos = params->position;
        pointArr* E = envelopeOf(points[row], i);
        pointArr* P = row == 1 ? envelopeOf(points[0], i) : nullptr;
        if (E != nullptr) {
            if (E->once)
                pos = params->oncePosition;
            if (P != nullptr && offset != -1)
                f = E->getValue(pos, offset, P, mode);  // row 1 continues row 0
            else
                f = E->getValue(pos, o, nullptr, mode);
            // Pulls the value towards the envelope's value at position 0: f 0.8, g 0.4 and blend
            // 0.25 give 0.7.
            if (f != -1 && blend > 0) {
                double g = E->getValue(0, 0, nullptr, mode);
                f = f * (1 - blend) + blend * g;
            }
            fParamSet(i, static_cast<float>(f), params);
        }
        if (f == -1) {
            if (P != nullptr)
                f = P->getValue(pos, offset, nullptr, mode);
            // -1 hands the parameter back to its user value.
            fParamSet(i, static_cast<float>(f), params);
        }
    }
}

// Takes the chain's mutex first and the effects' mutexes inside it; code that needs both must keep
// this order to avoid a deadlock.
void effChain::transParams(int row, effContInStepsParams* params, int length, double offset, int mode,
                           float blend)
{
    {
        MutLock hold(mtx);
        if (effectCount == 0)
            return;
        for (int i = 0; i < effectCount; ++i)
            if (effects[i] != nullptr)
                effects[i]->transParams(row, params, offset, mode, blend);
    }
    // Where transParamsS goes on, one 64-frame step past the position just applied; a length of
    // 6400 makes that step 0.01.
    nextPosition = params->position + 64.0 / length;
    positionLength = length;
    if (tailMax > 0) {
        int t = getTailLen();
        if (t > tailMax)
            tailRemaining = tailMax = t;
    }
}

// Continues the automation without a caller's position record: ownParams gets nextPosition, which
// then advances by the frames played relative to positionLength.
void effChain::transParamsS(int frames)
{
    MutLock hold(mtx);
    if (effectCount == 0)
        return;
    for (int i = 0; i < effectCount; ++i) {
        if (effects[i] == nullptr)
            continue;
        ownParams->position = nextPosition;
        effects[i]->transParams(1, ownParams, -1, 0, 0);
    }
    if (positionLength > 0)
        nextPosition += static_cast<double>(frames) / positionLength;
}

bool effChain::hasTransParams()
{
    MutLock hold(mtx);
    for (int i = 0; i < effectCount; ++i) {
        effect* e = effects[i];
        if (e != nullptr && (e->hasPoints[0] || e->hasPoints[1]))
            return true;
    }
    return false;
}

// Splits the block into steps, so that effects get a start and an end value for each. At a step of
// 64, 100 frames become 64 and 36, and the second step's end values are computed at 128, past the
// block. Without automation the whole block goes to doEffCont once and its result is returned.
bool effChain::doEffContInSteps(float** buffers, float* aux, int frames, effContInStepsParams* params,
                                int mode, float blend)
{
    if (!hasTransParams())
        return doEffCont(this, buffers, aux, frames);
    {
        MutLock hold(mtx);
        automationStep = 64;
        for (int i = 0; i < effectCount; ++i) {
            effect* e = effects[i];
            if (e == nullptr)
                continue;
            e->dryBypass = false;
            if (e->fineAutomation)
                automationStep = 8;
            e->stepLength = automationStep;
        }
    }
    int position = 0;
    do {
        float* at[2] = {};
        for (int c = 0; c < channels && c < 2; ++c)
            at[c] = buffers[c] + position;
        // Values for the start of the step go to fAuto, for its end to
        // fAutoTarget.
        for (int pass = 0; pass < 2; ++pass) {
            int p = position + pass * automationStep;
            params->targetPass = pass == 1;
            params->pos_set(p);
            params->pos_once_set(p);
            transParams(0, params, automationLength, 0, mode, blend);
        }
        // With no frames, the parameters have still been updated once; there is just no audio to
        // run.
        if (frames == 0)
            break;
        int n = std::min(frames - position, automationStep);
        if (deck != nullptr)
            deck->setEffParams(this, 0, true);
        doEffCont(this, at, nullptr, n);
        position += n;
    } while (position < frames);
    return false;
}

// ---- Exports ----------------------------------------------------------------
// The application brackets every envelope edit with eff_intm 0 and 1, which
// hold the effect's mutex; rows, indices and counts out of range are ignored.

static effect* effectOf(VortaEffect* handle)
{
    return static_cast<effect*>(handle);
}

static pointArr* envelopeAt(VortaEffect* handle, int row, int index)
{
    if (handle == nullptr || row < 0 || row > 1 || index < 0 || index >= pointArrCont::kEnvelopes)
        return nullptr;
    return envelopeOf(effectOf(handle)->points[row], index);
}

// Calls must come in pairs, 0 then 1: the edit functions below take no lock of their own, and
// transParams could otherwise read an array while alloc frees it.
VORTA_API void eff_intm(VortaEffect* handle, int op)
{
    if (handle == nullptr)
        return;
    if (op == 0)
        mutlo(effectOf(handle)->mtx);
    else if (op == 1)
        mutun(effectOf(handle)->mtx);
}

// For n above 0, envelopes 0 to n - 1 exist afterwards and the rest are deleted; those that stay
// keep their points, so going from 5 to 3 frees just 3 and 4. A new envelope yields -1 until it
// has points and a range.
VORTA_API int eff_setPointCount(VortaEffect* handle, int row, int n)
{
    if (handle == nullptr || row < 0 || row > 1 || n < 0 || n > pointArrCont::kEnvelopes)
        return 0;
    effect* e = effectOf(handle);
    if (n == 0 && e->points[row] != nullptr) {
        delete e->points[row];
        e->points[row] = nullptr;
        e->hasPoints[row] = false;
        return 0;
    }
    e->hasPoints[row] = true;
    if (e->points[row] == nullptr)
        e->points[row] = new pointArrCont;
    pointArr** envelopes = e->points[row]->envelopes;
    for (int i = 0; i < pointArrCont::kEnvelopes; ++i) {
        if (i < n && envelopes[i] == nullptr) {
            envelopes[i] = new pointArr;
        } else if (i >= n) {
            delete envelopes[i];
            envelopes[i] = nullptr;
        }
    }
    return 0;
}

VORTA_API int eff_setPointParamInt(VortaEffect* handle, int row, int index, int option, int value)
{
    pointArr* envelope = envelopeAt(handle, row, index);
    if (envelope != nullptr && option == 0)
        envelope->once = value != 0;
    return 0;
}

VORTA_API int eff_setPointParamFloat(VortaEffect*, int, int, int, float)
{
    return 0;
}

VORTA_API int eff_allocPoints(VortaEffect* handle, int row, int index, int n)
{
    pointArr* envelope = envelopeAt(handle, row, index);
    if (envelope != nullptr && n >= 0)
        envelope->alloc(n);
    return 0;
}

// A pointIndex of -1 sets the range instead of a point: x is its start and y its length. Other
// indices are checked against allocated, so eff_allocPoints must come first.
VORTA_API int eff_setPoint(VortaEffect* handle, int row, int index, int pointIndex, double x, double y)
{
    pointArr* envelope = envelopeAt(handle, row, index);
    if (envelope == nullptr)
        return 0;
    if (pointIndex == -1) {
        envelope->rangeStart = x;
        envelope->rangeLength = y;
    } else if (pointIndex >= 0 && pointIndex < envelope->allocated) {
        envelope->setPoint(x, y, pointIndex);
    }
    return 0;
}
