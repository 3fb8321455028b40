// The main window's housekeeping pass: small periodic chores of three
// speeds, run by the scheduler right after every slow pass. Each chore has
// its own tick stamp; a stamp is written at a fixed point, so a failing
// chore is either tried again at the next run (the transition reset) or
// waits its full period (the date and the file browser).
#include "ui/main/maw.h"

#include "model/songs/smallservices.h"
#include "base/settings/prefmo.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/clock.h"
#include "ui/kit/dialogs/repwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

namespace {

// A focused search field that the window's last resize left hidden or at
// the very edge of the canvas gives its focus up, so that typing does not go
// into a field nobody sees.
void dropHiddenSearchFocus(sc& field, const pgui& canvas)
{
    if (!field.HasFocus)
        return;
    if (!field.s_Visibleget() || field.topp > std::int64_t(canvas.height()) - 6 ||
        field.lef > std::int64_t(canvas.width()) - 15)
        field.LoseFocus();
}

} // namespace

void maw::Timer3sec()
{
    if (platform::Ticks() - timer3secticks > 60) {
        timer3secticks = platform::Ticks();
        prefmo::pDateNowUpdate();
        FileBrowserModule::clean();
    }

    prefmo::setupfloatingwindtimer();

    if (platform::Ticks() - timer1secticks > 20) {
        mawra::sublist->transiResetList->CheckUpdate();
        timer1secticks = platform::Ticks();
        dropHiddenSearchFocus(*mawra::searchfieldp, *interf);
    }

    // The main playlist's time column follows the playing deck's position;
    // in automatic mode the whole list is redrawn for it every five seconds.
    if (Globals::mmoAuto() && platform::Ticks() - timer5secticks > 300 &&
        prefmo::playlistcounterpositionupdate == 1) {
        mawra::sublist->Draw(-1);
        timer5secticks = platform::Ticks();
    }
}
