/*
 * Decides whether two effect presets differ in the automation of one point set. The public
 * comparison first settles absent presets and presets without automation, then goes through both
 * presets entry by entry, and each pair of envelopes is compared point by point. The first
 * difference found ends the work, and each count or presence check comes before the access that
 * relies on it.
 */
#include "model/effects/effpresetcompare.h"

#include "model/effects/effepres.h"
#include "model/effects/pointarrc.h"
#include "platform/checked.h"
#include "model/effects/effpresetin.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"

using platform::At;
using platform::Ref;

namespace effm {

namespace {

// The ordered inequality: a comparison with not-a-number is no difference.
bool presetValuesDiffer(double a, double b) { return a < b || a > b; }

bool envelopesDiffer(const PointArr& e, const PointArr& f)
{
    // The counts must agree before the loop, because the same k indexes the points of both
    // envelopes.
    const std::int64_t count = e.Count(false);
    if (count != f.Count(false) || presetValuesDiffer(e.lenp, f.lenp))
        return true;
    for (std::int64_t k = 0; k < count; ++k) {
        const Ref<PointXY> p = e.points->point(k);
        const Ref<PointXY> q = f.points->point(k);
        if (presetValuesDiffer(p->X(), q->X()) || presetValuesDiffer(p->y(), q->y()))
            return true;
    }
    return false;
}

bool entriesDiffer(const effpresetin& a, const effpresetin& b, std::int64_t set)
{
    if (a.type != b.type)
        return true;
    for (std::size_t p = 0; p < a.fParamVal.size(); ++p) {
        if (presetValuesDiffer(a.fParamVal[p], b.fParamVal[p]))
            return true;
    }
    // The bounds come from a alone: with 1 row of 21 values in a, only those 21 cells are
    // compared, whatever b uses beyond them.
    for (std::int64_t d = 0; d < a.iparamDimcount; ++d) {
        for (std::int64_t c = 0; c < a.iparamCount; ++c) {
            if (At(At(a.iParamVal, d), c) != At(At(b.iParamVal, d), c))
                return true;
        }
    }
    const Ref<pointarrc>& ca = At(a.pPoints, set);
    const Ref<pointarrc>& cb = At(b.pPoints, set);
    // Two absent point sets are equal, one absent set is a difference; past this line both can be
    // dereferenced.
    if (!ca || !cb)
        return bool(ca) != bool(cb);
    for (std::size_t q = 0; q < ca->params.size(); ++q) {
        const Ref<PointArr>& e = ca->params[q];
        const Ref<PointArr>& f = cb->params[q];
        if (!e || !f) {
            if (bool(e) != bool(f))
                return true;
            continue;
        }
        if (envelopesDiffer(*e, *f))
            return true;
    }
    return false;
}

} // namespace

bool compareeffectpresets_wpoints(const Ref<effepres>& first, const Ref<effepres>& second, std::int64_t set)
{
    if (!first && !second)
        return false;
    // An absent preset counts as not automated, so it equals a present one without automation.
    // Past the two checks below, both presets are known to exist.
    const bool automatedFirst = first && first->iswithpoints_and_startlength(set);
    const bool automatedSecond = second && second->iswithpoints_and_startlength(set);
    if (automatedFirst != automatedSecond)
        return true;
    if (!automatedFirst)
        return false;
    if (first->Count() != second->Count())
        return true;
    for (std::int64_t i = 0; i < first->Count(); ++i) {
        if (entriesDiffer(*first->GetPreset(i), *second->GetPreset(i), set))
            return true;
    }
    return false;
}

} // namespace effm
