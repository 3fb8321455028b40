// The review window's own kinds of parts: its drawn dialog, which hands the
// canvas's placement, menu choices and close requests to the window; the
// track list, one row per marker ("File n" or "End", start, length) with
// the current row filled; its host; and a pop-up that reports its choices.
#pragma once

#include "ui/kit/values/buttons/advancedbuttonsc.h"

#include "ui/kit/dialogs/drawndialog.h"
#include "ui/kit/lists/currentrowlist.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/popupsc.h"

#include <functional>

class RecDoneWindow;

namespace recdonewindowparts {

class Dialog : public DrawnDialog {
public:
    explicit Dialog(RecDoneWindow& owner);

    bool adders() override;
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& parent) override;
    void closeRequested() override;

private:
    RecDoneWindow& owner_;
};

class List : public CurrentRowList {
public:
    bool GetRowSelection(std::int64_t row) override { return row >= 0 && row == cur; }
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t columnWidth) override;
    void Change() override
    {
        if (changed)
            changed();
    }

    std::function<void()> changed;
    // The markers' start and length texts of a row: (column) -> text.
    std::function<QString(std::int64_t row, std::int64_t column)> cellText;
};

class ListView : public plistertsyd {};

// The play and cue buttons: LED buttons whose press runs the window's
// handler; the player's events light them.
class LedButton : public advancedbuttonsc {
public:
    void action() override
    {
        if (pressed)
            pressed();
    }
    std::function<void()> pressed;
};

class Popup : public Popupsc {
public:
    void Changed(std::int64_t index) override
    {
        if (changed)
            changed(index);
    }
    std::function<void(std::int64_t)> changed;
};

} // namespace recdonewindowparts
