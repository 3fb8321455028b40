// The main window's three tab strips: the main tab strip chooses the current
// tab, each device-tab strip chooses the sub-tab its panel shows and folds or
// unfolds the panel on a double click; and the switches of the library and
// playlist sub-panels of the current tab. Every change reaches the canvas
// through the layout pass each handler runs last.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "platform/exceptions.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// A copy of the view the list shows; nothing when the list shows none.
Ref<plitlivie> copyOfShown(const Ref<songListsc>& list)
{
    if (!list)
        throw platform::MissingObjectException("song list");
    return list->Current ? list->Current->Duplicate() : nullptr;
}

TabClass& currentTab()
{
    if (!Globals::ctab)
        throw platform::MissingObjectException("Globals::ctab");
    return *Globals::ctab;
}

} // namespace

std::int64_t maw::devicetabpanelIndex(const Ref<MainTabPanelsc>& strip) const
{
    return strip && strip == devicetabpanel(1) ? 1 : 0;
}

void maw::MainTabPanel_Loadtcon(const Ref<MainTabPanelsc>&, std::int64_t index)
{
    // The tab left keeps its list views as the user left them.
    const Ref<TabClass> left = platform::At(Globals::MainTabs, Globals::CurrentTab());
    left->Library = copyOfShown(mawra::tlist);
    left->DrawerList = copyOfShown(mawra::drawerlist);
    interf->LockDrawing = true;
    Globals::SetCurrentTab(index);
    TabClass& tab = currentTab();
    for (std::int64_t k = 0; k < 2; ++k) {
        const Ref<tabdevtab>& panel = tab.devtabs[std::size_t(k)];
        if (!panel)
            throw platform::MissingObjectException("device tab panel");
        if (const Ref<MainTabPanelsc> strip = devicetabpanel(k))
            strip->Load(panel->item, tab.CurrentDeviceTab(k));
    }
    UpdUI(true, 0, 0);
}

void maw::devicetabpanel_Loadtcon(const Ref<MainTabPanelsc>& strip, std::int64_t index)
{
    const std::int64_t k = devicetabpanelIndex(strip);
    // Choosing a sub-tab unfolds a folded panel.
    currentTab().devicetabHidden[std::size_t(k)] = false;
    Globals::CurrentDeviceTab(k, index);
    UpdUI(false, 0, 0);
}

bool maw::devicetabpanel_doubleclick(const Ref<MainTabPanelsc>& strip, std::int64_t)
{
    const std::int64_t k = devicetabpanelIndex(strip);
    bool& folded = currentTab().devicetabHidden[std::size_t(k)];
    folded = !folded;
    UpdUI(false, 0, 0);
    // The strip treats the press as a plain one on its selected tab.
    return false;
}

void maw::UpdateTabSub(std::int64_t area, std::int64_t index)
{
    TabClass& tab = currentTab();
    if (area == 0) {
        bool& shown = platform::At(tab.ShowLibrarySub, index);
        shown = !shown;
        // Sub-panel 8 is the file browser's locations list.
        if (index == 8)
            Updatelocations();
    } else if (area == 1) {
        bool& shown = platform::At(tab.ShowPlaylistSub, index);
        shown = !shown;
    }
    UpdUI(true, 0, 0);
}
