/*
 * Switches, closes and restores the tabs of a strip whose tabs each hold a playlist view.
 * ChangeTab is the centre: it stores the shown view into the tab being left, moves Currenttab and
 * loads the new tab's view, and the other methods pass through it when the list must follow. The
 * base class does the index work, while libtabs supplies the view to save, the loading into the
 * library list and the context menu.
 */
#include "ui/library/libtabs.h"

#include "platform/variant.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::Ref;

void ptabviesc::ChangeTab(std::int64_t index, bool noSave, bool noLoad)
{
    if (index < 0 || index >= tcon.size())
        return;
    // Must run while Currenttab still names the tab being left; after the assignment below, the
    // old view would overwrite the new tab's.
    if (!noSave && Currenttab >= 0 && Currenttab < tcon.size() && OKToSave())
        if (const Ref<plitlivie> shown = CurrentView())
            tcon[qsizetype(Currenttab)] = shown->Duplicate();
    Currenttab = index;
    if (!noLoad)
        Loadtcon(tcon[qsizetype(index)]);
}

void ptabviesc::SimulateChangeTab(std::int64_t index, std::int64_t step)
{
    const std::int64_t last = ub();
    if (last < 0)
        return;
    // A step other than 0 wins over the index and stops at both ends: with four tabs and tab 3
    // current, step 1 gives 3 again. A negative index passes through and ChangeTab ignores it.
    const std::int64_t tab =
        step != 0 ? std::max<std::int64_t>(0, std::min(Currenttab + step, last)) : std::min(index, last);
    ChangeTab(tab, false, false);
}

void ptabviesc::DeleteTab(std::int64_t index, std::int64_t mode)
{
    const std::int64_t target = index == -1 ? Currenttab : index;
    // The only tab stays: the strip always shows one.
    if (target < 0 || target >= tcon.size() || tcon.size() <= 1)
        return;
    if (mode == 1 && tcon[qsizetype(target)])
        lastdeleted = tcon[qsizetype(target)]->Duplicate();
    // The list's state goes into the current tab before the tab is loaded
    // again below; closing the current tab itself has nothing to keep.
    if (target != Currenttab)
        SaveNow();
    tcon.removeAt(qsizetype(target));
    // The same tab stays current when one before it closes.
    if (target < Currenttab)
        --Currenttab;
    // Needed when the current tab was the last one: of four tabs with 3 current, closing 3 leaves
    // 2 as the highest index.
    Currenttab = std::clamp<std::int64_t>(Currenttab, 0, ub());
    // Saving is off because the list may still show the closed tab's view, which would be stored
    // into the tab that is now current.
    if (mode == 0)
        ChangeTab(Currenttab, true, false);
}

void ptabviesc::RemoveOthers()
{
    if (Currenttab < 0 || Currenttab >= tcon.size())
        return;
    const Ref<plitlivie> kept = tcon[qsizetype(Currenttab)];
    tcon = {kept};
    Currenttab = 0;
}

Ref<plitlivie> libtabs::CurrentView() { return mawra::tlist ? mawra::tlist->Current : nullptr; }

void libtabs::Loadtcon(const Ref<plitlivie>& view)
{
    if (!view || !mawra::tlist)
        return;
    mawra::tlist->loadmode = 2;
    mawra::tlist->LoadPlaylist(view, -1);
    mawra::tlist->loadmode = 0;
}

bool libtabs::showcontextualmenu(std::int64_t x, std::int64_t y, std::int64_t tabIndex)
{
    if (ub() <= 0 || !panelhost::Host().Canvas())
        return true;
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("libtabs menu");
    // The clicked tab need not be the current one, so its index travels with the menu to
    // MenuSelectionev.
    menu->extra = platform::Variant(tabIndex);
    menu->AddItem(QStringLiteral("Close Tab"), QString());
    menu->AddItem(QStringLiteral("Close Other Tabs"), QString());
    panelhost::Host().Canvas()->ShowMenu(menu, x, y);
    return true;
}

void libtabs::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name != QStringLiteral("libtabs menu"))
        return;
    const std::int64_t index = menu->extra.IntegerValue();
    const Ref<DMenuitem> item = menu->SelectedDMenuitem();
    const QString text = item ? item->text : QString();
    if (text == QStringLiteral("Close Tab")) {
        DeleteTab(index, 0);
    } else if (text == QStringLiteral("Close Other Tabs")) {
        // RemoveOthers keeps the current tab, so the clicked one has to become current first.
        ChangeTab(index, false, false);
        RemoveOthers();
    }
}

void ptabviesc::init()
{
    if (tcon.isEmpty() && lister && lister->Current)
        ADd(lister->Current);
    // -1 stands for a strip without tabs; ChangeTab then has no tab to save into.
    if (Currenttab < 0 || Currenttab > ub())
        Currenttab = ub() >= 0 ? 0 : -1;
}
