// The column heading control above a song list: it draws the titles of the
// list's column set, finds the separators between them, lets a separator be
// dragged to change a column's width and has a small button at its right
// end. Whatever depends on the concrete list it asks through the events of
// the second block, which the heading of each list answers.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class ColumnStore;
class songListsc;

class columnsc : public sc {
public:
    // The button's width at the right end of the heading.
    static constexpr std::int64_t buttonWidth = 18;
    // How far from a separator a press still takes it.
    static constexpr std::int64_t separatorReach = 2;
    // The narrowest width a drag leaves a column.
    static constexpr std::int64_t minimumWidth = 8;

    // Makes the list this heading's list and this heading the list's
    // columns.
    void SetList(const platform::Ref<songListsc>& list);
    // The column set to show: song lists offer none, so it is asked through
    // GetColumnse.
    platform::Ref<ColumnStore> getColumns();
    // The index of the column whose right separator lies at x (heading
    // coordinates, already shifted by the scroll offset), -1 when none.
    std::int64_t separatorAt(std::int64_t x);
    // Tells the subclass that the column's width changed during a drag.
    void updateColumnWidth(std::int64_t column, std::int64_t width, std::int64_t hold);

    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void MouseMove(std::int64_t x, std::int64_t y) override;

    // Events answered by the heading of each list; an unanswered event
    // yields none, false or 0.
    virtual platform::Ref<ColumnStore> GetColumnse() { return nullptr; }
    virtual void HeadingButtonPressed() {}
    virtual bool ScrollbarAvailable() { return false; }
    virtual std::int64_t ScrollPosition() { return 0; }
    virtual void UpdateColumnWidthe(std::int64_t, std::int64_t, std::int64_t) {}

    platform::WeakRef<songListsc> list;
    // The column whose separator is being dragged, -1 when none, and the
    // heading x at which that column starts.
    std::int64_t dragColumn = -1;
    std::int64_t dragColumnLeft = 0;

private:
    // The mouse x in column coordinates: shifted by the list's horizontal
    // scroll offset while the list scrolls sideways.
    std::int64_t columnX(std::int64_t x, bool scrolls);
};
