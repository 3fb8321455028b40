// The list's paint pass: it walks the visible rows and columns, works out
// each cell's rectangle, sets the cell font and raises one event for the
// cell's background and one for its text; around the cells it draws only
// the drop line of a drag, a one-pixel focus frame and, last, its vertical
// scroll bar. Every redraw repaints all visible rows.
#include "ui/kit/lists/plister.h"

#include "base/globals/globalsettings.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>

using platform::Ref;

namespace {

// A column's width; 0 for a column the width store does not have.
std::int64_t widthOf(const std::vector<std::int64_t>& widths, std::int64_t c)
{
    return c >= 0 && c < std::int64_t(widths.size()) ? widths[std::size_t(c)] : 0;
}

} // namespace

void plister::Event_Paint(const Ref<GrophicsCustom>& g)
{
    paint_begin();
    g->TextSize(12);
    g->TextFont(Globals::ListTextFont);
    g->Bold(false);
    drawscrollposition = ScrollPosition();
    const std::int64_t last = drawscrollposition + TotalVisible();
    BeforeDraw();
    if (last >= 0) {
        for (std::int64_t r = drawscrollposition; r <= last; ++r) {
            for (std::int64_t c = 0; c < ColumnCountStore; ++c)
                DrawCell(r, c, r >= ListCount(), g);
            DrawLastColumn(r, g);
        }
    }
    needsredrawdrawrow = -1;
    LastScrollPosition = drawscrollposition;
    if (ShowDragreorderLine() && ShowDropRow) {
        g->ForeColor(imageModul::ListColor_Text());
        g->FillRect(0, (DropRow - drawscrollposition) * DefaultRowHeight(), Width(), 2);
    }
    DrawOver(g);
    DrawFocusRing(g);
    if (HasFocus) {
        g->ForeColor(imageModul::ListColor_Text());
        g->PenWidth(1);
        g->PenHeight(1);
        g->DrawRect(0, 0, Width(), Height());
    }
    DrawScrollbar();
}

void plister::DrawCell(std::int64_t row, std::int64_t column, bool empty, const Ref<GrophicsCustom>& g)
{
    const std::int64_t width = Width();
    std::int64_t x = -HScrollpositionStore;
    std::int64_t w = 0;
    for (std::int64_t c = 0; c <= column; ++c) {
        w = std::min(width - x, widthOf(ColumnWidthStore, c));
        if (c < column)
            x += w;
    }
    const std::int64_t rh = DefaultRowHeight();
    const std::int64_t y = DisplayRow(row) * rh;
    const std::int64_t h = std::min(Block(Height()) - y, rh);
    if (w <= 0 || h <= 0 || y >= g->Height() || x >= g->Width())
        return;
    g->TextFont(DefaultFont);
    g->TextSize(DefaultTextSize);
    const std::int64_t textY = Globals::textHYCD(g, OneRowHeight);
    CellBackgroundPaint(g, row, column, empty, x, y, w, h);
    if (!empty)
        CellTextPaint(g, row, column, 2, textY, x, y, w, h, widthOf(ColumnWidthStore, column));
}

void plister::DrawLastColumn(std::int64_t row, const Ref<GrophicsCustom>& g)
{
    const std::int64_t width = Width();
    std::int64_t s = 0;
    for (std::int64_t c = 0; c < ColumnCountStore; ++c)
        s += std::min(width - s, widthOf(ColumnWidthStore, c));
    const std::int64_t rh = DefaultRowHeight();
    const std::int64_t y = DisplayRow(row) * rh;
    const std::int64_t h = std::min(Block(Height()) - y, rh);
    if (width - s > 0 && h > 0 && y < g->Height() && s < g->Width())
        CellBackgroundPaint(g, row, ColumnCountStore, true, s, y, width - s, h);
}

void plister::DrawScrollbar()
{
    if (const Ref<plisterScrollBarsc> bar = scrollbar)
        bar->Draw(nullptr, false, false);
}

void plister::Draw(std::int64_t)
{
    if (const Ref<plistertsyd> h = host())
        h->Draw(nullptr, false, false);
}

void plister::UpdateRedraw()
{
    const Ref<plistertsyd> h = host();
    if (!NeedsRedraw || !h)
        return;
    NeedsRedraw = false;
    h->Draw(nullptr, false, false);
}

void plister::Event_DrawAllS(bool) { Draw(-1); }

void plister::Event_Open() { open(); }
