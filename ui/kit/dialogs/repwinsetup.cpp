#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "ui/kit/dialogs/repwin.h"
#include "input/keys/keybmod.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/mainwindowview.h"

namespace prefmo {

namespace {

// The note for the mode, unless it is open with that mode already.
void showNote(const QString& text, std::int64_t mode)
{
    const repwin* open = repwin::current();
    if (repwinopen && open && open->mode == mode)
        return;
    repwin::instance().Construct(text, mode);
}

} // namespace

void setupfloatingwindtimer()
{
    platform::Window* front = Globals::fwindow(0);
    windowm* mainWindow = Globals::mainView().window();
    if (front && front->isVisible() && front == mainWindow) {
        if (keybmod::shortwinopen)
            showNote(QStringLiteral("Keyb Edit"), 0);
        else if (keybmod::midiwinopen)
            showNote(QStringLiteral("Controller Edit"), 1);
        else if (amo::IsRecordingEditor)
            // The main window is in front, so no review window is.
            showNote(QStringLiteral("Recorded Audio"), 2);
    }
    windowm* skinned = dynamic_cast<windowm*>(front);
    if (skinned && skinned != mainWindow && skinned->hasfocus1 == 0)
        skinned->SetFocus1();
}

} // namespace prefmo
