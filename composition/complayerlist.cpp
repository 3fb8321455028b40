// The editor list's rows, selection and change handling.
#include "composition/complayerlist.h"

#include "composition/complayer.h"

void compLayerList::SetSavedSelection()
{
    // The first saved row becomes current, which leaves it the only selected
    // row (so a folder 0 that the folder list's rebuild selected gives way to
    // the saved current folder); without saved rows the list stays as it was
    // rebuilt. The further rows join the selection; rows the list lacks are
    // skipped.
    if (selected_saved.empty())
        return;
    const std::int64_t first = selected_saved.front();
    listn(first >= 0 && first < ListCount() ? first : -1, true);
    for (std::size_t i = 1; i < selected_saved.size(); ++i) {
        const std::int64_t row = selected_saved[i];
        if (row >= 0 && row < ListCount()) {
            selectedRows[std::size_t(row)] = true;
            if (clp && row < clp->listc(mode))
                clp->selected(mode, row, true);
        }
    }
}

void compLayerList::Update(std::int64_t how)
{
    if (!clp)
        return;
    const std::int64_t rows = clp->listc(mode);
    selectedRows.assign(std::size_t(rows), false);
    std::int64_t first = -1;
    for (std::int64_t row = 0; row < rows; ++row)
        if (clp->selected(mode, row)) {
            selectedRows[std::size_t(row)] = true;
            if (first < 0)
                first = row;
        }
    if (how == 0) {
        if (listnSet_t >= rows)
            listnSet_t = first;
        ChangeMethod();
        rowsChanged();
        return;
    }
    listnSet_t = first;
    if (how == 2)
        ChangeMethod();
    rowsChanged();
}

void compLayerList::listn(std::int64_t row, bool)
{
    ClearSelection();
    if (row >= 0 && row < ListCount()) {
        selectedRows[std::size_t(row)] = true;
        if (clp && row < clp->listc(mode))
            clp->selected(mode, row, true);
        listnSet_t = row;
    } else {
        listnSet_t = -1;
    }
    ChangeMethod();
    rowsChanged();
}

void compLayerList::ChangeMethod()
{
    if (clp && change_ignore != 1 && lockChange != 1)
        clp->listChange(mode);
}

void compLayerList::ClearSelection()
{
    // The rows may still be those of entries just taken out of the
    // document's array (a move); only the entries it holds are cleared.
    const std::int64_t entries = clp ? clp->listc(mode) : 0;
    for (std::int64_t row = 0; row < ListCount(); ++row) {
        selectedRows[std::size_t(row)] = false;
        if (row < entries)
            clp->selected(mode, row, false);
    }
}

void compLayerList::UnSelectAll()
{
    ClearSelection();
    listnSet_t = -2;
}

void compLayerList::DeleteAllRows(bool)
{
    selectedRows.clear();
    listnSet_t = -2;
    rowsChanged();
}
