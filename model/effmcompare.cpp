/*
 * Decides whether two presets differ for one side of a transition, going down from preset to
 * entry, point set, envelope and point and stopping at the first difference. Automation is tested
 * first, so presets without it never have their entries compared. For point sets and envelopes,
 * presence is compared before content, which keeps the member reads off a missing object.
 */
#include "model/effmcompare.h"

#include "model/effepres.h"
#include "model/pointarrc.h"
#include "ui/effects/effpresetin.h"
#include "ui/effects/pointxylist.h"
#include "ui/transitions/pointarr.h"

using platform::Ref;

namespace effm {

namespace {

bool hasAutomation(const Ref<effepres>& preset, std::int64_t side)
{
    return preset && preset->iswithpoints_and_startlength(side);
}

bool pointsDiffer(const Ref<pointxylist>& a, const Ref<pointxylist>& b)
{
    // A missing list counts as an empty one. The loop therefore runs only when both lists exist
    // and are equally long.
    const std::size_t countA = a ? a->p.size() : 0;
    const std::size_t countB = b ? b->p.size() : 0;
    if (countA != countB)
        return true;
    for (std::size_t i = 0; i < countA; ++i) {
        if (a->p[i]->xv != b->p[i]->xv || a->p[i]->yv != b->p[i]->yv)
            return true;
    }
    return false;
}

bool envelopeDiffers(const Ref<PointArr>& a, const Ref<PointArr>& b)
{
    if (!a || !b)
        return bool(a) != bool(b);
    return a->start != b->start || a->lenp != b->lenp || pointsDiffer(a->points, b->points);
}

bool pointSetDiffers(const Ref<pointarrc>& a, const Ref<pointarrc>& b)
{
    if (!a || !b)
        return bool(a) != bool(b);
    if (a->isOn != b->isOn)
        return true;
    for (std::size_t place = 0; place < a->params.size(); ++place) {
        if (envelopeDiffers(a->params[place], b->params[place]))
            return true;
    }
    return false;
}

bool entryDiffers(const effpresetin& a, const effpresetin& b, std::size_t side)
{
    // Only the chosen side's point set is looked at; a change to the other side's envelopes goes
    // unnoticed.
    return a.type != b.type || a.fParamVal != b.fParamVal || a.iParamVal != b.iParamVal
           || pointSetDiffers(a.pPoints[side], b.pPoints[side]);
}

} // namespace

bool compareeffectpresets_wpoints(const Ref<effepres>& first, const Ref<effepres>& second, std::int64_t side)
{
    const bool firstHas = hasAutomation(first, side);
    const bool secondHas = hasAutomation(second, side);
    if (firstHas != secondHas)
        return true;
    if (!firstHas)
        return false;
    // Equal counts are needed before the loop, which uses the first preset's index on the second.
    if (first->Count() != second->Count())
        return true;
    const auto set = std::size_t(side == 0 ? 0 : 1);
    for (std::size_t i = 0; i < first->pp.size(); ++i) {
        if (entryDiffers(*first->pp[i], *second->pp[i], set))
            return true;
    }
    return false;
}

} // namespace effm
