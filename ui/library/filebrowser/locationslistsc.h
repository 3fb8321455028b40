// The library panel's list of file-browser locations: one row per entry of
// FileBrowserModule::mawLocations, painted from the array as it is drawn.
// Choosing a row shows that folder's listing in the library track list;
// folders dropped on the list become locations at its end, a location
// dragged within the list moves, and Backspace removes the selected one.
// The list keeps only its selected row; the rows themselves are made by
// maw::LoadLocations.
#pragma once

#include "ui/kit/lists/plister.h"

class locationslistsc : public plister {
public:
    // The origin of a drag that started in this list.
    static inline const QString DragOrigin = QStringLiteral("locationslist");

    // The base asks the row flag for every selection query, so that a row
    // selected before the rows were rebuilt is cleared with them.
    locationslistsc() { ttmode = 1; }

    bool GetRowSelection(std::int64_t row) override { return row >= 0 && row == selectedRow; }
    void RowSelectionChanged(std::int64_t row, bool selected) override;

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    // Asks the host about a right click and leaves the click to the base.
    bool CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y, std::int64_t listX,
                   std::int64_t listY) override;
    void Change() override;
    bool KeyDown(const QString& key) override;
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(const platform::Ref<InternalDragItem>& item) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    bool ShowDragreorderLine() override { return true; }

private:
    std::int64_t selectedRow = -1;
};
