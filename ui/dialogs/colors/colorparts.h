// The pop-up list, the menu button and the edit field of the colour
// editors, handing their events to the window that made them. Each hook is
// optional.
#pragma once

#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/menus/popupsc.h"

#include <cstdint>
#include <functional>

namespace colorparts {

class Popup : public Popupsc {
public:
    void Changed(std::int64_t row) override
    {
        if (const auto hook = onChanged)
            hook(row);
    }
    void ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu) override
    {
        if (const auto hook = onShowMenu)
            hook(*this, x, y, menu);
    }
    std::function<void(std::int64_t)> onChanged;
    std::function<void(Popupsc&, std::int64_t, std::int64_t, const platform::Ref<DMenu>&)> onShowMenu;
};

// A button that opens a menu on its press and takes the choice back.
class MenuButton : public dialogparts::Button {
public:
    using dialogparts::Button::Button;
    using dialogparts::Button::MouseDown;
    void MouseDown(std::int64_t x, std::int64_t y) override
    {
        if (const auto hook = onPress)
            hook(x, y);
    }
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override
    {
        if (const auto hook = onMenu)
            hook(menu);
    }
    std::function<void(std::int64_t, std::int64_t)> onPress;
    std::function<void(const platform::Ref<DMenu>&)> onMenu;
};

// An edit field telling every change of its text.
class Field : public editfieldsc {
public:
    void TextChanged1() override
    {
        if (const auto hook = onChanged)
            hook();
    }
    std::function<void()> onChanged;
};

} // namespace colorparts
