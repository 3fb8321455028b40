// An effect unit's settings to and from presets, and its automation
// envelopes on their way to the engine.
#include "model/effects/effe.h"

#include "model/effects/effepres.h"
#include "model/effects/pointarrc.h"
#include "platform/checked.h"
#include "platform/scopeexit.h"
#include "platform/softlib.h"
#include "model/effects/effectpanels.h"
#include "model/effects/effpresetin.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "vorta.h"

using platform::At;
using platform::New;
using platform::Ref;

// Takes a snapshot that later changes to the unit do not reach: the values are copied and the
// envelopes duplicated. Any withoutPoints other than 0 leaves the envelopes out.
Ref<effpresetin> effe::ToPresetn(std::int64_t withoutPoints) const
{
    Ref<effpresetin> entry = New<effpresetin>();
    entry->name = name;
    entry->type = Type;
    entry->fParamVal = fParamVal;
    entry->iparamDimcount = iParamDimCount;
    entry->iparamCount = iparamCount;
    for (std::int64_t j = 0; j < iParamDimCount; ++j) {
        for (std::int64_t k = 0; k < iparamCount; ++k)
            At(At(entry->iParamVal, j), k) = At(At(iParamVal, j), k);
    }
    if (withoutPoints == 0) {
        for (std::size_t set = 0; set < pPoints.size(); ++set) {
            if (pPoints[set])
                entry->pPoints[set] = pPoints[set]->Duplicate();
        }
    }
    entry->EnabledVal = EnabledVal;
    return entry;
}

Ref<effepres> effe::ToPreset(std::int64_t withoutPoints) const
{
    Ref<effepres> list = New<effepres>(effepres::kindEffect);
    list->AddPreset(ToPresetn(withoutPoints));
    // The preset takes the name of its only entry, so that nname and name() agree.
    list->nname = list->GetPreset(0)->name;
    return list;
}

void effe::FromPreset(const Ref<effepres>& list)
{
    // A null preset is ignored, while one without entries raises OutOfRangeException in GetPreset.
    if (list)
        FromPreset(list->GetPreset(0));
}

// Applies the stored values through the unit's own setters instead of writing the fields. The unit
// keeps its Type, and its own counts bound the loops; entry->type is not looked at, so the caller
// has to pair an entry with a unit of the same type.
void effe::FromPreset(const Ref<effpresetin>& entry)
{
    if (!entry)
        return;
    name = entry->name;
    Enabled(entry->EnabledVal);
    for (std::int64_t i = 0; i < floatCount; ++i)
        fParam(i, entry->fParamVal[std::size_t(i)]);
    for (std::int64_t j = 0; j < iParamDimCount; ++j) {
        for (std::int64_t k = 0; k < iparamCount; ++k)
            iParam(j, k, At(At(entry->iParamVal, j), k));
    }
    // A delay's float parameter 8 is never taken from a preset.
    if (Type == 0)
        fParam(8, 0.25);
    // The unit gets copies, so editing its envelopes leaves the preset as it was. A set the entry
    // lacks is cleared in the unit too.
    for (std::size_t set = 0; set < pPoints.size(); ++set)
        pPoints[set] = entry->pPoints[set] ? entry->pPoints[set]->Duplicate() : nullptr;
    if (Display())
        effectPanels().redraw(*this);
    // Comes last because it sends what pPoints holds by now.
    updatePoints();
}

Ref<pointarrc> effe::Pointsp(std::int64_t index) const { return At(pPoints, index); }

// Sends both point sets to every engine effect of the unit, each set under its own lock on that
// effect.
void effe::updatePoints()
{
    const std::vector<VortaEffect*> handles = engineEffects();
    if (handles.empty())
        return;
    // Every export is bound before the first lock, so that a missing one
    // fails while no engine effect is locked.
    const auto lock = VORTA(eff_intm);
    const auto setPointCount = VORTA(eff_setPointCount);
    const auto setPointParamInt = VORTA(eff_setPointParamInt);
    const auto allocPoints = VORTA(eff_allocPoints);
    const auto setPoint = VORTA(eff_setPoint);
    for (int set = 0; set < 2; ++set) {
        const Ref<pointarrc>& points = pPoints[std::size_t(set)];
        for (VortaEffect* handle : handles) {
            lock(handle, 0);
            // Whatever fails while the set is written, the lock is given back.
            platform::ScopeExit unlock([&] { lock(handle, 1); });
            // An absent or switched-off set is sent as a count of 0 instead of being skipped, so
            // the engine effect does not keep the places of an earlier set. The continue still
            // gives the lock back.
            if (!points || !points->isOn) {
                setPointCount(handle, set, 0);
                continue;
            }
            setPointCount(handle, set, int(pointarrc::places));
            for (int i = 0; i < int(pointarrc::places); ++i) {
                PointArr& envelope = *points->params[std::size_t(i)];
                // Processing comes before the list and count are fetched, since both are those of
                // the processed points.
                envelope.processPoints();
                const Ref<pointxylist> list = envelope.points_processed();
                setPointParamInt(handle, set, i, 0, envelope.once ? 1 : 0);
                const std::int64_t n = envelope.Count_processed(false);
                allocPoints(handle, set, i, int(n));
                // Index -1 carries the envelope's start and length; the points themselves follow
                // as 0 to n - 1.
                setPoint(handle, set, i, -1, envelope.start, envelope.lenp);
                // An envelope without points has no point 0 to read, so the remembered value then
                // stays as it was.
                if (n > 0)
                    envelope.lastFirstPointy = list->point(0)->y();
                for (std::int64_t l = 0; l < n; ++l) {
                    const Ref<PointXY> pt = list->point(l);
                    setPoint(handle, set, i, int(l), pt->X(), pt->y());
                }
            }
        }
    }
}
