// The main window's layout pass: from the current tab, the window size and
// the full-screen state it places the rows at the top (in-window menu bar,
// tab strip), the device column and the list boxes, and every device the tab
// shows. A first pass that has to learn the height of the device stack runs
// the pass once more with that height. While a mouse button is held on the
// canvas (no drag item, not a drag itself) the pass only notes that it is
// due, and the canvas runs it at mouse-up.
#include "ui/main/maw.h"

#include "ui/kit/platform/mbsrep.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/main/layout/panelhiding.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/numbers.h"
#include "platform/thread.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/uiclasses.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "ui/main/layout/layoutpass.h"
#include "ui/registry/mawra.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdisplayclass.h"

using platform::Ref;

bool maw::updUItestifhidden(const platform::Ref<sc>& control)
{
    const platform::Ref<platform::Dictionary>& hidden = prefmo::showhidedevicesabovecursordict;
    return hidden && control && hidden->HasKey(platform::Variant(control->scid));
}

void maw::UpdUI(bool reloadLists, std::int64_t fromDrag, std::int64_t measuredHeight)
{
    const Ref<maw> main = Globals::mainWindow;
    if (!main) {
        ++UpdUICount;
        return;
    }
    main->UpdUIRun(reloadLists, fromDrag, measuredHeight);
}

void maw::UpdUIRun(bool reloadLists, std::int64_t fromDrag, std::int64_t measuredHeight)
{
    ++UpdUICount;
    // Until the window is first shown the layout stays locked; a window not
    // built yet has nothing to lay out.
    if (locksetinterface == 1 || !Constructed)
        return;
    updui_prehei = measuredHeight;
    window->FillWithBackColor();
    FitCanvasBackground();

    // A press held on the canvas: the pass runs once at the release, with the
    // last request's reloadLists.
    if (interf->mousedownvp && fromDrag == 0 && !interf->CurrentDragItem) {
        interf->LockDrawing = false;
        interf->refreshUIOnMouseUp = reloadLists ? 1 : 2;
        return;
    }

    ++UpdUIPassesStarted;
    mawLayoutPass pass;
    pass.reloadLists = reloadLists;
    pass.fromDrag = fromDrag;
    pass.measuredHeight = measuredHeight;
    pass.measuredAtEntry = measuredHeight;
    try {
        if (!UpdUIHeader(pass))
            return;
        UpdUIShortWindow(pass);
        UpdUIDeviceColumn(pass);
        UpdUIBoxGroups(pass);
        UpdUIPrepareWalk(pass);
        UpdUIDeviceWalk(pass);

        // A first pass that did not know the stack's height hands over to a
        // second one that does.
        const std::int64_t measured = platform::Trunc(double(pass.top) - pass.deviceTop);
        const Ref<TabClass>& tab = Globals::ctab;
        const bool atBottom = tab->DevicePlacement == 2 || tab->DevicePlacement == 3;
        if (pass.top != 0 && ((atBottom && pass.measuredHeight == 0) || pass.measuredHeight == -1)) {
            UpdUIRun(reloadLists, fromDrag, measured == 0 ? 1 : measured);
            return;
        }

        for (std::int64_t k = 0; k < prefmo::numSamplers; ++k) {
            const Ref<SamplerDisplayClass> display = platform::At(sampmo::disp, k);
            for (const Ref<sc> button : {display->controlbutton, display->edit})
                if (button)
                    button->Draw(nullptr, false, false);
            platform::YieldToNextThread();
        }
        UpdUISpaceBeside(pass);
        UpdUIComplete(pass);
    } catch (...) {
        // The changes made so far stay, but the canvas draws again.
        interf->LockDrawing = false;
        throw;
    }
}

bool maw::UpdUIHeader(mawLayoutPass& pass)
{
    if (Globals::uiclassesp)
        Globals::uiclassesp->update_maw();
    // Lengths are zoomed from here on; a zoom not applied yet counts as none.
    if (ProGrophics::guizoom2 == 0)
        ProGrophics::guizoom2 = 1;
    interf->guizoom2_apply();
    interf->LockDrawing = true;
    prefmo::setpguipos(*interf, nullptr, 0);

    pass.headerBottom = 0;
    pass.availWidth = double(interf->width());
    pass.availHeight = double(interf->height());
    const Ref<TabClass>& current = Globals::ctab;
    if (current && (!prefmo::setpguiPosIs(1) || prefmo::interfacepositioning() == 1)) {
        if (current->ival[0] == 1)
            pass.availWidth *= 2;
        if (current->ival[1] == 1)
            pass.availHeight *= 2;
    }

    used.clear();
    Bar->s_visible(false, false);

    const std::int64_t libraryTabsHeight = Globals::Prefs->Int(QStringLiteral("libtabssize"), 11) + 11;
    const Ref<ptabviesc>& libraryTabs = mawra::libraryarea->LibraryTabs;
    if (libraryTabs->hei != libraryTabsHeight)
        libraryTabs->hei = libraryTabsHeight;

    interf->RemoveEffects(0);
    // Full screen without the in-window menu bar keeps the system menu bar
    // sliding in over the top rows.
    if (window->uimode == std::array<std::int64_t, 2>{3, 1})
        pass.headerBottom += 20;

    // Without a system menu bar the menu bar is always drawn in the window.
    const bool drawnMenuBar = Globals::hideOSB || !mbsrep::HasSystemMenuBar();
    if (drawnMenuBar) {
        mawMenuBar->topp = pass.headerBottom;
        mawMenuBar->s_visible(false, true);
        mawMenuBar->wid = platform::Trunc(pass.availWidth);
        mawMenuBar->hei = prefmo::menubartextsize_rowheight();
        mawMenuBar->lef = 0;
        pass.headerBottom += mawMenuBar->hei + 6;
    } else {
        mawMenuBar->s_visible(false, false);
    }
    if (Globals::IsFullscreen && !drawnMenuBar)
        pass.headerBottom += 6;

    if (Globals::MainTabs.size() >= 2 && Globals::Prefs->Int(QStringLiteral("hide tab select"), 0) == 0) {
        MainTabPanel->topp = pass.headerBottom;
        MainTabPanel->lef = 0;
        MainTabPanel->wid = platform::Trunc(pass.availWidth);
        pass.headerBottom += MainTabPanel->hei + 2;
        MainTabPanel->s_visible(false, true);
    } else {
        MainTabPanel->s_visible(false, false);
    }

    updui_rh = pass.headerBottom;
    const std::int64_t index = Globals::CurrentTab();
    // Without a current tab drawing stays locked until a later pass.
    return index >= 0 && index < Globals::MainTabs.size() && Globals::MainTabs[index];
}
