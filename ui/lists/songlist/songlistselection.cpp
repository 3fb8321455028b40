// The song list's selection, keys and scrolling. The selection is kept as
// entry indexes in the shown view's Selected dictionary, so that it survives
// sorting, searching and browser filtering of the same view; plister's row
// selection is derived from it through VisibleItem. Selection changes and
// Enter go to the interface-event receiver when one is set; the scroll
// positions go back into the view, so a view shown again opens where it was
// left.
#include "ui/lists/songlistsc.h"

#include "input/keytests.h"
#include "ui/kit/controls/sc.h"

namespace {

// The codes the list reports to its receiver.
constexpr std::int64_t selectionChangeCode = 38;
constexpr std::int64_t enterKeyCode = 40;

} // namespace

bool songListsc::Event_GetRowSelection(std::int64_t row)
{
    if (row < 0 || row >= std::int64_t(VisibleItem.size()))
        return false;
    return Current->Selected.contains(VisibleItem[std::size_t(row)]);
}

void songListsc::Event_RowSelectionChanged(std::int64_t row, bool selected)
{
    // plister closes a cleared selection with row -1, "no row": no entry
    // changes for it or for any row the list does not show.
    if (row < 0 || row >= std::int64_t(VisibleItem.size()))
        return;
    const std::int64_t entry = VisibleItem[std::size_t(row)];
    if (selected)
        Current->Selected.insert(entry, true);
    else
        Current->Selected.remove(entry);
}

void songListsc::ClearSelection()
{
    Current->Selected.clear();
    firstselected(-1);
    Lastselected(-1);
    Selcount(0);
}

void songListsc::Event_SelectionHasChanged()
{
    UpdateStatusBar();
    Current->selectionhaschanged();
}

void songListsc::Event_Change()
{
    Changee(false);
    if (evre)
        evre.Get()->interfaceEventsme(id_, platform::Variant(listn()), selectionChangeCode);
    UpdateStatusBar();
}

bool songListsc::KeyDown(const QString& key)
{
    if (evre && (Globals::IsEnter(key) || Globals::IsReturn(key)))
        evre.Get()->interfaceEventsme(id_, platform::Variant(std::int64_t(0)), enterKeyCode);
    return keyDown(key);
}

void songListsc::Event_Scrolled()
{
    if (Current)
        Current->scrollposition(ScrollPosition());
}

void songListsc::Event_HScrolled()
{
    if (Current)
        Current->HScrollposition = HScrollPosition();
}

void songListsc::Event_RemovedRow(std::int64_t row) { bRemoveRow(row, false, false); }

void songListsc::Event_MouseEnter() { Draw(-1); }

void songListsc::MouseMove(std::int64_t x, std::int64_t y)
{
    mousex = x;
    mousey = y;
}

void songListsc::Event_actionevente(std::int64_t code, const platform::Variant&, const platform::Variant&,
                                    const platform::Variant&, const platform::Variant&)
{
    // The second-rearrange view reports back with 991 when its
    // rearrangement is done; 992 with 642 applies it to the list.
    if (code == 991)
        modifySelection(992, 642);
}
