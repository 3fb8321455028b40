// The controls of the device tab editor that hand their events to it: its
// lists, whose rows are texts the editor supplies and whose chosen row it
// hears of, the pop-up of the two panels and the name field.
#pragma once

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
        rowbackground::Paint(g, row == listn(), row % 2 != 0 ? imageModul::ListColor_Back() : imageModul::ListColor_Mod(),
                             x, y, width, height);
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
    std::function<QString(std::int64_t)> rowText;
    std::function<void(std::int64_t)> changed;
    std::function<void(std::int64_t)> doubleClicked;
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
