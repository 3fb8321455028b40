// The heading's pieces, geometry, sort state and drawing; its mouse handling
// stands in columnscmouse.cpp.
#include "ui/lists/columnsc.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/values/tagmo.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "base/values/columnstore.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

using platform::At;
using platform::Ref;

namespace {

// Draws a list's heading from its column set and finds which piece lies at a position. Each draw
// has rebuildPieces split the columns into four parallel arrays, one entry per piece; XToColumn,
// ColumnToX and XValidForResize read these, so they answer for the last rebuild and give -1 while
// the arrays are empty. Their positions count from the first piece's left edge, without the scroll
// offset that drawing applies. The sort state belongs to the linked list, and its accessors throw
// when none is linked.
Ref<Pocture> picture(const char* name) { return imageModul::giff(QString::fromLatin1(name)); }

// A missing picture has width 0, which makes tile draw nothing.
std::int64_t widthOf(const Ref<Pocture>& p) { return p ? p->width() : 0; }

void drawAt(const Ref<GrophicsCustom>& g, const Ref<Pocture>& p, std::int64_t x)
{
    if (p)
        g->DrawPicture(p, x, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

// Copies of the picture from x on, stepping by step, enough to cover width.
void tile(const Ref<GrophicsCustom>& g, const Ref<Pocture>& p, std::int64_t x, std::int64_t width,
          std::int64_t step)
{
    if (!p || step <= 0 || width <= 0)
        return;
    // Rounds up, so the last copy may run past the width: 50 with step 20 gives 3 copies, 10 too
    // far. DrawContent works from left to right, so the next piece covers the excess.
    const std::int64_t copies = (width + step - 1) / step;
    for (std::int64_t i = 0; i < copies; ++i)
        drawAt(g, p, x + i * step);
}

} // namespace

void columnsc::Constructor()
{
    wid = 20;
    hei = 18;
    sc::Constructor();
}

void columnsc::Open() { dragOverDisable = true; }

// The result is a plain reference that does not keep the list alive; use it at once instead of
// storing it.
songListsc& columnsc::linkedList() const
{
    const Ref<songListsc> shown = list.Get();
    if (!shown)
        throw platform::MissingObjectException("the heading's list");
    return *shown;
}

// Sets both directions of the link in one call; null clears the heading's own side only.
void columnsc::SetList(const Ref<songListsc>& shown)
{
    list = shown;
    if (shown)
        shown->columns = platform::Self(this);
}

Ref<ColumnStore> columnsc::getColumns()
{
    // The list's own set wins when it has one; otherwise the heading's set is used, which also
    // lets an unlinked heading draw.
    if (const Ref<songListsc> shown = list.Get(); shown && shown->columnsp)
        return shown->columnsp;
    return GetColumnse();
}

QString columnsc::getSortedColumn() const { return tagmo::TagIndexToString(int(linkedList().bSortedColumn())); }

bool columnsc::GetSortDescending() const { return linkedList().bSortDescending(); }

void columnsc::SetSortDescending(bool descending) { linkedList().bSortDescending(descending); }

void columnsc::SetSortedColumnAndDescending(const QString& name, bool descending)
{
    songListsc& shown = linkedList();
    // The direction goes straight into the view, so the column's setter
    // reloads the list once with both.
    if (shown.Current)
        shown.Current->SortDescending = descending;
    shown.bSortedColumn(tagmo::TagStringToIndex(name));
}

// A column with several ids becomes several pieces of equal width, the last taking the remainder:
// width 100 with three ids gives 33, 33 and 34, so the pieces always add up to the column's width.
void columnsc::rebuildPieces(const Ref<ColumnStore>& set)
{
    realcolumnFirst.clear();
    RealColumnNumber.clear();
    realcolumns.clear();
    realcolumnwidths.clear();
    if (!set)
        return;
    for (qsizetype c = 0; c < set->Column.size(); ++c) {
        const ColumnStoreItem& column = *set->Column[c];
        // A column without ids still holds its place, as one untitled piece.
        const QList<int> ids = column.names.isEmpty() ? QList<int>{0} : column.names;
        const auto n = std::int64_t(ids.size());
        const std::int64_t share = platform::Trunc(double(column.Width) / double(n));
        for (std::int64_t i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            // Despite the array's name, true marks the last piece of a column, the one whose right
            // edge is the column's edge.
            realcolumnFirst.push_back(last);
            RealColumnNumber.push_back(c);
            realcolumns.append(tagmo::TagIndexToString(ids[qsizetype(i)]));
            realcolumnwidths.push_back(last ? column.Width - (n - 1) * share : share);
        }
    }
}

std::int64_t columnsc::XToColumn(std::int64_t x) const
{
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < realcolumnwidths.size(); ++i) {
        const std::int64_t w = realcolumnwidths[i];
        // Both ends count, and the first match wins, so a shared edge belongs to the piece on its
        // left. With widths 50 and 30, x = 50 gives 0, 51 gives 1 and 81 gives -1.
        if (sum <= x && x <= sum + w)
            return std::int64_t(i);
        sum += w;
    }
    return -1;
}

// Gives the left edge of the whole column that the piece belongs to, not of the piece itself. If
// column 0 has pieces of 33, 33 and 34, pieces 0 to 2 all give 0 and piece 3, the first of column
// 1, gives 100.
std::int64_t columnsc::ColumnToX(std::int64_t piece) const
{
    if (realcolumnwidths.empty())
        return -1;
    const std::int64_t column = At(RealColumnNumber, piece);
    std::int64_t x = 0;
    for (std::size_t i = 0; i < realcolumnwidths.size() && RealColumnNumber[i] != column; ++i)
        x += realcolumnwidths[i];
    return x;
}

std::int64_t columnsc::XValidForResize(std::int64_t x) const
{
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < realcolumnwidths.size(); ++i) {
        const std::int64_t edge = sum + realcolumnwidths[i];
        // Edges between pieces of the same column are passed over, because the width is stored per
        // column. Where two column edges are both within reach, the left one is taken.
        if (realcolumnFirst[i] && edge - separatorReach <= x && x <= edge + separatorReach)
            return std::int64_t(i);
        sum = edge;
    }
    return -1;
}

void columnsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Ref<ColumnStore> set = getColumns();
    // A heading not linked yet draws as over an unsorted list.
    const bool linked = bool(list.Get());
    const QString sorted = linked ? getSortedColumn() : QString();
    const bool descending = linked && GetSortDescending();
    // Must come before the loop below, which reads the arrays it fills.
    rebuildPieces(set);

    std::int64_t x = -ScrollPosition();
    const Ref<Pocture> plain = picture("nvlistheading");
    const Ref<Pocture> down = picture("nvlistheadingdown");
    const Ref<Pocture> separator = picture("nvlistheadingseparator");
    const std::int64_t step = widthOf(plain);
    for (qsizetype i = 0; i < realcolumns.size(); ++i) {
        const std::int64_t w = realcolumnwidths[std::size_t(i)];
        // The comparison is by piece title, so in a column with several ids only the sorted one is
        // highlighted. The test for an empty text keeps untitled pieces from matching when nothing
        // is sorted.
        const bool isSorted = !sorted.isEmpty() && realcolumns[i] == sorted;
        tile(g, isSorted ? down : plain, x, w, step);

        g->ForeColor(MoreGlobals::ListColors[16]);
        g->TextFont(Globals::ListTextFont);
        g->TextSize(11);
        // Shortened from its end, without an ellipsis, to leave room for the
        // margins and, on the sorted heading, for the arrow.
        g->DrawStrLimitW(w - (isSorted ? 21 : 8), realcolumns[i], 0, x + 4, g->TextHYC(-1, false, 1.0));

        if (isSorted)
            drawAt(g, picture(descending ? "nvlistheadingdescending" : "nvlistheadingascending"), x + w - 13);
        drawAt(g, separator, x + w - 1);
        x += w;
    }
    if (x < wid) {
        const Ref<Pocture> back = picture("nvlistheadingbk");
        tile(g, back, x, wid - x, widthOf(back));
    }
    // Drawn last so that it stays on top of pieces that reach the right end.
    drawAt(g, picture(sorted.isEmpty() ? "nvheadingbutton" : "nvheadingtotopbutton"), wid - buttonWidth);
}
