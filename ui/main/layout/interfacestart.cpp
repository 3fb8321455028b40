// The main window's last start-up step: the lists, editors and tab strips the
// first layout pass needs are readied, the main timer is left set up but
// off, then the layout is unlocked, the first pass runs and the canvas is
// drawn. The unlocking, the first pass and the drawing happen however the
// readying ends, so a document that fails to reopen does not leave the
// window unlaid for the whole run; the failure is passed on afterwards.
#include "ui/main/maw.h"

#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/transitionrotation.h"
#include "platform/exceptions.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/librarycontainer.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/library/ptabviesc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <QWidget>

using platform::Ref;

namespace {

using platform::need;

} // namespace

// A window built without its whole assembly lacks some of the lists and
// editors; what it lacks has nothing to ready. A composition editor without
// its document is a fault.
void maw::ShowGrophicsPrepare()
{
    const Ref<songListsc> playlist = mawra::sublist;
    if (playlist)
        playlist->SetPlaylistChanged();
    // With transition rotation on, the rotation starts at its first template.
    TransitionRotationmodule::TransitionRotationIndex = -1;
    TransitionRotationmodule::CheckRotation(1);
    if (playlist)
        playlist->Clean();
    timertimer& timer = *mainTimer();
    timer.Period2(39);
    timer.SetMode(platform::TimerMode::Off);
    if (mawra::tlist)
        mawra::tlist->lockload[0] = 0;
    for (const Ref<complayerview>& view : playbackOptions::complview)
        if (view)
            need(view->clp, "complview.clp").reopen();
    for (const Ref<complayerview>& view : playbackOptions::complview)
        if (view)
            need(view->eff.get(), "complview.eff").Start();
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->listn(true, 0);
    if (Globals::Prefs)
        Globals::Prefs->readMaw();
    if (mawra::libraryarea && mawra::libraryarea->LibraryTabs)
        mawra::libraryarea->LibraryTabs->init();
    if (playbackOptions::saveOpts)
        playbackOptions::saveOpts->openOnLaunch();
}

void maw::ShowGrophics()
{
    // Unlocks the layout, runs the first pass and draws the whole canvas.
    const auto start = [this] {
        locksetinterface = 0;
        UpdUI(true, 0, 0);
        pgui& canvas = need(interf.get(), "maw.interf");
        canvas.LockDrawingSecond = false;
        canvas.DrawAll(nullptr, false, 0);
        canvas.canvas()->setFocus();
    };
    try {
        ShowGrophicsPrepare();
    } catch (...) {
        start();
        throw;
    }
    start();
}
