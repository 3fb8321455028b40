// A list of the composition editor (folders, parts, layers, storage parts
// or storage layers), bound to its document by its list number (`mode`).
// The list keeps only its rows' selection and its current row; what a row
// shows and which entries are selected belong to the document
// (compLayer::listc, listCell, selected). A change of its current row calls
// the document's listChange, unless the list is told to ignore changes.
// The drawn list control of the editor view shows it: it installs itself
// as the list's `shown`, which the list tells when its rows change.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class compLayer;

// What shows a list: told when the list's rows or current row changed.
class compLayerListShown {
public:
    virtual ~compLayerListShown() = default;
    virtual void rowsChanged() = 0;
};

class compLayerList : public platform::Object {
public:
    std::int64_t ListCount() const { return std::int64_t(selectedRows.size()); }
    std::int64_t Selcount() const
    {
        std::int64_t count = 0;
        for (bool selected : selectedRows)
            count += selected ? 1 : 0;
        return count;
    }
    bool Selected(std::int64_t row) const
    {
        return row >= 0 && row < ListCount() && selectedRows[std::size_t(row)];
    }
    // Makes the first saved row current and adds the further saved rows that
    // the list holds, and their entries; no saved row changes nothing.
    void SetSavedSelection();

    // Makes the rows anew from the document: 0 keeps the current row and
    // announces it again, 1 makes the first selected row current without an
    // event, 2 makes it current and announces it.
    void Update(std::int64_t how);
    // Clears the selection, then selects row `row` (when it is a row) and
    // makes it current; announces the change.
    void listn(std::int64_t row, bool redraw);
    std::int64_t listn() const { return listnSet_t; }
    // The change handling: the document's listChange, unless changes are
    // ignored.
    void ChangeMethod();
    // Clears the selection of every row and of the entries they show.
    void ClearSelection();
    void UnSelectAll();
    void DeleteAllRows(bool);
    void ScrollVisible() {}

    // The text metrics the main window gives its lists: the text size, the
    // height of one text line and the row height (-1 for the line: the row
    // height for both), and the width of its one column.
    void DefaultRowHeight(std::int64_t oneRow, std::int64_t rowHeight)
    {
        DefaultRowHeightvalue = rowHeight;
        OneRowHeight = oneRow == -1 ? rowHeight : oneRow;
    }
    std::int64_t DefaultTextSize = 0;
    std::int64_t OneRowHeight = 0;
    std::int64_t DefaultRowHeightvalue = 0;
    std::int64_t Width = 0;
    std::vector<std::int64_t> ColumnWidthStore;

    // One element per row: whether it is selected.
    std::vector<bool> selectedRows;
    std::vector<std::int64_t> selected_saved;

    // The list number and the document; nothing for a list of no document.
    std::int64_t mode = 0;
    compLayer* clp = nullptr;
    // The current row: -2 not yet known, -1 none.
    std::int64_t listnSet_t = -2;
    // While either is 1 a change of the current row does not reach the
    // document.
    std::int64_t change_ignore = 0;
    std::int64_t lockChange = 0;
    // Set on the part list while parts are moved.
    bool busy = false;

    // The control name ("cl part 0" ...) and the name of the list's objects
    // ("Part", "Track", "Storage", "Storage Layer", "Folder"), the prefix of
    // its key actions.
    QString RealName;
    QString clname;
    // The drawn list, while one shows this list.
    compLayerListShown* shown = nullptr;
    void rowsChanged()
    {
        if (shown)
            shown->rowsChanged();
    }
};
