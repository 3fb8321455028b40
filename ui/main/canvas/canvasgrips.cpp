/*
 * Finds the grip under a canvas point by testing zones in a fixed order and returning at the first
 * hit, so where zones overlap the earlier test wins. Nothing is changed here: the zones are read
 * from the canvas's controls, the window's resize handles and the shared browser rows. The hover
 * takes only the cursor from the result, while the press uses kind and index to choose the start
 * value of a drag.
 */
#include "ui/main/canvas/canvasgrips.h"

#include "base/globals/globalobjects.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

namespace canvasgrips {

namespace {

using platform::cursor::Shape;

// With a bottom edge at 200, y from 195 to 199 hits and 200 does not.
constexpr std::int64_t heightBand = 5;
constexpr std::int64_t barThickness = 8;

// The band just above the control's bottom edge (the edge itself is out),
// from its left edge across its zoomed reach.
bool onHeightGrip(const sc& c, std::int64_t x, std::int64_t y)
{
    if (!c.s_Visibleget())
        return false;
    // The comparison stays in doubles so that a fractional zoomed reach is not cut short.
    const double reach = ProGrophics::WithGUIZoom(double(c.resizableheightresizingwidthvalid));
    const std::int64_t bottom = c.tophei();
    return double(c.lef) <= double(x) && double(x) <= double(c.lef) + reach && bottom - heightBand <= y && y < bottom;
}

} // namespace

Grip At(const maw& window, const pgui& canvas, std::int64_t x, std::int64_t y)
{
    for (const platform::Ref<sc>& c : canvas.resizableheightcontrols)
        if (c && onHeightGrip(*c, x, y))
            return {Kind::Height, -1, Shape::SizeVertical};

    const platform::Ref<LibraryContainer>& library = mawra::libraryarea;
    const TabClass* tab = Globals::ctab.get();
    // The side grips are tested only while the library does not show its file browser, and each
    // also needs its own column flag in the tab.
    if (library && !library->ShowFileBrowser && tab) {
        const platform::Ref<sc> browser = mawra::browser[0];
        if (mawra::tlistview && mawra::tlistview->CloseTo(x, y, 0, browser) && tab->ShowLibrarySub[10])
            return {Kind::SideLeft, -1, Shape::SizeHorizontal};
        if (library->ListScrollbar && library->ListScrollbar->CloseTo(x, y, 1, browser) && tab->ShowLibrarySub[11])
            return {Kind::SideRight, -1, Shape::SizeHorizontal};
    }

    for (std::int64_t k = 0; k < 3; ++k) {
        const std::size_t i = std::size_t(k);
        // An index of -1 marks an unused handle, whose left, top and height are then not read.
        if (window.ResizeHandleIndex[i] == -1)
            continue;
        const std::int64_t l = window.ResizeHandleLeft[i];
        const std::int64_t t = window.ResizeHandleTop[i];
        // This is the bar's length in both directions. For a vertically dragged handle it runs
        // along x: left 100, top 50 and length 300 cover x 100 to 400 and y 50 to 58, ends
        // included.
        const std::int64_t h = window.ResizeHandleHeight[i];
        if (window.ResizeHandleVert[i]) {
            if (l <= x && x <= l + h && t <= y && y <= t + barThickness)
                return {Kind::Handle, k, Shape::SizeVertical};
        } else if (l <= x && x <= l + barThickness && t <= y && y <= t + h) {
            return {Kind::Handle, k, Shape::SizeHorizontal};
        }
    }

    // Rows 0 and 1 are horizontal bars (left, length, top, size), rows 2
    // and 3 vertical ones (left, size, top, length).
    for (std::int64_t row = 0; row < 4; ++row) {
        const auto& c = mawra::BrowserDragValue[std::size_t(row)];
        if (c[0] == -1)
            continue;
        const bool horizontal = row < 2;
        // The remaining value of a row, c[3] for rows 0 and 1 and c[1] for rows 2 and 3, is the
        // panel's size; it plays no part in the hit test and serves the press as start value.
        const bool hit = horizontal ? c[0] <= x && x <= c[0] + c[1] && c[2] <= y && y <= c[2] + barThickness
                                    : c[0] <= x && x <= c[0] + barThickness && c[2] <= y && y <= c[2] + c[3];
        if (hit)
            return {Kind::Browser, row, horizontal ? Shape::SizeVertical : Shape::SizeHorizontal};
    }
    return {};
}

} // namespace canvasgrips
