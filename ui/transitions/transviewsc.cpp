// The transition view's reading of its navigator and of its effect mode.
#include "ui/transitions/transviewsc.h"

#include "ui/lists/songlistsc.h"
#include "ui/transitions/transeffdisp.h"

#include <algorithm>

std::int64_t transViewsc::EditIndex() const { return sublist ? std::min<std::int64_t>(1, sublist->audioNavi) : 0; }

bool transViewsc::FXEdit() const
{
    const platform::Ref<transEffDisp> panel = fxmain.Get();
    return FXMode[3] == 1 && panel && panel->CurEff();
}
