// The library panel's button events: a released click (code 6) on one of
// its seven buttons becomes a main window action; everything else that the
// routed children send is ignored.
#include "ui/library/librarycontainer.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

// The sender is matched by pointer, never by name, and its position in the array becomes the
// switch case. The result is an empty Variant on every path, so callers learn nothing from it
// about whether the click was handled.
Variant LibraryContainer::interfacEvents(const QString&, const Variant&, std::int64_t code, std::int64_t,
                                         const Ref<sc>& control, bool, bool)
{
    const sc* from = control.get();
    // The order here fixes the case numbers below: 0 is the back button, 1 to 5 are
    // HelperButton[0] to [4], and 6 is the add button. Reorder both together.
    const sc* buttons[] = {BackButton.get(),      HelperButton[0].get(), HelperButton[1].get(),
                           HelperButton[2].get(), HelperButton[3].get(), HelperButton[4].get(),
                           AddToPlaylistButton.get()};
    int which = -1;
    // The test on from keeps an empty sender from matching a button reference that is itself
    // empty.
    for (int i = 0; i < 7 && which < 0; ++i)
        if (from && from == buttons[i])
            which = i;
    if (which < 0 || code != 6)
        return {};

    switch (which) {
    case 0:
        if (control->RightClick())
            panelhost::Host().UpdateTabSub(0, 10);
        else
            (*mawra::tlist).folderBack();
        break;
    case 1:
        panelhost::Host().CalculateSelectionBPM(false, mawra::tlist);
        break;
    case 2:
        panelhost::Host().EditTags(false);
        break;
    case 3:
        if (control->RightClick()) {
            if (panelhost::Host().HasMainWindow())
                panelhost::Host().ScanArtwork(false, true);
        } else {
            // The flag is flipped before the list reload and the interface update, so both run
            // with the new state.
            TabClass& t = *Globals::ctab;
            t.ShowArtworkBrowser(!t.ShowArtworkBrowser());
            (*mawra::tlist).Load(-1);
            panelhost::Host().UpdUI(true, 0, 0);
            Globals::MessB(7);
        }
        break;
    case 4: {
        TabClass& t = *Globals::ctab;
        // The inner call with 0 reads the current state and the outer call, given its negation,
        // stores the new one.
        t.ShowBrowser(!t.ShowBrowser(0));
        panelhost::Host().UpdUI(false, 0, 0);
        (*mawra::tlist).Load(2);
        break;
    }
    case 5: {
        TabClass& t = *Globals::ctab;
        t.ShowAlphabets(!t.ShowAlphabets());
        panelhost::Host().UpdUI(true, 0, 0);
        break;
    }
    case 6:
        panelhost::Host().AddFromLibraryToLivePlaylist(control->RightClick() ? 1 : 0, 0, 0);
        Globals::MessB(1);
        break;
    }
    return {};
}
