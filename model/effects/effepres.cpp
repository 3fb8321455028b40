/*
 * Keeps an ordered list of stored effect settings and answers for the whole preset, mostly by
 * asking each entry in turn. AddPreset and GetPreset pass the same entry objects around, so a
 * change to one shows in the preset; only Duplicate makes copies. The kind decides where the name
 * comes from, and except for a chain it is the first entry's, so such a preset needs an entry
 * before name() is called.
 */
#include "model/effects/effepres.h"

#include "model/effects/efftypes.h"
#include "model/effects/pointarrc.h"
#include "platform/checked.h"
#include "model/effects/effpresetin.h"
#include "model/transitions/pointarr.h"
#include "model/effects/presetidcounter.h"

#include <algorithm>

using platform::At;
using platform::New;
using platform::Ref;

effepres::effepres(std::int64_t kind) : ntype(kind), presetid(smpmod::presetidcountern()) {}

void effepres::AddPreset(const Ref<effpresetin>& entry) { pp.push_back(entry); }

std::int64_t effepres::Count() const { return std::int64_t(pp.size()); }

Ref<effepres> effepres::Duplicate() const
{
    // The constructor draws a new presetid, which is why the id is not among the fields copied
    // below.
    Ref<effepres> copy = New<effepres>(ntype);
    copy->nname = nname;
    copy->bypass = bypass;
    for (const Ref<effpresetin>& entry : pp)
        copy->AddPreset(entry->Duplicate());
    return copy;
}

Ref<effpresetin> effepres::GetPreset(std::int64_t index) const { return At(pp, index); }

QString effepres::name() const { return ntype == kindChain ? nname : GetPreset(0)->name; }

QString effepres::name(std::int64_t index) const { return GetPreset(index)->name; }

void effepres::pointIndRemove(std::int64_t keep)
{
    // 1 - keep is the other set of the pair: keep 0 clears set 1, keep 1 clears set 0.
    for (const Ref<effpresetin>& entry : pp)
        At(entry->pPoints, 1 - keep) = nullptr;
}

std::int64_t effepres::type(std::int64_t index) const
{
    // Only the upper end is caught here; a negative index goes on to GetPreset and raises
    // OutOfRangeException.
    if (index > std::int64_t(pp.size()) - 1)
        return 0;
    return GetPreset(index)->type;
}

QString effepres::TypeString() const
{
    if (ntype == kindChain)
        return QStringLiteral("Effect Chain");
    if (ntype == kindMultiband)
        return QStringLiteral("Multiband Dynamics");
    return effm::effName(GetPreset(0)->type);
}

void effepres::points_adjuststart_topreset(double offset)
{
    for (const Ref<effpresetin>& entry : pp)
        entry->points_adjuststart_topreset(offset);
}

void effepres::points_adjuststart_frompreset(double offset)
{
    for (const Ref<effpresetin>& entry : pp)
        entry->points_adjuststart_frompreset(offset);
}

bool effepres::iswithpoints_and_startlength(std::int64_t set) const
{
    for (const Ref<effpresetin>& entry : pp) {
        const Ref<pointarrc>& points = At(entry->pPoints, set);
        if (!points)
            continue;
        for (const Ref<PointArr>& envelope : points->params) {
            // Both conditions must hold for the same envelope.
            if (envelope->Count(false) > 0 && envelope->lenp != 0)
                return true;
        }
    }
    return false;
}

double effepres::points_adjuststart_frompreset_getfirstparamstart() const
{
    double first = 0;
    // Starting from 0, entries giving -0.5 and -2 yield -2.
    for (const Ref<effpresetin>& entry : pp)
        first = std::min(first, entry->points_adjuststart_frompreset_getfirstparamstart());
    return std::min(0.0, first);
}
