/*
 * Moves the main strip to another tab: setToLibTab goes through ChangeTab, so the owner is told,
 * while tabwinApply reloads the strip and sets listn directly.
 */
#include "ui/library/tabs/maintabs.h"

#include "platform/checked.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "base/values/columnstore.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::Ref;

namespace tabmodule {

Ref<ColumnStore> copiedcolumns;
Ref<TabClass> copiedTab;

namespace {

// The strip, while the main window has one.
Ref<MainTabPanelsc> strip()
{
    return panelhost::Host().MainTabPanel();
}

} // namespace

void setToLibTab()
{
    std::int64_t choice = -1;
    std::int64_t best = 0;
    for (qsizetype i = 0; i < Globals::MainTabs.size(); ++i) {
        const TabClass& tab = *Globals::MainTabs[i];
        if (!tab.showlibraryval)
            continue;
        // No panels give 101, one gives 100 and three give 98; the <= below lets a later equal tab
        // replace the earlier choice.
        const std::int64_t room = 100 - (tab.Shown.size() - 1);
        if (best <= room) {
            choice = i;
            best = room;
        }
    }
    if (choice != -1)
        strip()->ChangeTab(choice, false);
}

void tabwinApply(std::int64_t index)
{
    const Ref<MainTabPanelsc> tabs = strip();
    if (tabs)
        tabs->Load(Globals::MainTabs, -1);
    if (index != -1) {
        Globals::SetCurrentTab(std::min<std::int64_t>(index, Globals::MainTabs.size() - 1));
        if (tabs) {
            // Has to follow Load, which sets listn itself from the old tab's name.
            tabs->listn = index;
            tabs->Draw();
        }
    }
    panelhost::Host().UpdUI(true, 0, 0);
}

} // namespace tabmodule
