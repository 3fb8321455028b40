/*
 * Passes the events of the window's controls on to FileBrowserWin. An event that needs the window
 * first turns the weak reference into a strong one, and a window that is gone or closed gets a
 * neutral answer instead of a call. In List, side then picks the handler for the locations, the
 * files or the add list. Two things stay in the list itself: the locations list's selected row,
 * held in current, and the drop line of the other two lists.
 */
#include "ui/library/filebrowser/fbwparts.h"

#include "ui/kit/controls/internaldragitem.h"
#include "ui/library/filebrowserwin.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace fbwparts {

// The strong reference returned keeps the window alive until the caller's handler is done, even if
// that handler closes it. Gone and closed both come back as null.
Ref<FileBrowserWin> List::open() const
{
    const Ref<FileBrowserWin> w = window.Get();
    return w && !w->IsClosed() ? w : nullptr;
}

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                               std::int64_t y, std::int64_t width, std::int64_t height)
{
    const Ref<FileBrowserWin> w = open();
    if (!w)
        return true;
    switch (side) {
    case Side::Locations:
        return w->LocationsList_CellBackgroundPaint(g, row, x, y, width, height);
    case Side::Files:
        return w->FileList_CellBackgroundPaint(g, row, x, y, width, height);
    case Side::Add:
        break;
    }
    return w->AddList_CellBackgroundPaint(g, row, x, y, width, height);
}

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t, std::int64_t)
{
    const Ref<FileBrowserWin> w = open();
    if (!w)
        return true;
    switch (side) {
    case Side::Locations:
        return w->LocationsList_CellTextPaint(g, row, column, textX, textY, x, y);
    case Side::Files:
        return w->FileList_CellTextPaint(g, row, column, textX, textY, x, y);
    case Side::Add:
        break;
    }
    return w->AddList_CellTextPaint(g, row, column, textX, textY, x, y);
}

bool List::GetRowSelection(std::int64_t row)
{
    const Ref<FileBrowserWin> w = open();
    if (!w)
        return false;
    switch (side) {
    case Side::Locations:
        // current is -1 when nothing is selected, so without the lower bound a query for row -1
        // would answer true.
        return row >= 0 && row == current;
    case Side::Files:
        return w->FileList_GetRowSelection(row);
    case Side::Add:
        break;
    }
    return w->AddList_GetRowSelection(row);
}

void List::RowSelectionChanged(std::int64_t row, bool selected)
{
    const Ref<FileBrowserWin> w = open();
    if (side == Side::Locations) {
        // A deselection clears current only for the row it still names. Going from row 2 to row 4,
        // current ends at 4 in either order: a late deselection of 2 finds 4 and changes nothing.
        if (selected)
            current = row;
        else if (row == current)
            current = -1;
        return;
    }
    if (!w)
        return;
    if (side == Side::Files)
        w->FileList_RowSelectionChanged(row, selected);
    else if (side == Side::Add)
        w->AddList_RowSelectionChanged(row, selected);
}

void List::Change()
{
    const Ref<FileBrowserWin> w = open();
    if (!w)
        return;
    if (side == Side::Locations)
        w->LocationsList_Change();
    else if (side == Side::Files)
        w->FileList_Change();
}

void List::DoubleClick(std::int64_t, std::int64_t)
{
    const Ref<FileBrowserWin> w = open();
    if (!w)
        return;
    // A double click on a location does nothing more, since choosing the row has already opened it
    // through Change.
    if (side == Side::Files)
        w->FileList_DoubleClick();
    else if (side == Side::Add)
        w->AddList_DoubleClick();
}

bool List::KeyDown(const QString& key)
{
    const Ref<FileBrowserWin> w = open();
    if (!w)
        return false;
    switch (side) {
    case Side::Locations:
        return w->LocationsList_KeyDown(key);
    case Side::Files:
        return w->FileList_KeyDown(key);
    case Side::Add:
        break;
    }
    return w->AddList_KeyDown(key);
}

QString List::rowtexte(std::int64_t row, std::int64_t)
{
    const Ref<FileBrowserWin> w = open();
    return w && side == Side::Files ? w->FileList_rowtexte(row) : QString();
}

bool List::DragRow(const Ref<InternalDragItem>& item, std::int64_t row)
{
    const Ref<FileBrowserWin> w = open();
    // The locations and files handlers use item without testing it, so a null one is refused here.
    if (!w || !item)
        return false;
    switch (side) {
    case Side::Locations:
        return w->LocationsList_DragRow(item, row);
    case Side::Files:
        // The row is not passed on, because the file list drags its whole selection.
        return w->FileList_DragRow(item);
    case Side::Add:
        break;
    }
    return w->AddList_DragRow(item, row);
}

void List::DragEnter(const Ref<InternalDragItem>& item)
{
    if (side == Side::Locations) {
        if (const Ref<FileBrowserWin> w = open())
            w->LocationsList_DragEnter(item);
        return;
    }
    // The file and add lists draw a drop line only for rows of a tab list.
    ShowDropRow = item && item->Origin == QStringLiteral("tablist");
}

void List::DragOver(std::int64_t, std::int64_t y, const Ref<InternalDragItem>& item)
{
    if (side == Side::Locations) {
        if (const Ref<FileBrowserWin> w = open())
            w->LocationsList_DragOver(y, item);
        return;
    }
    ShowDropRow = item && item->Origin == QStringLiteral("tablist");
    // Set for drags of any origin, so the drop position is known even while the line is hidden.
    DropRow = DropRowFromY(y);
    Draw(-1);
}

void List::DragExit(const Ref<InternalDragItem>&)
{
    ShowDropRow = false;
    Draw(-1);
}

void List::DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<FileBrowserWin> w = open();
    if (!w || !item)
        return;
    if (side == Side::Locations)
        w->LocationsList_DropObject(item);
    else if (side == Side::Add)
        w->AddList_DropObject(item);
    // The file list takes no drops.
}

void Button::UpActionValid()
{
    const Ref<FileBrowserWin> w = window.Get();
    // Calling an empty std::function throws, so a button without a handler has to be caught here.
    if (w && !w->IsClosed() && onUp)
        onUp();
}

} // namespace fbwparts
