// The list's pointer handling: a press selects rows (plain, Shift range,
// Command toggle), counts double clicks itself, offers itself to the
// concrete list as a cell click and prepares a row drag; moving more than
// six pixels with the button down offers the pressed row for dragging; the
// release settles a selection left open at the press; the wheel scrolls by
// rows (and sideways by pixels) and always answers false, so that the
// canvas leaves the event alone and nothing else scrolls with it.
#include "ui/kit/lists/plister.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/system/keyboardstate.h"
#include "input/keytests.h"
#include "platform/clock.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>
#include <cstdlib>

using platform::Ref;

namespace {

// A press must move further than this before it offers a row drag.
constexpr std::int64_t dragThreshold = 6;
// The drag rectangle is at most this many rows high.
constexpr std::int64_t dragRowsShown = 20;
// Pixels per wheel step sideways.
constexpr std::int64_t wheelPixels = 10;

} // namespace

bool plister::secondaryClick() const
{
    const Ref<plistertsyd> h = host();
    return h && h->RightClick();
}

bool plister::Event_MouseDown(std::int64_t x, std::int64_t y)
{
    if (mouseDown(x, y))
        return false;
    listnBeforeMouseDown = listn();
    firstfocus = false;
    WasStarRatingMouseDown = false;
    if (StarRatingMouseDown(x, y)) {
        WasStarRatingMouseDown = true;
        return true;
    }
    MouseMove(x, y);
    UpCalled = false;
    Newlistn = -1;
    std::int64_t row = RowFromY(y) + ScrollPosition();
    if (row >= ListCount())
        row = -1;
    abouttoselectrow = row;
    DraggedRow = false;
    const bool secondary = secondaryClick();
    if (secondary)
        cellclicktrue1 = 1;
    const bool shift = cShiftKey();
    const bool command = SelectAdditionalRowsKeyPressed();
    if (requiresselection == 0 && row == -1 && !shift && !command) {
        UnSelectAll();
        Draw(-1);
        return false;
    }
    // The top row of the drag rectangle of a plain press that leaves the
    // selection to the release.
    std::int64_t plainRow = 0;
    if (shift) {
        const std::int64_t target = row == -1 ? ListCount() - 1 : row;
        if (target != -1) {
            Selected(target, false, true);
            for (std::int64_t i = firstselected(); i <= Lastselected(); ++i)
                Selected(i, true, true);
            SelectionHasChanged();
        }
    } else if (command && !singleselectionlist) {
        if (row >= 0) {
            Selected(row, true, !Selected(row));
            if (row == listn() && !Selected(row) && Selcount() == 0)
                listn(false, -1);
        }
        SelectionHasChanged();
    } else {
        plainRow = row;
        if (SelectOnMouseUp) {
        } else if (Selected(row)) {
            // A multiple selection survives the press, so that it can be
            // dragged; the release reduces it to this row.
            Newlistn = row;
            SelectionHasChanged();
        } else {
            listn(false, row);
        }
    }
    if (secondary) {
        Draw(-1);
        if (CellClick(listn(), ColumnFromX(x), LocalXFromX(x), LocalYFromY(y), x, y)) {
            cellclicktrue1 = 1;
            return false;
        }
    }
    cellclicktrue1 = 0;
    if (!SelectOnMouseUp)
        Draw(-1);
    const std::int64_t now = platform::Ticks();
    if (!secondary && LastClick != 0 && now - LastClick < Globals::DoubleClickTime && firstselected() != -1 &&
        LastClickRow == row) {
        LastClickRow = -1;
        LastClick = 0;
        DoubleClick(RowToY(RowFromY(y)), LocalXFromX(x));
        LastClickY = -1;
        return false;
    }
    LastClick = now;
    LastClickY = y;
    LastClickRow = row;
    if (CellClick(abouttoselectrow, ColumnFromX(x), LocalXFromX(x), LocalYFromY(y), x, y)) {
        LastClick = 0;
        return false;
    }
    MouseDownX = x;
    MouseDownY = y;
    const std::int64_t topRow = SelectOnMouseUp ? plainRow : firstselected();
    const std::int64_t rh = DefaultRowHeight();
    DragItemLeft = Left();
    DragItemTop = (topRow - ScrollPosition()) * rh + Top();
    DragItemWidth = Width();
    DragItemHeight = std::min(Selcount(), dragRowsShown) * rh;
    DragEvaluated = false;
    return true;
}

void plister::Event_MouseDrag(std::int64_t x, std::int64_t y)
{
    if (WasStarRatingMouseDown) {
        StarRatingMouseDrag(x, y);
        return;
    }
    if (std::abs(x - MouseDownX) <= dragThreshold && std::abs(y - MouseDownY) <= dragThreshold)
        return;
    if (DragEvaluated)
        return;
    DragEvaluated = true;
    const std::int64_t row = RowFromY(MouseDownY) + ScrollPosition();
    const Ref<InternalDragItem> item = platform::New<InternalDragItem>(Name());
    if (row < 0 || row >= ListCount())
        return;
    DraggedRow = false;
    if (!DragRow(item, row))
        return;
    if (const Ref<plistertsyd> h = host())
        h->StartDrag(item, x, y);
    DraggedRow = true;
    DragItem = nullptr;
    Newlistn = -1;
    UpCalled = true;
    UpEvent(x, y);
}

void plister::Event_MouseMove(std::int64_t x, std::int64_t y)
{
    LastActive = platform::Ticks();
    MouseMove(x, y);
    LastMouseY = y;
}

void plister::Event_MouseUp(std::int64_t x, std::int64_t y)
{
    if (!UpCalled)
        UpEvent(x, y);
}

void plister::UpEvent(std::int64_t, std::int64_t)
{
    std::int64_t row = RowFromY(MouseDownY) + ScrollPosition();
    if (row >= ListCount())
        row = -1;
    if (!DraggedRow && SelectOnMouseUp && row >= 0) {
        if (Selected(row)) {
            Newlistn = row;
        } else {
            UnSelectAll();
            Selected(row, false, true);
            Change();
            Draw(-1);
        }
    }
    if (Newlistn < 0)
        return;
    UnSelectAll();
    if (ttmode == 1) {
        listn(true, Newlistn);
        return;
    }
    Selected(Newlistn, false, true);
    Change();
    const Ref<plistertsyd> h = host();
    const Ref<pgui> canvas = h ? h->parentPGUi() : nullptr;
    if (!canvas || !canvas->CurrentMenu)
        Draw(-1);
}

std::int64_t plister::Scrollspeed(std::int64_t steps) const
{
    return editableScrollSpeed ? steps * prefmo::listscrollspeed : steps;
}

bool plister::Event_MouseWheel(std::int64_t, std::int64_t, std::int64_t deltaX, std::int64_t deltaY)
{
    const Ref<plisterScrollBarHorizontal> hbar = HScrollBar;
    if (hbar && hbar->s_Visibleget() && Globals::KeyboardShiftKey() && Keyboard::AsyncControlKey() && deltaX == 0) {
        HScrollPosition(true, std::max<std::int64_t>(
                                  0, std::min(HScrollPosition() + wheelPixels * deltaY, hbar->Maximum())));
        return false;
    }
    ScrollPosition(false, std::max<std::int64_t>(
                              0, std::min(ScrollPosition() + Scrollspeed(deltaY), ListCount() - TotalVisible())));
    if (deltaX != 0 && hbar)
        HScrollPosition(true, std::max<std::int64_t>(
                                  0, std::min(HScrollPosition() + wheelPixels * deltaX, hbar->Maximum())));
    Scrolled();
    Draw(-1);
    return false;
}
