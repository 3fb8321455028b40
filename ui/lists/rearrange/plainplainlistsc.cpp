/*
 * Paints a list of text rows and turns each mouse gesture into a selection, a scroll or a report
 * that a row was dragged. DrawContent starts at row scrollp and is the one place that brings
 * scrollp back into range, so the mouse handlers may push it too far and then redraw. MouseDown
 * decides what the gesture is and records it in startrow, scrollpstarty and setlistindexif;
 * MouseDrag and MouseUp work from those fields and need that press first. The selection has two
 * homes: the selected flag of each row, and the single index behind value(), which counts when
 * singleSelect is on.
 */
#include "ui/lists/rearrange/plainplainlistsc.h"

#include "input/keys/modifierkeys.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t listReadValue = 0;
constexpr std::int64_t listWriteValue = 2;
constexpr std::int64_t listRowMoved = 41;

// Drops characters from the end until the text fits; one always stays.
QString listFitted(const Ref<GrophicsCustom>& g, QString text, double width)
{
    while (text.size() > 1 && g->strWid(text, 0) > width)
        text.chop(1);
    return text;
}

} // namespace

plainplainlistsc::plainplainlistsc() = default;

// The row height and text size are set after the base's own Constructor, so values given before
// this call are overwritten; an owner that wants others sets them afterwards.
void plainplainlistsc::Constructor()
{
    sc::Constructor();
    rowheight = 18;
    textsize = 13;
}

// The parameter hides the method of the same name, hence this->redraw(). A caller adding many rows
// can pass false until the last one and so paint once.
void plainplainlistsc::addrow(const QString& text, const Variant& tag, bool redraw, const QString& text2)
{
    list.emplace_back(text, tag, text2);
    if (redraw)
        this->redraw();
}

std::int64_t plainplainlistsc::totalvisible() const
{
    // With hei 100 and 18-pixel rows this gives 6 and totalvisiblefloor gives 5: painting needs
    // the cut-off row too, while the scroll limit counts only whole rows.
    return rowheight > 0 ? std::int64_t(std::ceil(double(hei) / double(rowheight))) : 0;
}

std::int64_t plainplainlistsc::totalvisiblefloor() const
{
    return rowheight > 0 ? std::int64_t(std::floor(double(hei) / double(rowheight))) : 0;
}

std::int64_t plainplainlistsc::rowfromy(std::int64_t y) const
{
    if (rowheight <= 0)
        return -1;
    // The division truncates toward zero, so a press in the small top margin, where y is slightly
    // negative, still counts as the first visible row. With scrollp 4, a y of 47 and 18-pixel rows
    // the result is row 6.
    const auto row = scrollp + std::int64_t(double(y) / double(rowheight));
    return row > ub() ? -1 : row;
}

void plainplainlistsc::deleteallrows()
{
    list.clear();
    // Painting before valuev is reset does no harm, since an empty list draws no row that would
    // ask for the selection. No event is sent, so a selection kept by the container stays as it
    // was.
    redraw();
    valuev = -1;
}

void plainplainlistsc::listn(bool quiet, std::int64_t index)
{
    for (plainplainlistrow& row : list)
        row.selected = false;
    // An index outside the list leaves every flag cleared, but it is still passed on to value()
    // below without a range check.
    if (index >= 0 && index <= ub())
        list[std::size_t(index)].selected = true;
    if (!quiet && singleSelect)
        value(index);
    redraw();
}

std::int64_t plainplainlistsc::listn()
{
    if (singleSelect)
        return value();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].selected)
            return std::int64_t(i);
    return -1;
}

// The colours are asked for at each use, so a redraw picks up a changed skin; the caption picture,
// once built, keeps the text colour it was made with.
Color plainplainlistsc::Colb() const { return imageModul::ListColor_Back(); }
Color plainplainlistsc::Coltext() const { return imageModul::ListColor_Text(); }
Color plainplainlistsc::Midcolor() const { return imageModul::ListColor_Misc(); }

bool plainplainlistsc::multiselectkey() const { return Globals::KeyboardCommandKey(); }
bool plainplainlistsc::multiselectbetweenkey() const { return Globals::KeyboardShiftKey(); }

std::int64_t plainplainlistsc::value()
{
    // With useinterfacevent the container holds the index and valuev is not consulted; the 0 in
    // the read request is only a filler.
    if (useinterfacevent)
        return interfaceEvents(s_name, Variant(std::int64_t(0)), listReadValue).IntegerValue();
    return valuev;
}

void plainplainlistsc::value(std::int64_t index)
{
    if (useinterfacevent)
        interfaceEvents(s_name, Variant(index), listWriteValue);
    else
        valuev = index;
}

void plainplainlistsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colb());
    g->fillEntire();
    g->ForeColor(Midcolor());
    Globals::drawentire(g);
    if (rowheight <= 0)
        return;

    // The largest scrollp leaves the last whole page in view: 12 rows with 5 fitting stop at 7.
    // The outer max keeps a list shorter than the page at 0.
    scrollp = std::max<std::int64_t>(0, std::min(scrollp, count() - totalvisiblefloor()));
    g->TextSize(textsize);
    const std::int64_t numberWidth =
        displayindexnumber ? std::int64_t(g->strWid(platform::Format(double(count()), "#"), 0) + 9) : 0;
    std::int64_t y = ytop;
    // The loop runs past the last row on purpose: the gap after it equals count(), and its drop
    // line is drawn before the check against ub() skips the missing row.
    for (std::int64_t i = scrollp; i <= scrollp + totalvisible(); ++i) {
        if (allowdragreorder && i == dragatrow && dragatrow != startrow) {
            g->ForeColor(Coltext());
            g->FillRect(0, y - 2, wid, 2);
        }
        if (i > ub())
            continue;
        const plainplainlistrow& row = list[std::size_t(i)];
        // With singleSelect this asks value() for every row painted, so with useinterfacevent the
        // container's answer must be quick and must not redraw the list.
        const bool selected = singleSelect ? i == listn() : row.selected;
        if (selected) {
            g->ForeColor(Coltext());
            g->FillRect(0, y, wid - scrollbwidth, rowheight);
            g->ForeColor(Colb());
        } else {
            g->ForeColor(Coltext());
        }
        const auto baseline = std::int64_t(double(y) + double(rowheight) - 0.3 * double(rowheight));
        if (column1width != 0 && column2enabled) {
            g->DrawStrTC(listFitted(g, row.t, double(column1width)), 0, 3, baseline);
            if (!row.cell2.isEmpty())
                g->DrawStrTC(listFitted(g, row.cell2, double(wid - scrollbwidth - numberWidth - column1width)), 0,
                             column1width + 3, baseline);
        } else {
            g->DrawStrTC(listFitted(g, row.t, double(wid - scrollbwidth - numberWidth)), 0, 3, baseline);
        }
        if (displayindexnumber) {
            const QString number = platform::Format(double(i + 1), "#");
            g->DrawStrTC(number, 0, wid - std::int64_t(g->strWid(number, 0)) - scrollbwidth - 2, baseline);
        }
        y += rowheight;
        if (y >= hei)
            break;
    }

    const std::int64_t hidden = count() - totalvisiblefloor();
    if (hidden > 0) {
        // With 12 rows, 5 fitting and hei 100 the handle is 41 pixels long, and at scrollp 7 it
        // starts at 58, so it ends at the bottom. The 40-pixel minimum keeps it easy to grab in
        // long lists.
        const double length = std::max(40.0, double(totalvisiblefloor()) / double(count()) * double(hei));
        const double top = double(scrollp) / double(hidden) * (double(hei) - length);
        g->ForeColor(Coltext());
        g->DrawRect(wid - scrollbwidth, std::int64_t(top), scrollbwidth, std::int64_t(length));
    }

    if (!displayname.isEmpty()) {
        // Built at the first paint and then kept, so a new displayname or width shows only after
        // displaynametemp is cleared. The picture is one flat colour; the lettering exists only in
        // its mask.
        if (!displaynametemp) {
            displaynametemp = Globals::newPocturev(wid, 50, 32);
            displaynametemp->Grophics()->ForeColor(Coltext());
            displaynametemp->Grophics()->FillRect(0, 0, wid, 50);
            const Ref<Pocture> mask = displaynametemp->mask();
            mask->Grophics()->ForeColor(Color{255, 255, 255});
            mask->Grophics()->FillRect(0, 0, wid, 50);
            mask->Grophics()->ForeColor(Color{170, 170, 170});
            mask->Grophics()->TextSize(22);
            mask->Grophics()->DrawString(displayname, 5, 19);
        }
        g->DrawPicture(displaynametemp, 0, (hei - displaynametemp->height()) / 2, -10000, -10000, 1.0, 0, 0, -10000,
                       -10000, false, false);
    }
}

bool plainplainlistsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    starty = y;
    if (x >= wid - scrollbwidth) {
        scrollpstart = scrollp;
        scrollpstarty = y;
        setlistindexif = -1;
        return true;
    }
    // A row press sets scrollpstarty to -1, which is how MouseDrag tells a row drag from a drag of
    // the scroll strip.
    isinitiallasty = false;
    scrollpstarty = -1;
    startrow = rowfromy(y - ytop);
    setlistindexif = -1;
    const bool onRow = startrow >= 0 && startrow <= ub();
    if (multiselectkey()) {
        if (onRow) {
            list[std::size_t(startrow)].selected = !list[std::size_t(startrow)].selected;
            redraw();
        }
    } else if (multiselectbetweenkey()) {
        // A range needs both ends on rows: without a selected row, or below
        // the rows, only the pressed row (if any) is flagged.
        std::int64_t from = -1;
        // The range starts from the highest flagged row: with rows 1 and 4 flagged, a press on row
        // 2 flags 2 to 4. Earlier flags stay, and value() is not written.
        for (std::int64_t i = ub(); i >= 0; --i)
            if (list[std::size_t(i)].selected) {
                from = i;
                break;
            }
        if (onRow) {
            if (from < 0)
                from = startrow;
            for (std::int64_t i = std::min(from, startrow); i <= std::max(from, startrow); ++i)
                list[std::size_t(i)].selected = true;
        }
        redraw();
    } else if (!onRow) {
        if (allowunselect)
            listn(false, -1);
    } else if (!list[std::size_t(startrow)].selected) {
        listn(false, startrow);
    } else {
        // A press on a row already selected waits for MouseUp before it narrows the selection to
        // that row, so dragging it to another gap leaves the other flags alone.
        setlistindexif = startrow;
    }
    dragatrow = -1;
    return onRow;
}

void plainplainlistsc::MouseDrag(std::int64_t, std::int64_t y)
{
    // A movement of 3 pixels or less still counts as a click.
    if (std::abs(y - starty) <= 3 || rowheight <= 0)
        return;
    if (scrollpstarty != -1) {
        // Dragging over the full height passes all hidden rows: with 7 hidden and hei 100, 50
        // pixels scroll 3 rows.
        if (hei > 0)
            scrollp = scrollpstart + std::int64_t(double((count() - totalvisiblefloor()) * (y - starty)) / double(hei));
        redraw();
        return;
    }
    const bool topZone = y < rowheight + ytop - 5;
    const bool bottomZone = y > hei - rowheight + 2;
    if (topZone || bottomZone) {
        const std::int64_t now = platform::Ticks();
        if (y == lasty) {
            // While the pointer rests at the same y near an edge, the first step needs more than
            // 35 ticks and later ones more than 5; any change of y starts the wait again.
            if (now - lastyticks > (isinitiallasty ? 5 : 35)) {
                isinitiallasty = true;
                lastyticks = now;
                if (topZone && scrollp > 0)
                    --scrollp;
                else if (bottomZone)
                    ++scrollp;
                redraw();
            }
        } else {
            lasty = y;
            lastyticks = now;
        }
    }
    // Rounding gives the nearest gap between rows, not the row under the pointer: at y 50, with
    // ytop 3 and 18-pixel rows, the row is 2 but the gap is 3. Gap count() lies after the last
    // row.
    auto gap = scrollp + std::int64_t(std::lround(double(y - ytop) / double(rowheight)));
    gap = std::clamp<std::int64_t>(gap, 0, count());
    if (gap != dragatrow) {
        dragatrow = gap;
        redraw();
    }
}

void plainplainlistsc::MouseUp(std::int64_t, std::int64_t)
{
    if (dragatrow != -1 && dragatrow != startrow) {
        // The list itself is not reordered here; the receiver does that. dragatrow is cleared only
        // after the event, because the receiver reads it.
        interfaceEvents(s_name, Variant(dragatrow), listRowMoved);
        dragatrow = -1;
        redraw();
        return;
    }
    if (setlistindexif != -1)
        listn(false, setlistindexif);
    dragatrow = -1;
}

bool plainplainlistsc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    scrollp += deltaY;
    redraw();
    return false;
}
