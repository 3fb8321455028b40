// The controls of the tab layout editor that hand their events to it: its
// three lists (the name lists of the device tab editor, with dragging), the
// check boxes, the two placement pop-ups and the "Defaults" button.
#pragma once

#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/library/tabs/devicetablists.h"

#include <cstdint>
#include <functional>

class DMenu;

namespace tabwinparts {

// A name list whose rows can be dragged out and onto which drags drop: the
// editor answers which drags start and takes the drops; the list draws its
// drop line while a drag it takes is over it.
class DragList : public devicetabs::NameList {
public:
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override
    {
        return item && startDrag && startDrag(item, row);
    }
    void DragEnter(const platform::Ref<InternalDragItem>& item) override
    {
        ShowDropRow = takes(item);
        if (redrawOnEnter)
            Draw(-1);
    }
    void DragOver(std::int64_t, std::int64_t y, const platform::Ref<InternalDragItem>& item) override
    {
        ShowDropRow = takes(item);
        DropRow = DropRowFromY(y);
        Draw(-1);
    }
    void DragExit(const platform::Ref<InternalDragItem>&) override
    {
        ShowDropRow = false;
        Draw(-1);
    }
    void DropObject(const platform::Ref<InternalDragItem>& item) override
    {
        if (item && dropped)
            dropped(item);
    }
    bool ShowDragreorderLine() override { return bool(accepts); }

    // The row under the pointer where a drag came in, for a drop that comes
    // before any DragOver (a drop row left from an earlier drag would put
    // the entry elsewhere).
    void enteredAt(std::int64_t y) { DropRow = DropRowFromY(y); }

    bool takes(const platform::Ref<InternalDragItem>& item) const { return item && accepts && accepts(item->Origin); }

    std::function<bool(const platform::Ref<InternalDragItem>&, std::int64_t)> startDrag;
    // The origins whose drops the list shows a line for; none: no line.
    std::function<bool(const QString&)> accepts;
    std::function<void(const platform::Ref<InternalDragItem>&)> dropped;
    bool redrawOnEnter = false;
};

// The host of a DragList: a drag coming in tells the list where.
class DragHost : public plistertsyd {
public:
    void DragEnter(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override
    {
        if (auto* list = dynamic_cast<DragList*>(Item.get()))
            list->enteredAt(y);
        plistertsyd::DragEnter(x, y, item);
    }
};

// A check box that tells the editor of every change, with its index in its
// family (0 for a box of its own).
class Box : public CheckBoxsc {
public:
    Box(const QString& caption, std::int64_t width, std::int64_t index = 0) : index(index)
    {
        Text = caption;
        wid = width;
        hei = 18;
    }
    void ValueChanged(bool value) override
    {
        if (const auto hook = changed)
            hook(index, value);
    }
    std::int64_t index = 0;
    std::function<void(std::int64_t, bool)> changed;
};

// A pop-up whose menu the editor shows and whose choice it hears of.
class Popup : public devicetabs::PanelPopup {
public:
    void ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu) override
    {
        if (const auto hook = showMenu)
            hook(x, y, menu);
    }
    std::function<void(std::int64_t, std::int64_t, const platform::Ref<DMenu>&)> showMenu;
};

// A button that opens a menu of its own at the press and takes its choice.
class MenuButton : public dialogparts::Button {
public:
    using dialogparts::Button::Button;
    using genbutsc::MouseDown;
    void MouseDown(std::int64_t x, std::int64_t y) override
    {
        if (const auto hook = pressed)
            hook(x, y);
    }
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override
    {
        if (const auto hook = chosen)
            hook(menu);
    }
    std::function<void(std::int64_t, std::int64_t)> pressed;
    std::function<void(const platform::Ref<DMenu>&)> chosen;
};

} // namespace tabwinparts
