// The export playlists window's two lists and their hosts. The lists hold
// no rows of their own: they paint, select, drag and take keys through the
// window's arrays. Side 0 is the source list (the library's tree, indented
// by depth, dragged as its whole selection), side 1 the export list (taking
// drops from the source list).
#pragma once

#include "platform/ref.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"

class ExportPlaylistsWin;

namespace exportplaylistsparts {

class List : public plister {
public:
    explicit List(int listSide) : side(listSide) {}

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;
    bool GetRowSelection(std::int64_t row) override;
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    void DragEnter(const platform::Ref<InternalDragItem>& item) override;
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(const platform::Ref<InternalDragItem>& item) override;
    bool ShowDragreorderLine() override { return true; }
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    bool KeyDown(const QString& key) override;
    void DoubleClick(std::int64_t, std::int64_t) override;

    const int side;
    platform::WeakRef<ExportPlaylistsWin> window;

private:
    QList<bool>* selection() const;
};

// A list host whose scroll bar is the window's own.
class View : public plistertsyd {
public:
    explicit View(int listSide);
    platform::Ref<plisterScrollBarsc> ObtainScrollBar() override;

    const int side;
    platform::WeakRef<ExportPlaylistsWin> window;
};

} // namespace exportplaylistsparts
