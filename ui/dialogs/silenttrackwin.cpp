#include "ui/dialogs/silenttrackwin.h"

#include "app/globals/globalsettings.h"
#include "ui/kit/actioncontainer.h"
#include "ui/main/maw.h"

#include <algorithm>

namespace {

constexpr std::int64_t longest = 8 * 3600;

// A field's whole number; 0 for a text that holds none.
std::int64_t whole(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value > 0 ? std::int64_t(value) : 0;
}

} // namespace

platform::Ref<SilentTrackWin> SilentTrackWin::instance()
{
    static platform::Ref<SilentTrackWin> window;
    if (!window)
        window = platform::New<SilentTrackWin>();
    return window;
}

void SilentTrackWin::Construct()
{
    minutes = QString::number(Globals::SilentTrackLength / 60);
    seconds = QString::number(Globals::SilentTrackLength % 60);
}

void SilentTrackWin::Save(bool ok)
{
    if (!ok)
        return;
    const std::int64_t total = std::min(longest, whole(minutes) * 60 + whole(seconds));
    Globals::SilentTrackLength = total;
    ActionContainer action(QStringLiteral("addsilenttrack"));
    action.Value[0] = platform::Variant(total / 60);
    action.Value[1] = platform::Variant(total % 60);
    if (Globals::mainWindow)
        Globals::mainWindow->ActionBuffer(action);
}
