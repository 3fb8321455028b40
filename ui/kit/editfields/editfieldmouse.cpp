// The edit field's mouse and focus: caret placement, shift-click and drag
// selection, the double click and the first click that select all, the
// shared focus count, and the states that opening and disabling reset.
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/editfields/editfieldselection.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "input/keytests.h"
#include "platform/clock.h"

bool editfieldsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (!Enabled())
        return false;
    if (!HasFocus && selectAllOnClick) {
        SelectAll();
        SetFocusUp();
        return false;
    }
    SetFocusUp();
    if (platform::Ticks() - LastClickTicks < Globals::DoubleClickTime && x == LastX && y == LastY) {
        SelStart(true, 0);
        SelLength(false, NumChars());
        return false;
    }
    const std::int64_t position = FindCharByX(x) - 1;
    editfieldselection::placeCaret(*this, position, x, y);
    return true;
}

void editfieldsc::MouseDrag(std::int64_t x, std::int64_t)
{
    // Nothing presses the clear area of this field, so a drag only selects.
    const std::int64_t a = InitialSelStartValue;
    const std::int64_t position = FindCharByX(x) - 1;
    SelStart(true, std::min(a, position));
    SelLength(false, std::max(a, position) - std::min(a, position));
}

void editfieldsc::MouseUp(std::int64_t, std::int64_t) { InitialSelStartValue = -1; }

void editfieldsc::GotFocus()
{
    if (!mehasfocus)
        ++Globals::TextAreaHasFocus;
    BlinkCursorValue = false;
    BlinkCursorTicks = platform::Ticks();
    mehasfocus = true;
    gotFocus();
    Draw(nullptr, false, false);
}

void editfieldsc::LostFocus()
{
    if (mehasfocus)
        --Globals::TextAreaHasFocus;
    SelStart(false, 0);
    SelLength(false, 0);
    mehasfocus = false;
    Draw(nullptr, false, false);
    lostFocus();
}

void editfieldsc::Disabled()
{
    BlinkCursorValue = false;
    SetModified();
}

void editfieldsc::Open()
{
    p = nullptr;
    s_AcceptFocus = true;
}
