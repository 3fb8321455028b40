// The column editor's grid: loading the tab's column sets into the editing
// state, showing one list kind, the edited cell and its heading, placing the
// controls, and the two lists' answers.
#include "ui/dialogs/columns/viewwin.h"

#include "base/values/columnstore.h"
#include "base/values/tagmo.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "ui/dialogs/columns/viewwinlists.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/slabelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/dwindowbar.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

QString& cellOf(viewwin& w, std::int64_t kind, std::int64_t column, std::int64_t row)
{
    return platform::At(platform::At(platform::At(w.Cell, kind), column), row);
}

} // namespace

void viewwin::LoadHeadings()
{
    for (std::int64_t kind = 0; kind < listKinds; ++kind) {
        const Ref<ColumnStore> set = ColumnsOf(kind);
        // A set larger than the grid loads as far as the grid reaches.
        const std::int64_t rows = set ? std::min<std::int64_t>(set->Rows(), maxRows) : 0;
        const std::int64_t columns = set ? std::min<std::int64_t>(set->Count(), maxColumns) : 0;
        MaxRows[std::size_t(kind)] = rows;
        MaxColumns[std::size_t(kind)] = columns;
        for (std::int64_t c = 0; c < columns; ++c) {
            const Ref<ColumnStoreItem>& item = set->Column[c];
            for (std::int64_t r = 0; r < rows; ++r)
                cellOf(*this, kind, c, r) =
                    item && r < item->names.size() ? tagmo::TagIndexToString(item->names[r]) : QString();
        }
    }
}

void viewwin::LoadList(std::int64_t kind)
{
    if (kind < 0 || kind >= listKinds)
        return;
    EditingList = kind;
    SelectionList->DeleteAllRows(true);
    QStringList names;
    for (int id = 0; id < tagmo::TagCount(); ++id)
        if (const QString name = tagmo::TagIndexToString(id); !name.isEmpty())
            names << name;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    vRowText = QStringList{QStringLiteral("None")} + names;
    SelectionList->AddRows(vRowText.size());
    RowPopup->listn(MaxRows[std::size_t(kind)] - 1);
    ColumnPopup->listn(MaxColumns[std::size_t(kind)] - 1);
    SetEditCell(0, 0);
}

void viewwin::SetEditCell(std::int64_t column, std::int64_t row)
{
    EditingColumn = column;
    EditingRow = row;
    UpdateCell();
}

void viewwin::UpdateCell()
{
    EditSelect->Draw(nullptr, false, false);
    const QString& cell = cellOf(*this, EditingList, EditingColumn, EditingRow);
    for (qsizetype i = 0; i < vRowText.size(); ++i)
        if (platform::TextEquals(vRowText[i], cell) || (cell.isEmpty() && vRowText[i] == QLatin1String("None"))) {
            SelectionList->listn(true, i);
            return;
        }
}

void viewwin::SelectionListChange()
{
    const std::int64_t row = SelectionList->listn();
    if (row < 0 || row >= vRowText.size())
        return;
    cellOf(*this, EditingList, EditingColumn, EditingRow) = vRowText[row];
    EditSelect->Draw(nullptr, false, false);
}

bool viewwin::adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        Main->adder(0, control, left, top, false, false);
    };
    add(Bar, 0, 0);
    std::int64_t left = 16;
    const auto next = [&](const Ref<sc>& control, std::int64_t gap) {
        add(control, left, 32);
        left += control->wid + gap;
    };
    next(tabpopup, 8);
    next(ListPopup, 8);
    next(ColumnText, 2);
    next(ColumnPopup, 8);
    next(RowText, 2);
    next(RowPopup, 13);
    next(copyb, 4);
    add(pasteb, copyb->lef + copyb->wid + 4, 32);
    add(SelectText, 16, 56);
    add(EditSelect, 16, 74);
    add(ValueText, 16, 174);
    add(SelectionlistView, 16, 192);
    SelectionlistView->PlaceBars();
    if (SelectionlistView->ScrollBar)
        add(SelectionlistView->ScrollBar, SelectionlistView->ScrollBar->lef, SelectionlistView->ScrollBar->topp);
    const std::int64_t right = SelectionlistView->lef + SelectionlistView->ActualWidth() + 9;
    const std::int64_t top = SelectionlistView->topp;
    auto hint1 = New<slabelsc>(QStringLiteral("Right-click to insert new column there"));
    auto hint2 = New<slabelsc>(QStringLiteral("Click and drag to swap places"));
    add(hint1, right, top);
    add(hint2, right, top + 24);
    add(removeb, right, top + 48);
    add(insertb, right, top + 72);
    std::int64_t defaultTop = top + 72 + insertb->hei + 30;
    for (const Ref<dialogbutton>& button : defaultb) {
        add(button, right, defaultTop);
        defaultTop += button->hei + 3;
    }
    add(donebutton, Width() - donebutton->wid - 16, Height() - donebutton->hei - 14);
    return false;
}

namespace viewwinlists {

bool HeadingList::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                      std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, row >= 0 && row == listn(),
                         row % 2 == 0 ? imageModul::ListColor_Mod() : imageModul::ListColor_Back(), x, y, width,
                         height);
    return true;
}

bool HeadingList::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t,
                                std::int64_t, std::int64_t)
{
    if (column > 1 || row < 0 || row >= window_->vRowText.size())
        return true;
    g->ForeColor(row == listn() ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    g->DrawStrTC(window_->vRowText[row], 0, x + textX, y + textY);
    return true;
}

void HeadingList::Change() { window_->SelectionListChange(); }

QString ColumnGrid::CellTitle(std::int64_t column, std::int64_t row)
{
    if (column < 0 || column > viewwin::maxColumns || row < 0 || row >= viewwin::maxRows)
        return {};
    QString title = cellOf(*window_, window_->EditingList, column, row);
    return title.replace(QStringLiteral("None"), QString());
}

void ColumnGrid::columnSwap(std::int64_t row0, std::int64_t column0, std::int64_t row1, std::int64_t column1)
{
    window_->columnSwap(row0, column0, row1, column1);
}

std::int64_t ColumnGrid::NumOfColumns() { return window_->MaxColumns[std::size_t(window_->EditingList)]; }

std::int64_t ColumnGrid::NumOfRows() { return window_->MaxRows[std::size_t(window_->EditingList)]; }

void ColumnGrid::SelectCell(std::int64_t column, std::int64_t row, std::int64_t programmatic)
{
    if (programmatic == 0 && RightClick())
        window_->insert(column, row);
    else
        window_->SetEditCell(column, row);
}

bool ColumnGrid::SelectedCell(std::int64_t column, std::int64_t row)
{
    return column == window_->EditingColumn && row == window_->EditingRow;
}

} // namespace viewwinlists
