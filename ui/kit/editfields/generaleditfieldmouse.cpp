// The general edit field's mouse, focus and caret: caret placement,
// shift-click and drag selection, the double click that selects all, the
// clear area at the right end, the shared focus count and the blink.
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"
#include "ui/kit/editfields/editfieldselection.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "input/keytests.h"
#include "platform/clock.h"

bool ZembrioGeneralEditfieldsc::onClearButton(std::int64_t x, std::int64_t y) const
{
    const std::int64_t left = ClearButtonLeft();
    const std::int64_t top = ClearButtonTop();
    const std::int64_t side = ClearButtonWidth();
    return left <= x && x <= left + side && top <= y && y <= top + side;
}

bool ZembrioGeneralEditfieldsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    const std::int64_t now = platform::Ticks();
    if (now - LastClickTicks < Globals::DoubleClickTime && x == LastX && y == LastY) {
        SelStart(true, 0);
        SelLength(false, numchars());
        return false;
    }
    if (numchars() > 0 && onClearButton(x, y)) {
        ClearDown = true;
        ClearActive(true);
        return true;
    }
    placeCaret(caretAt(x), x, y);
    return true;
}

void ZembrioGeneralEditfieldsc::placeCaret(std::int64_t position, std::int64_t x, std::int64_t y)
{
    editfieldselection::placeCaret(*this, position, x, y);
}

void ZembrioGeneralEditfieldsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (ClearDown) {
        ClearActive(onClearButton(x, y));
        return;
    }
    const std::int64_t a = InitialSelStartValue;
    const std::int64_t position = caretAt(x);
    SelStart(true, std::min(a, position));
    SelLength(false, std::max(a, position) - std::min(a, position));
}

void ZembrioGeneralEditfieldsc::MouseUp(std::int64_t x, std::int64_t y)
{
    if (numchars() > 0) {
        if (onClearButton(x, y))
            Clear();
        ClearDown = false;
        // The pressed look of the clear area ends with the release.
        ClearActive(false);
    } else {
        InitialSelStartValue = -1;
    }
}

void ZembrioGeneralEditfieldsc::ClearActive(bool value)
{
    if (value == ClearActiveValue)
        return;
    ClearActiveValue = value;
    SetModified();
}

void ZembrioGeneralEditfieldsc::GotFocus()
{
    if (!mehasfocus)
        ++Globals::TextAreaHasFocus;
    mehasfocus = true;
    gotFocus();
    Draw(nullptr, false, false);
}

void ZembrioGeneralEditfieldsc::LostFocus()
{
    if (mehasfocus)
        --Globals::TextAreaHasFocus;
    if (NoOuterRing) {
        SelStart(false, 0);
        SelLength(false, 0);
    }
    mehasfocus = false;
    Draw(nullptr, false, false);
    lostFocus();
}

bool ZembrioGeneralEditfieldsc::ContentChanged() { return Modified || mehasfocus != lastfocus; }

bool ZembrioGeneralEditfieldsc::BlinkCursor()
{
    const std::int64_t now = platform::Ticks();
    if (now - BlinkCursorTicks > 30) {
        BlinkCursorValue = !BlinkCursorValue;
        BlinkCursorTicks = now;
    }
    return mehasfocus ? BlinkCursorValue : true;
}

void ZembrioGeneralEditfieldsc::NoBlink()
{
    BlinkCursorTicks = platform::Ticks();
    BlinkCursorValue = false;
}

void ZembrioGeneralEditfieldsc::Update()
{
    const std::int64_t now = platform::Ticks();
    if (now - BlinkCursorTicks <= 30)
        return;
    BlinkCursorTicks = now;
    if (mehasfocus) {
        BlinkCursorValue = !BlinkCursorValue;
        SetModified();
    }
}
