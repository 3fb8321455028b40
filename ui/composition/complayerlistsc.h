// The drawn list of one of the composition editor's lists (compLayerList):
// it keeps no rows of its own. Its row count, each row's text, icons,
// underline and selection come from the document at draw time; a change of
// its selection or current row goes back to the document through the
// list. It opens the list's context menu ("list menu n") on a right click,
// renames a row on a double click, and takes part in drag and drop:
// dragging the selected rows, auto-scrolling at its edges, reordering, and
// taking rows of other editors' lists or playlist entries and files.
#pragma once

#include "composition/complayerlist.h"
#include "platform/ref.h"
#include "ui/kit/lists/plister.h"

#include <QString>

#include <cstdint>

class DMenu;
class complayerview;

class compLayerListsc : public plister, public compLayerListShown {
public:
    // Named as the list's control; ttmode 1 asks the document for the
    // selection on every query.
    void Constructor(const QString& name);
    // Shows the list and becomes its drawn list.
    void bind(const platform::Ref<compLayerList>& shown);
    ~compLayerListsc() override;

    void rowsChanged() override;

    // The one column "title", fitted to the list's width.
    void UpdateColumnsT();
    std::int64_t GetRowHeight() const { return DefaultRowHeightvalue; }
    std::int64_t mode() const { return list ? list->mode : -1; }

    // The context menu: the row numbers its last "This is part n " item;
    // catalogue 1 holds every item the list can offer, for the key actions.
    platform::Ref<DMenu> getmenuer(std::int64_t row, std::int64_t catalogue);
    // Asks for a new name of the current row's object ("list name n").
    void rename();
    // The document moves the selected rows before the row.
    void bMoveSelectedRows(std::int64_t row);

    // ---- The list's events ------------------------------------------
    bool GetRowSelection(std::int64_t row) override;
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    void beforeListnChange() override;
    void Change() override;
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, bool flag,
                             std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t inset, std::int64_t baseline, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    void DrawOver(const platform::Ref<GrophicsCustom>& g) override;
    bool CellClick(std::int64_t row, std::int64_t column, std::int64_t localX, std::int64_t localY, std::int64_t x,
                   std::int64_t y) override;
    void DoubleClick(std::int64_t rowTop, std::int64_t localX) override;
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(const platform::Ref<InternalDragItem>& item) override;
    bool ShowDragreorderLine() override { return true; }
    void DropObject(const platform::Ref<InternalDragItem>& item) override;

    platform::Ref<compLayerList> list;
    // Drag state: the drop row and indicator last drawn, and the tick counts
    // of entering an edge zone and of the last auto-scroll step.
    std::int64_t lastdroprow = -1;
    bool lastshowdroprow = false;
    std::int64_t autoscrollticksinit = 0;
    std::int64_t autoscrollticks = 0;

private:
    compLayer& document() const;
    void dropEntries(const platform::Ref<InternalDragItem>& item);
    void dropCopies(const platform::Ref<InternalDragItem>& item);
};
