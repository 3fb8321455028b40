// The transition view's reading of its navigator and of its effect mode,
// and the height of its wave lanes.
#include "ui/transitions/transviewsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/values/tabclass.h"
#include "model/lists/plit.h"
#include "model/transitions/ttransi.h"
#include "ui/lists/songlistsc.h"
#include "ui/transitions/transeffdisp.h"

#include <algorithm>

std::int64_t transViewsc::EditIndex() const { return sublist ? std::min<std::int64_t>(1, sublist->audioNavi) : 0; }

std::int64_t transViewsc::Diwaveheight() const
{
    const bool alternative = Globals::ctab && Globals::ctab->boolv[2];
    return prefmo::transeditwaveheight[alternative ? 1 : 0];
}

bool transViewsc::FXEdit() const
{
    const platform::Ref<transEffDisp> panel = fxmain.Get();
    return FXMode[3] == 1 && panel && panel->CurEff();
}

// The transition the fade-type choices act on: the one the view shows and
// edits, else the one of the outgoing entry the view was given.
static platform::Ref<ttransi> fadeTypeTarget(const transViewsc& view)
{
    if (view.transiv)
        return view.transiv;
    return view.item[0] ? view.item[0]->transi() : nullptr;
}

void transViewsc::FadeOutType(std::int64_t type)
{
    if (const platform::Ref<ttransi> shown = fadeTypeTarget(*this))
        shown->fadeouttypeval = type;
}

void transViewsc::FadeInType(std::int64_t type)
{
    if (const platform::Ref<ttransi> shown = fadeTypeTarget(*this))
        shown->fadeintypeval = type;
}
