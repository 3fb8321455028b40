// The image list panel's side of the slideshow: its settings object, the
// slideshow window it makes on demand, and the start/stop toggle.
#include "ui/lists/piclistsc.h"

#include "model/lists/imglistsetup.h"
#include "model/lists/plitli.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/slideshow/slideshowwin.h"

#include <QTimer>

using platform::Ref;

Ref<imgListSetup> piclistsc::Setup()
{
    const Ref<plitli> playlist = plist ? plist->CurrentZembrio() : nullptr;
    if (playlist) {
        if (!playlist->imgListSetupp)
            playlist->imgListSetupp = platform::New<imgListSetup>();
        return playlist->imgListSetupp;
    }
    static const Ref<imgListSetup> unlisted = platform::New<imgListSetup>();
    return unlisted;
}

void piclistsc::RunWinCreateIf()
{
    if (runWin)
        return;
    runWin = platform::New<slideshowwin>();
    runWin->weblist = platform::Self(this);
    runWin->Construct(platform::Self(this));
}

void piclistsc::StartStop(std::int64_t)
{
    RunWinCreateIf();
    if (running == 1) {
        running = 0;
        runWin->Stopped();
        if (Setup()->keepBKa() != 1) {
            const Ref<slideshowwin> window = runWin;
            runWin = nullptr;
            window->Closer();
            // The toggle may come from the window's own key, click or tick:
            // the window is let go once that has returned.
            QTimer::singleShot(0, [window] {});
        }
        return;
    }
    running = 1;
    runWin->Started();
    runWin->show();
}
