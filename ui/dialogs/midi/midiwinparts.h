// The MIDI learn window's own controls: one owner-drawn list class for its
// five lists (each paints its rows from a text function, the current row
// bevelled in the selected-row colour, the others flat), the list host that
// hands back the window's scroll bar and the value editor's answers, and
// the pop-up that hands its changes and menus to the window.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/popupsc.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace midiwinparts {

class List : public plister {
public:
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;
    bool GetRowSelection(std::int64_t row) override { return row == listn(); }
    void Change() override
    {
        if (const auto hook = changed)
            hook();
    }
    bool CellClick(std::int64_t row, std::int64_t column, std::int64_t, std::int64_t, std::int64_t x,
                   std::int64_t y) override
    {
        if (const auto hook = cellClicked)
            return hook(row, column, x, y);
        return false;
    }
    void DoubleClick(std::int64_t x, std::int64_t y) override
    {
        if (const auto hook = doubleClicked)
            hook(x, y);
    }
    bool KeyDown(const QString& key) override
    {
        if (const auto hook = keyTyped)
            hook(key);
        return false;
    }

    // The text of a cell as drawn.
    std::function<QString(std::int64_t row, std::int64_t column)> text;
    std::function<void()> changed;
    // Row, column and the point in the list.
    std::function<bool(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y)> cellClicked;
    std::function<void(std::int64_t x, std::int64_t y)> doubleClicked;
    std::function<void(const QString& key)> keyTyped;
};

// A button that shows a menu when pressed and takes the choice back, and
// the answer of a name dialog it asked for.
class MenuButton : public dialogbutton {
public:
    using dialogbutton::dialogbutton;
    void MouseDown(std::int64_t, std::int64_t) override
    {
        if (const auto hook = pressed)
            hook();
    }
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override
    {
        if (const auto hook = chosen)
            hook(menu);
    }
    void asknameevent(const QString& tag, const QString& name) override
    {
        if (const auto hook = named)
            hook(tag, name);
    }
    std::function<void()> pressed;
    std::function<void(const platform::Ref<DMenu>&)> chosen;
    std::function<void(const QString& tag, const QString& name)> named;
};

class View : public plistertsyd {
public:
    platform::Ref<plisterScrollBarsc> ObtainScrollBar() override { return bar; }
    // The value editor's answer (code 2: name, text, tag).
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;

    platform::Ref<plisterScrollBarsc> bar;
    std::function<void(const QString& name, const QString& text, std::int64_t tag)> valuerectset;
};

class Popup : public Popupsc {
public:
    void Changed(std::int64_t index) override
    {
        if (const auto hook = changed)
            hook(index);
    }
    // A pop-up that does not open its own rows asks for its menu here.
    void ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu) override
    {
        if (const auto hook = showMenu)
            hook(x, y, menu);
    }
    // The index was set to -1.
    void Clearede() override
    {
        if (const auto hook = changed)
            hook(-1);
    }
    std::function<void(std::int64_t)> changed;
    std::function<void(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu)> showMenu;
};

} // namespace midiwinparts
