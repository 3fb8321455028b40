// The controls of the device tab editor (and of the effect chain editor)
// that hand their events to it: its lists, whose rows are texts the editor supplies and whose chosen row it
// hears of, the pop-up of the two panels and the name field.
#pragma once

#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace devicetabs {

// One of the editor's lists: its rows are texts the editor hands it; a
// change of its chosen row goes to the editor.
class NameList : public plister {
public:
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                             std::int64_t y, std::int64_t width, std::int64_t height) override
    {
        // Every row not selected on the list background, also those below
        // the last row.
        rowbackground::Paint(g, row == listn(), imageModul::ListColor_Back(), x, y, width, height);
        return true;
    }
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                       std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t,
                       std::int64_t) override
    {
        g->ForeColor(row == listn() ? Colormods::selectedtextcolor : Colormods::gettextcolor);
        if (column == 0 && rowText)
            g->DrawStrTC(rowText(row), 0, x + textX, y + textY);
        return true;
    }
    bool GetRowSelection(std::int64_t row) override { return row == listn(); }
    // A key the list itself leaves alone still counts as not handled.
    bool KeyDown(const QString& key) override
    {
        if (const auto hook = keyPressed)
            hook(key);
        return false;
    }
    void Change() override
    {
        if (const auto hook = changed)
            hook(listn());
    }
    void DoubleClick(std::int64_t, std::int64_t) override
    {
        if (const auto hook = doubleClicked)
            hook(listn());
    }
    // A drag out of a row: the editor fills the item and says whether the
    // drag starts.
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override
    {
        const auto hook = dragStarted;
        return hook && item && hook(*item, row);
    }
    // A list that takes drops shows the drop line for the drags it takes,
    // before the row under the pointer (the row count below the last row).
    void DragEnter(const platform::Ref<InternalDragItem>& item) override
    {
        ShowDropRow = takes(item);
        if (redrawOnEnter)
            Draw(-1);
    }
    void DragOver(std::int64_t, std::int64_t y, const platform::Ref<InternalDragItem>& item) override
    {
        if (!accepts)
            return;
        ShowDropRow = takes(item);
        DropRow = DropRowFromY(y);
        Draw(-1);
    }
    void DragExit(const platform::Ref<InternalDragItem>&) override
    {
        if (!accepts)
            return;
        ShowDropRow = false;
        Draw(-1);
    }
    void DropObject(const platform::Ref<InternalDragItem>& item) override
    {
        if (const auto hook = dropped; hook && item && !item->intvalue.empty())
            hook(*item);
    }
    bool ShowDragreorderLine() override { return bool(accepts); }

    std::function<QString(std::int64_t)> rowText;
    std::function<void(std::int64_t)> changed;
    std::function<void(std::int64_t)> doubleClicked;
    std::function<void(const QString&)> keyPressed;
    std::function<bool(InternalDragItem&, std::int64_t)> dragStarted;
    // The drag origins whose drop line this list shows; none: no line.
    std::function<bool(const QString&)> accepts;
    std::function<void(const InternalDragItem&)> dropped;
    bool redrawOnEnter = false;

private:
    bool takes(const platform::Ref<InternalDragItem>& item) const
    {
        const auto hook = accepts;
        return hook && item && hook(item->Origin);
    }
};

// The pop-up of the two panels: a choice goes to the editor.
class PanelPopup : public Popupsc {
public:
    void Changed(std::int64_t index) override
    {
        if (const auto hook = changed)
            hook(index);
    }
    std::function<void(std::int64_t)> changed;
};

// The name field: every change of its text goes to the editor.
class NameField : public editfieldsc {
public:
    void TextChanged1() override
    {
        if (const auto hook = changed)
            hook();
    }
    std::function<void()> changed;
};

} // namespace devicetabs
