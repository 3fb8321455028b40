// The transition view's time marks, its decode progress bar and the switch
// into fade editing while Shift is held over it.
#include "ui/transitions/transviewsc.h"

#include "base/settings/prefs.h"

void transViewsc::UpdateTime(bool, bool, bool) { ++timeUpdates; }

void transViewsc::SetProgress(double fraction)
{
    if (Globals::Prefs && Globals::Prefs->Int(QStringLiteral("hidprog"), 0) == 1)
        return;
    const auto percent = std::int64_t(fraction * 100);
    if (percent == progress)
        return;
    progress = percent;
    ++redraws;
}

void transViewsc::FadeMode(bool noRedraw, bool shift)
{
    fadeshift = shift;
    // The view has no dragging of fade points yet, so nothing holds the
    // mode while one is edited.
    if (shift == fademode)
        return;
    fademode = shift;
    if (!noRedraw)
        ++redraws;
}
