// The point editor's envelope: resolved afresh at every use from the panel
// holding the editor (its current effect, the side it edits and its
// selected parameter), and the display list tp built from it: an invisible
// edge point at x 0, the envelope's points (or its processed points) with
// the pending point among them by its x, and an invisible edge point at x 1.
#include "ui/transitions/pointeditor/xydisp.h"

#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"
#include "model/transitions/ttransi.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

Ref<ttransi> xydisp::RTrans() const
{
    const Ref<transEffDisp> panel = main.Get();
    const Ref<transViewsc> view = panel ? panel->main.Get() : nullptr;
    return view ? view->Curt() : nullptr;
}

Ref<PointArr> xydisp::Points(std::int64_t, std::int64_t paramIndex, std::int64_t create)
{
    const Ref<transEffDisp> panel = main.Get();
    if (!panel)
        return nullptr;
    std::int64_t param = paramIndex;
    if (param == -1) {
        const platform::Variant answer = interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 37);
        param = answer.IsNull() ? -1 : answer.IntegerValue();
    }
    if (param == -1)
        param = 0;
    if (clmode == 0 && !RTrans())
        return nullptr;
    const Ref<effe> unit = panel->CurEff();
    if (!unit)
        return nullptr;
    const std::size_t item = panel->af() == 1 ? 1 : 0;
    if (!unit->pPoints[item]) {
        if (create != 1)
            return nullptr;
        unit->pPoints[item] = platform::New<pointarrc>();
    }
    // A parameter row outside the set's lanes has no envelope.
    if (param < 0 || param >= pointarrc::places)
        return nullptr;
    return unit->pPoints[item]->params[std::size_t(param)];
}

std::int64_t xydisp::pointUb()
{
    const Ref<PointArr> envelope = Points(-1, -1, 0);
    return envelope ? envelope->Count(false) - 1 : -1;
}

bool xydisp::DispArrCreate(std::int64_t effectIndex, std::int64_t paramIndex, std::int64_t displayOnly)
{
    const Ref<PointArr> envelope = Points(effectIndex, paramIndex, 0);
    prev_points = envelope;
    if (!envelope)
        return false;
    tp->Clear();
    down_isfirst = false;
    down_islast = false;
    bool placed = false;
    const bool pending = displayOnly == 0 && down && temp;
    const std::int64_t n = envelope->Count(false);
    const auto at = [&](std::int64_t i) { return envelope->points->point(i); };
    if (pending && (n == 0 || temp->X() < at(0)->X())) {
        tp->append(temp);
        down_isfirst = true;
        placed = true;
    }
    for (std::int64_t i = 0; i < n; ++i) {
        tp->append(at(i));
        if (pending && !placed && at(i)->X() <= temp->X() && (i == n - 1 || temp->X() <= at(i + 1)->X())) {
            tp->append(temp);
            down_islast = i == n - 1;
            placed = true;
        }
    }
    DispArrCreate_processpoints(-1, -1, 0);
    if (tp->p.empty())
        return true;
    auto first = platform::New<PointXY>(0.0, tp->p.front()->y());
    first->pointvisible = false;
    tp->insert(0, first);
    auto last = platform::New<PointXY>(1.0, tp->p.back()->y());
    last->pointvisible = false;
    tp->append(last);
    return true;
}

bool xydisp::DispArrCreate_processpoints(std::int64_t effectIndex, std::int64_t paramIndex, std::int64_t)
{
    const Ref<PointArr> envelope = Points(effectIndex, paramIndex, 0);
    if (!envelope || envelope->processpointsmode == 0)
        return false;
    envelope->processPoints(tp);
    if (!envelope->pointsproc || envelope->pointsproc->p.empty())
        return false;
    const std::vector<Ref<PointXY>> processed = envelope->pointsproc->p;
    tp->Clear();
    for (const Ref<PointXY>& p : processed)
        tp->append(p);
    return false;
}
