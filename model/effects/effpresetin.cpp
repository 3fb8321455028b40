/*
 * Copies one stored effect entry and shifts the envelope starts of its point set 1 between two
 * time origins. The two adjusting methods are inverses, so an offset taken off on the way into a
 * preset has to be added again on the way out.
 */
#include "model/effects/effpresetin.h"

#include "model/effects/pointarrc.h"
#include "model/transitions/pointarr.h"

#include <algorithm>

using platform::New;
using platform::Ref;

Ref<effpresetin> effpresetin::Duplicate() const
{
    Ref<effpresetin> copy = New<effpresetin>();
    copy->EnabledVal = EnabledVal;
    copy->iparamCount = iparamCount;
    copy->iparamDimcount = iparamDimcount;
    copy->fParamVal = fParamVal;
    copy->iParamVal = iParamVal;
    // The point sets are held by reference, so each is duplicated; otherwise shifting the copy's
    // starts would move the original's too.
    for (std::size_t set = 0; set < pPoints.size(); ++set) {
        if (pPoints[set])
            copy->pPoints[set] = pPoints[set]->Duplicate();
    }
    copy->name = name;
    copy->type = type;
    return copy;
}

void effpresetin::points_adjuststart_topreset(double offset)
{
    if (!pPoints[1])
        return;
    for (const Ref<PointArr>& envelope : pPoints[1]->params)
        envelope->start -= offset;
}

void effpresetin::points_adjuststart_frompreset(double offset)
{
    if (!pPoints[1])
        return;
    for (const Ref<PointArr>& envelope : pPoints[1]->params)
        envelope->start += offset;
}

double effpresetin::points_adjuststart_frompreset_getfirstparamstart() const
{
    double first = 0;
    if (!pPoints[1])
        return first;
    for (const Ref<PointArr>& envelope : pPoints[1]->params) {
        // Starts of -0.5 with length 2 and -3 with length 0 give -0.5, as the empty envelope is
        // skipped.
        if (envelope->lenp > 0)
            first = std::min(first, envelope->start);
    }
    return first;
}
