// The tab layout editor's edits of the tabs: adding, removing and renaming
// a tab, the pop-up and placement menus, the "Defaults" menu, and the drops
// on its three lists.
#include "ui/library/tabs/tabwin.h"
#include "ui/library/tabs/tabwinparts.h"

#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/values/currenttab.h"
#include "base/values/tabclass.h"
#include "input/keys/modifierkeys.h"
#include "platform/text.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/library/tabs/tabdesignclass.h"

#include <array>

using platform::New;
using platform::Ref;

namespace {

// TabDesign_ChangePlacementIndex writes this name into its menu and Main_MenuSelection compares
// it, which is how a choice for a preview box is told from a choice in one of the two pop-ups.
const QString tabPlacementMenu = QStringLiteral("placementmenu");
// This text and the next are both what the menu shows and what Defaultsb_MenuSelectionev
// recognises the choice by, so the two methods must go on using the same constants.
const QString restoreDefaultTabs = QStringLiteral("Restore Default Tabs");
const QString emptyTabs = QStringLiteral("Empty");

// The areas a preview box can hold, in menu order, with their codes.
struct TabArea {
    const char* text;
    // The value kept in PlacementIndexval for a box. It is not the position in the menu: "Sources"
    // comes last there but has code 0.
    std::int64_t kind;
};
// A choice is looked up here by its text, not by its row, because areas the tab does not show are
// left out of the menu. With the library hidden, row 0 is "Main Playlist", whose code is 2.
constexpr std::array<TabArea, 3> tabAreas{TabArea{"Library", 1}, TabArea{"Main Playlist", 2}, TabArea{"Sources", 0}};

// Any kind other than 1 and 2 is answered with the flag of the sources.
bool tabAreaShown(const TabClass& tab, std::int64_t kind)
{
    return kind == 1 ? tab.showlibraryval : kind == 2 ? tab.Showplaylistval : tab.ShowSourcesVal;
}

bool tabDragFrom(const Ref<InternalDragItem>& item, const char* origin)
{
    return item && platform::TextEquals(item->Origin, QString::fromLatin1(origin));
}

} // namespace

// The new tab goes to the end of the list. The rows are reloaded before the last one is chosen,
// since that row does not exist in TabList until then.
void TabWin::plusbutton_UpActionValid()
{
    auto tab = New<TabClass>();
    tab->Constructor(false);
    tab->Name = QStringLiteral("New Tab");
    Globals::MainTabs.append(tab);
    LoadTabList();
    TabList->listn(true, Globals::MainTabs.size() - 1);
}

// The only remaining tab cannot be removed, so MainTabs is never emptied here.
void TabWin::minusbutton_UpActionValid()
{
    const std::int64_t f = TabList->listn();
    if (f < 0 || f >= Globals::MainTabs.size() || (f == 0 && Globals::MainTabs.size() == 1))
        return;
    // The main window leaves the tab before it goes.
    if (f == Globals::CurrentTab()) {
        Globals::Currenttabval = 0;
        postApply(0);
    }
    Globals::MainTabs.removeAt(f);
    LoadTabList();
    // The row that moved up into the gap is chosen, or the new last row if the gap was at the end.
    // Of three tabs, removing row 1 chooses row 1 again, the former row 2; removing row 2 leaves
    // two tabs and chooses row 1.
    TabList->listn(true, f < Globals::MainTabs.size() ? f : f - 1);
}

void TabWin::NameField_TextChanged1()
{
    if (nosave)
        return;
    if (const Ref<TabClass> tab = CurrentTab()) {
        tab->Name = NameField->Text();
        // TabList shows the name as well, so its cells are invalidated with each change of the
        // text.
        TabList->InvalidateCell(-1, -1);
    }
}

// The box is an index into the tab's PlacementIndexval; one outside it, or no chosen tab, opens no
// menu. Only areas the tab shows are offered.
void TabWin::TabDesign_ChangePlacementIndex(std::int64_t box, std::int64_t x, std::int64_t y)
{
    const Ref<TabClass> tab = CurrentTab();
    if (!tab || box < 0 || box >= std::int64_t(tab->PlacementIndexval.size()))
        return;
    auto menu = New<DMenu>();
    menu->name = tabPlacementMenu;
    // The selection handler receives nothing but the menu, so the box number travels in it.
    menu->extra = platform::Variant(box);
    for (const TabArea& area : tabAreas) {
        if (!tabAreaShown(*tab, area.kind))
            continue;
        menu->AddItem(QString::fromLatin1(area.text), QString());
        // This marks the item just added and therefore has to follow its AddItem.
        menu->LastChecked(tab->PlacementIndexval[std::size_t(box)] == area.kind);
    }
    // The press is measured from the preview's corner while the canvas shows the menu, hence the
    // preview's offset is added.
    Main()->ShowMenu(menu, x + TabDesign()->RealLeft(), y + TabDesign()->RealTop());
}

// Choices of three menus arrive here and are told apart by the menu's name. The pop-ups take the
// row number itself; for a preview box the row is turned back into an area through its text.
void TabWin::Main_MenuSelection(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const std::int64_t chosen = menu->SelectedItem();
    if (platform::TextEquals(menu->name, QStringLiteral("deviceplacementpopup"))) {
        deviceplacementPopup->listn(chosen);
        return;
    }
    if (platform::TextEquals(menu->name, QStringLiteral("nexttodevicespopup"))) {
        nexttodevicespopup->listn(chosen);
        return;
    }
    const Ref<TabClass> tab = CurrentTab();
    if (!tab || !platform::TextEquals(menu->name, tabPlacementMenu) || chosen < 0 || chosen >= menu->CoUNT())
        return;
    const QString text = menu->Items[std::size_t(chosen)]->text;
    for (const TabArea& area : tabAreas)
        if (platform::TextEquals(text, QString::fromLatin1(area.text))) {
            tab->PlacementIndex(menu->extra.IntegerValue(), area.kind);
            break;
        }
    TabDesign()->tab(tab);
}

// Builds the menu anew at each press and notes in tabdefaults the names of the sets offered, by
// which the selection handler later knows a set from the two fixed items.
void TabWin::Defaultsb_MouseDown(std::int64_t x, std::int64_t y)
{
    auto menu = New<DMenu>();
    menu->AddItem(restoreDefaultTabs, QString());
    menu->addsep();
    menu->AddItem(emptyTabs, QString());
    tabdefaults.clear();
    // The factory sets other than the default one, which "Restore Default
    // Tabs" reads.
    if (const Ref<foitem> sets = Globals::inResources(QStringLiteral("defaults")); sets && sets->exists)
        for (qsizetype i = 1; i <= sets->Count(); ++i) {
            // The entries count from 1 up to and including Count().
            const Ref<foitem>& set = sets->item[i];
            if (!set || platform::TextEquals(set->name, QStringLiteral("Main")))
                continue;
            // Tested before the name is appended, so the separator comes once, ahead of the first
            // set, and not at all when there is none.
            if (tabdefaults.isEmpty())
                menu->addsep();
            tabdefaults.append(set->name);
            menu->AddItem(set->name, QString());
        }
    // Sends the choice to the button, and so to Defaultsb_MenuSelectionev instead of
    // Main_MenuSelection.
    menu->returnto(Defaultsb);
    Main()->ShowMenu(menu, x + Defaultsb->lef, y + Defaultsb->topp);
}

void TabWin::Defaultsb_MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->SelectedItem() < 0 || menu->SelectedItem() >= menu->CoUNT())
        return;
    const QString text = menu->Items[std::size_t(menu->SelectedItem())]->text;
    QString set;
    for (const QString& name : tabdefaults)
        if (platform::TextEquals(name, text))
            set = name;
    // A name noted in tabdefaults is tried before the fixed texts.
    if (!set.isEmpty()) {
        Globals::Prefs->ReadTabsOnly(set);
    } else if (platform::TextEquals(text, restoreDefaultTabs)) {
        Globals::Prefs->ReadTabsOnly(QString());
    } else if (platform::TextEquals(text, emptyTabs)) {
        auto tab = New<TabClass>();
        tab->Constructor(false);
        tab->Name = QStringLiteral("Tab 1");
        // The whole list is replaced by this one tab, and row 0, the only row left, is applied at
        // once.
        Globals::MainTabs = {tab};
        tabmodule::tabwinApply(0);
    } else {
        return;
    }
    LoadTabList();
    TabList->listn(true, Globals::CurrentTab());
}

// DropRow is the gap before which the tab lands, from 0 to the number of tabs, where the last
// value means the end. Dropping a tab on its own row does nothing, even with Alt held.
void TabWin::TabList_DropObject(const Ref<InternalDragItem>& item)
{
    const std::int64_t drop = TabList->DropRow;
    if (!tabDragFrom(item, "tablist") || item->intvalue.empty())
        return;
    const std::int64_t m = item->intvalue[0];
    // A drop row left from another drag may lie outside the list.
    if (m < 0 || m >= Globals::MainTabs.size() || drop < 0 || drop > Globals::MainTabs.size() || m == drop)
        return;
    const Ref<TabClass> tab = Globals::MainTabs[m];
    if (Globals::KeyboardAltKey()) {
        // A copy removes nothing, so the drop row needs no correction here.
        Globals::MainTabs.insert(drop, tab->Duplicate());
        LoadTabList();
        TabList->listn(true, drop);
    } else {
        // Taking the tab out first moves later rows up by one. With A B C D, dragging row 0 to gap
        // 2 gives row 1 and B A C D; dragging row 3 to gap 1 keeps 1 and gives A D B C.
        const std::int64_t to = m < drop ? drop - 1 : drop;
        Globals::MainTabs.removeAt(m);
        Globals::MainTabs.insert(to, tab);
        TabList->listn(true, to);
    }
    TabList->ShowDropRow = false;
    if (const Ref<plistertsyd> host = TabList->owner.Get())
        host->SetFocusUp();
    TabList->Draw(-1);
}

// A drag from the available list adds a name to the tab, one from the shown list moves a name
// within it; other origins change nothing.
void TabWin::ShownList_DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<TabClass> tab = CurrentTab();
    if (!tab || !item || item->intvalue.empty())
        return;
    const std::int64_t u = item->intvalue[0];
    const std::int64_t drop = ShownList->DropRow;
    QList<QString>& shown = tab->Shown;
    if (drop < 0 || drop > shown.size())
        return;
    if (tabDragFrom(item, "availablelist")) {
        if (u < 0 || u >= AvailableNames.size())
            return;
        shown.insert(drop, AvailableNames[u]);
        LoadAvailable();
        LoadShown();
    } else if (tabDragFrom(item, "shownlist")) {
        if (u < 0 || u >= shown.size() || u == drop)
            return;
        const QString name = shown.takeAt(u);
        // The gap is corrected for the name just taken out: with P Q R, row 0 dropped at gap 3
        // goes to row 2 and gives Q R P.
        const std::int64_t to = drop < u ? drop : drop - 1;
        shown.insert(to, name);
        ShownList->listn(true, to);
        ShownList->Draw(-1);
    }
}

// Only the tab's Shown list is edited; the place of the drop does not matter, as both lists are
// then loaded again from the data.
void TabWin::AvailableList_DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<TabClass> tab = CurrentTab();
    if (!tab || !tabDragFrom(item, "shownlist") || item->intvalue.empty())
        return;
    const std::int64_t u = item->intvalue[0];
    if (u < 0 || u >= tab->Shown.size())
        return;
    tab->Shown.removeAt(u);
    LoadAvailable();
    LoadShown();
}
