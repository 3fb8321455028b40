// The device tab editor's drags: a sub-tab dragged within its list moves to
// the drop row (Option held: a copy goes there), a panel dragged from "Not
// Shown" onto "Shown" joins the chosen sub-tab at the drop row, one dragged
// back leaves it, and one dragged within "Shown" moves. Each list names
// where a drag began in the item's origin and takes only the drags it can
// use; a row dropped onto itself stays.
#include "ui/library/tabs/devicetabwin.h"
#include "ui/library/tabs/devicetablists.h"

#include "base/values/tabclass.h"
#include "input/keys/modifierkeys.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>

using platform::Ref;

namespace {

const QString tabListOrigin = QStringLiteral("tablist");
const QString availableOrigin = QStringLiteral("availablelist");
const QString shownOrigin = QStringLiteral("shownlist");

// The count itself is a valid result and means after the last row: with 4 rows, a DropRow of 6
// gives 4 and one of -1 gives 0.
std::int64_t dropRowWithin(const plister& list, std::int64_t count)
{
    return std::clamp<std::int64_t>(list.DropRow, 0, count);
}

} // namespace

void DeviceTabWin::bindDrags()
{
    TabList->dragStarted = [](InternalDragItem& item, std::int64_t row) {
        if (row < 0)
            return false;
        // The row is stored because the drop handlers read it back with intvalue.front();
        // NameList::DropObject turns away items without integers, so front() has a value there.
        item.AddInteger(row);
        item.Origin = tabListOrigin;
        item.ShowPoctureAlways = false;
        item.NoPocture = true;
        return true;
    };
    TabList->accepts = [](const QString& origin) { return origin == tabListOrigin; };
    TabList->dropped = [this](const InternalDragItem& item) { TabList_DropObject(item); };

    // This list gets no accepts hook and so shows no drop line; AvailableList_DropObject checks
    // the origin itself before it takes a panel back.
    AvailableList->dragStarted = [this](InternalDragItem& item, std::int64_t row) {
        if (row < 0)
            return false;
        item.AddInteger(row);
        item.AddString(AvailableNames.value(row));
        item.Origin = availableOrigin;
        item.ShowPoctureAlways = true;
        return true;
    };
    AvailableList->dropped = [this](const InternalDragItem& item) { AvailableList_DropObject(item); };

    ShownList->dragStarted = [this](InternalDragItem& item, std::int64_t row) {
        item.AddInteger(row);
        const Ref<TabClass> tab = CurrentTab();
        if (!tab)
            return false;
        item.AddString(tab->Shown.value(row));
        item.Origin = shownOrigin;
        item.ShowPoctureAlways = false;
        item.NoPocture = false;
        return true;
    };
    ShownList->accepts = [](const QString& origin) { return origin == availableOrigin || origin == shownOrigin; };
    ShownList->redrawOnEnter = true;
    ShownList->dropped = [this](const InternalDragItem& item) { ShownList_DropObject(item); };
}

void DeviceTabWin::TabList_DropObject(const InternalDragItem& item)
{
    if (item.Origin != tabListOrigin || !ditem)
        return;
    const std::int64_t m = item.intvalue.front();
    const std::int64_t drop = dropRowWithin(*TabList, ditem->size());
    if (m < 0 || m >= ditem->size() || m == drop)
        return;
    const Ref<TabClass> dragged = (*ditem)[m];
    if (Globals::KeyboardAltKey()) {
        // The copy goes in before the drop row and the original stays. The list gains a row here,
        // so its rows are rebuilt before the copy is selected; a move keeps the row count.
        ditem->insert(drop, dragged->Duplicate());
        LoadTabList();
        TabList->listn(true, drop);
    } else {
        // drop counts rows with the dragged one still in place, while move() wants the final
        // index. A move down therefore loses one: row 1 dropped at 4 ends at 3, but row 3 dropped
        // at 1 ends at 1.
        const std::int64_t target = m < drop ? drop - 1 : drop;
        ditem->move(m, target);
        TabList->listn(true, target);
    }
    TabList->ShowDropRow = false;
    if (const Ref<plistertsyd> host = TabList->owner.Get())
        host->SetFocusUp();
    TabList->Draw(-1);
}

void DeviceTabWin::AvailableList_DropObject(const InternalDragItem& item)
{
    const Ref<TabClass> tab = CurrentTab();
    const std::int64_t u = item.intvalue.front();
    if (item.Origin != shownOrigin || !tab || u < 0 || u >= tab->Shown.size())
        return;
    // Shown changes before the reloads, because LoadAvailable offers just the names missing from
    // it; that is how a removed catalogue panel reappears under "Not Shown".
    tab->Shown.removeAt(u);
    LoadAvailable();
    LoadShown();
}

void DeviceTabWin::ShownList_DropObject(const InternalDragItem& item)
{
    const Ref<TabClass> tab = CurrentTab();
    if (!tab)
        return;
    const std::int64_t u = item.intvalue.front();
    const std::int64_t drop = dropRowWithin(*ShownList, tab->Shown.size());
    if (item.Origin == availableOrigin) {
        if (u < 0 || u >= AvailableNames.size())
            return;
        // The name is read before LoadAvailable clears and rebuilds AvailableNames; afterwards u
        // could stand for another name.
        tab->Shown.insert(drop, AvailableNames[u]);
        LoadAvailable();
        LoadShown();
    } else if (item.Origin == shownOrigin) {
        if (u < 0 || u >= tab->Shown.size() || u == drop)
            return;
        // The same shift as for sub-tabs, with u == drop already ruled out: row 0 dropped at 2
        // ends at 1, row 2 dropped at 0 ends at 0. A reorder leaves the "Not Shown" names as they
        // are, so they are not reloaded.
        const std::int64_t target = drop < u ? drop : drop - 1;
        tab->Shown.move(u, target);
        ShownList->listn(true, target);
        ShownList->Draw(-1);
    }
}
