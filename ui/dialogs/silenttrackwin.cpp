#include "ui/dialogs/silenttrackwin.h"

#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalsettings.h"
#include "base/dialogs/actioncontainer.h"

#include <algorithm>

platform::Ref<SilentTrackWin> SilentTrackWin::instance()
{
    static platform::Ref<SilentTrackWin> window = platform::New<SilentTrackWin>();
    return window;
}

void SilentTrackWin::Construct()
{
    ++constructs;
    minutes = Globals::SilentTrackLength / 60;
    seconds = Globals::SilentTrackLength % 60;
}

void SilentTrackWin::Show() { ++shows; }

void SilentTrackWin::Save(bool ok)
{
    if (!ok)
        return;
    const std::int64_t total = std::clamp<std::int64_t>(minutes * 60 + seconds, 0, maximumSeconds);
    Globals::SilentTrackLength = total;
    ActionContainer action(QStringLiteral("addsilenttrack"));
    action.Value[0] = total / 60;
    action.Value[1] = total % 60;
    Windows().PostAction(action);
}
