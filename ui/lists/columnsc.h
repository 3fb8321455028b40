// The column heading control above a song list. It shows one heading per
// column of the list's column set with the column's title, marks the column
// the list is sorted by and the direction, draws a separator at the right
// edge of every heading, fills the rest of the bar with its background and
// ends in a small button. A separator dragged resizes the column to its
// left, a click sorts the list by the clicked column (ascending, then
// descending, then unsorted), a secondary click fits the columns to their
// content.
//
// A column that stacks n ids shows as n pieces side by side: the first n - 1
// get trunc(width / n) pixels, the last the rest; only the last piece's
// right edge is the column's separator. The piece arrays are rebuilt at
// every drawing and the geometry operations read them as that drawing left
// them.
//
// In direct mode (tmode not 0) width changes go into the list's own column
// set; in owner mode (tmode 0) they are handed on through
// UpdateColumnWidthe, and the heading of each list answers the events of
// the last block for its list.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class ColumnStore;
class songListsc;

class columnsc : public sc {
public:
    // The button's width at the right end of the heading.
    static constexpr std::int64_t buttonWidth = 18;
    // How far on either side of a column's right edge a press takes the
    // separator.
    static constexpr std::int64_t separatorReach = 5;

    // 20 x 18.
    void Constructor() override;

    // ---- Handlers of the base events (heading interaction) -------------
    // Always true: the heading is drawn anew at every drawing.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseExit() override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    // The heading takes no part in drag and drop.
    void Open() override;

    // ---- Own operations ------------------------------------------------
    // The unscrolled x of the left edge of the column the piece belongs to;
    // -1 without pieces.
    std::int64_t ColumnToX(std::int64_t piece) const;
    // The list's own column set when it has one, else GetColumnse's answer.
    platform::Ref<ColumnStore> getColumns();
    // The list's sort direction and the title of its sort column ("" when
    // unsorted). MissingObjectException without a list.
    bool GetSortDescending() const;
    QString getSortedColumn() const;
    // Makes the list this heading's list and this heading the list's
    // heading.
    void SetList(const platform::Ref<songListsc>& list);
    // Sets the direction; the list reloads.
    void SetSortDescending(bool descending);
    // Sorts by the titled column in that direction with one reload; an empty
    // or unknown title leaves the list unsorted.
    void SetSortedColumnAndDescending(const QString& name, bool descending);
    // Sets the width of the column at that index of the column set and has
    // the list take it; noRedraw 1 leaves the list undrawn.
    void updateColumnWidth(std::int64_t column, std::int64_t width, std::int64_t noRedraw);
    // The resize pointer over the heading, or the default one.
    void updateCursor(bool on);
    // The piece under the unscrolled x (a boundary belongs to the piece on
    // its left), -1 when none.
    std::int64_t XToColumn(std::int64_t x) const;
    // The piece whose right edge is a separator within reach of the
    // unscrolled x, -1 when none.
    std::int64_t XValidForResize(std::int64_t x) const;

    // ---- Events for the heading of each list ---------------------------
    // An unanswered event yields none, false or 0.
    virtual platform::Ref<ColumnStore> GetColumnse() { return nullptr; }
    virtual QString GetName() { return {}; }
    virtual void HeadingButtonPressed() {}
    virtual void MoveColumn(std::int64_t, std::int64_t) {}
    virtual bool ScrollbarAvailable() { return false; }
    virtual std::int64_t ScrollPosition() { return 0; }
    virtual void UpdateColumnWidthe(std::int64_t, std::int64_t, std::int64_t) {}
    virtual void UpdateCursore(bool) {}

    // ---- Properties ----------------------------------------------------
    platform::WeakRef<songListsc> list;
    // 1 while a column is being resized.
    std::int64_t Mode = 0;
    // Per piece: whether its right edge ends its column, the column's index
    // in the set, its title and its width.
    std::vector<bool> realcolumnFirst;
    std::vector<std::int64_t> RealColumnNumber;
    QStringList realcolumns;
    std::vector<std::int64_t> realcolumnwidths;
    // The scroll position and unscrolled x of the last press.
    std::int64_t scrollpositionstart = 0;
    std::int64_t StartX = 0;
    // During a resize: the piece whose edge is dragged, the first piece of
    // the column to its right (-1: none), the total width of all other
    // columns, and the widths of both columns at the press (0: none).
    std::int64_t TempColumn = 0;
    std::int64_t TempColumn2 = 0;
    std::int64_t TempTotalWidths = 0;
    std::int64_t TempWidth = 0;
    std::int64_t TempWidth2 = 0;
    std::int64_t tmode = 0;

private:
    songListsc& linkedList() const;
    // The x as it came, or unscrolled by the scroll position (by default
    // the current one) when the list scrolls sideways.
    std::int64_t unscrolled(std::int64_t x, std::int64_t scroll);
    std::int64_t unscrolled(std::int64_t x);
    void rebuildPieces(const platform::Ref<ColumnStore>& set);
};
