// The shortcut editor's own controls: the key list, which paints its cells
// and keeps its selection in the window's row arrays; its host, which hands
// back the window's scroll bar and the value window's answers; and the
// pop-up and edit field that hand their changes to the window.
#pragma once

#include "platform/ref.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/popupsc.h"

#include <functional>

class shortwin;

namespace shortwinparts {

class List : public plister {
public:
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;
    void Change() override;
    bool GetRowSelection(std::int64_t row) override;
    void RowSelectionChanged(std::int64_t row, bool selected) override;
    bool CellClick(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t) override;

    // The title column's text of the row: group and template names, values,
    // in title case.
    QString TitleText(std::int64_t row) const;
    // The key column's text of the row: the key with its modifiers, and
    // " (repeat)" when it repeats; empty without a key.
    QString KeyText(std::int64_t row) const;

    platform::WeakRef<shortwin> window;

private:
    bool selected(std::int64_t row) const;
};

class View : public plistertsyd {
public:
    platform::Ref<plisterScrollBarsc> ObtainScrollBar() override;
    // The value window's answer (code 2: name, text, tag) goes to the window.
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;

    platform::WeakRef<shortwin> window;
};

class Popup : public Popupsc {
public:
    void Changed(std::int64_t) override
    {
        if (const auto hook = changed)
            hook();
    }
    std::function<void()> changed;
};

class Field : public editfieldsc {
public:
    void TextChanged1() override
    {
        if (const auto hook = changed)
            hook();
    }
    std::function<void()> changed;
};

} // namespace shortwinparts
