// The heading's mouse handling: a press on a separator resizes the column to
// its left, a click sorts by the clicked column, a secondary click fits the
// columns to their content, the button at the right end is reported, and the
// pointer shows the resize cursor over the separators.
//
// Positions arrive in the heading's coordinates. While the list scrolls
// sideways they are unscrolled: by the current scroll position for pointer
// moves, by the one taken at the press for the press, the drag and the
// release.
#include "ui/lists/columnsc.h"

#include "base/dialogs/messageboxes.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/gui/cursor.h"
#include "ui/kit/host/pgui.h"
#include "base/values/columnstore.h"
#include "ui/lists/songlistsc.h"

#include <QString>

#include <algorithm>

using platform::At;
using platform::Ref;

std::int64_t columnsc::unscrolled(std::int64_t x, std::int64_t scroll)
{
    return ScrollbarAvailable() ? x + scroll : x;
}

// The current scroll position is only asked for while the list scrolls.
std::int64_t columnsc::unscrolled(std::int64_t x) { return ScrollbarAvailable() ? x + ScrollPosition() : x; }

void columnsc::updateColumnWidth(std::int64_t column, std::int64_t width, std::int64_t noRedraw)
{
    if (tmode == 0) {
        UpdateColumnWidthe(column, width, noRedraw);
        return;
    }
    songListsc& shown = linkedList();
    const Ref<ColumnStore> own = shown.columnsp;
    platform::need(own, "the list's column set").ColumnWidth(column, int(width));
    shown.UpdateColumns(own, noRedraw);
}

void columnsc::updateCursor(bool on)
{
    const Ref<pgui> host = parentPGUi();
    const QString name = linkedList().Name();
    if (host)
        host->MouseCursor(name, on ? platform::cursor::Shape::SizeHorizontal : platform::cursor::Shape::Arrow);
}

bool columnsc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (RightClick()) {
        linkedList().AUtoSizeColumns(0);
        return false;
    }
    Globals::MessB(10);
    if (ScrollbarAvailable())
        scrollpositionstart = ScrollPosition();
    const std::int64_t at = unscrolled(x, scrollpositionstart);
    Mode = 0;
    const std::int64_t piece = XValidForResize(at);
    if (piece == -1) {
        // Off every separator: the release decides what the press was,
        // unless it hit the button.
        if (x < wid - buttonWidth) {
            StartX = at;
            return true;
        }
        HeadingButtonPressed();
        return false;
    }

    StartX = at;
    const ColumnStore& set = platform::need(getColumns(), "the heading's column set");
    const std::int64_t column = At(RealColumnNumber, piece);
    TempColumn = piece;
    TempWidth = At(set.Column, column)->Width;
    // The resized piece ends its column, so the next piece starts the
    // neighbour column.
    const bool hasNeighbour = piece + 1 < std::int64_t(RealColumnNumber.size());
    TempColumn2 = hasNeighbour ? piece + 1 : -1;
    const std::int64_t neighbour = hasNeighbour ? RealColumnNumber[std::size_t(piece + 1)] : -1;
    TempWidth2 = hasNeighbour ? At(set.Column, neighbour)->Width : 0;
    TempTotalWidths = 0;
    for (qsizetype c = 0; c < set.Column.size(); ++c)
        if (c != column && c != neighbour)
            TempTotalWidths += set.Column[c]->Width;
    updateCursor(true);
    Mode = 1;
    return true;
}

void columnsc::MouseDrag(std::int64_t x, std::int64_t)
{
    if (Mode != 1)
        return;
    x = unscrolled(x, scrollpositionstart);
    std::int64_t width = TempWidth + (x - StartX);
    // Without sideways scrolling every column has to fit left of the button:
    // the neighbour gives way down to the minimum, then the column stops.
    if (!ScrollbarAvailable()) {
        const std::int64_t room = wid - TempTotalWidths - TempWidth2 - buttonWidth;
        if (width > room) {
            if (TempColumn2 == -1) {
                width = wid - TempTotalWidths - buttonWidth;
            } else {
                const std::int64_t narrowed = std::max(ColumnStore::ResizeMinimum, TempWidth2 - (width - room));
                updateColumnWidth(At(RealColumnNumber, TempColumn2), narrowed, 1);
                width = std::min(width, wid - TempTotalWidths - narrowed - buttonWidth);
            }
        }
    }
    updateColumnWidth(At(RealColumnNumber, TempColumn), std::max(ColumnStore::ResizeMinimum, width), 0);
    Draw(nullptr, false, false);
}

void columnsc::MouseUp(std::int64_t x, std::int64_t)
{
    x = unscrolled(x, scrollpositionstart);
    if (Mode != 0) {
        Mode = 0;
        Draw(nullptr, false, false);
        return;
    }
    // A heading without pieces has nothing to sort by.
    if (realcolumns.isEmpty())
        return;
    // The last piece takes everything to its right, the first whatever lies
    // left of it.
    std::int64_t clicked = XToColumn(x);
    if (clicked == -1)
        clicked = x < 0 ? 0 : std::int64_t(realcolumns.size()) - 1;
    const QString sorted = getSortedColumn();
    const bool descending = GetSortDescending();
    // The main playlist's order never changes from its heading.
    if (!linkedList().ThisIsSublist) {
        const QString name = realcolumns[qsizetype(clicked)];
        if (name != sorted)
            SetSortedColumnAndDescending(name, false);
        else if (descending)
            SetSortedColumnAndDescending(QString(), false);
        else
            SetSortDescending(true);
    }
    Draw(nullptr, false, false);
}

void columnsc::MouseMove(std::int64_t x, std::int64_t)
{
    updateCursor(XValidForResize(unscrolled(x)) != -1);
}

void columnsc::MouseExit() { updateCursor(false); }
