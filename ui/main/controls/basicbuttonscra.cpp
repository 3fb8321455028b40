/*
 * Turns presses, drags and releases into numbered events for the button's container, and draws a
 * centred text label in place of the icon when one is set. A plain press records its height and
 * time and starts the repeat clock; MouseDrag and MouseUp measure against these, so they rely on a
 * MouseDown before them. In double-click mode a press only pairs itself with an earlier one and
 * leaves the repeat clock alone.
 */
#include "ui/main/controls/basicbuttonscra.h"

#include "app/globals/globalobjects.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Variant;

// The arguments swap places here: callers give the code first, interfaceEvents takes the value
// first.
void basicbuttonscra::send(std::int64_t code, const Variant& value) { interfaceEvents(value, code); }

bool basicbuttonscra::Downr(std::int64_t, std::int64_t)
{
    send(46, Variant(std::int64_t(0)));
    return false;
}

void basicbuttonscra::action() { send(10, Variant(std::int64_t(0))); }
void basicbuttonscra::Dragaction(double distance) { send(47, Variant(distance)); }
void basicbuttonscra::upaction() { send(23, Variant(std::int64_t(0))); }
void basicbuttonscra::upactionvalid() { send(6, Variant(std::int64_t(0))); }

bool basicbuttonscra::Downvalueskin() const { return imageModul::skininverted ? !DownValue : DownValue; }

bool basicbuttonscra::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // Downr reports the press with code 46 before anything is recorded; a true answer from it ends
    // the press here.
    if (Downr(x, y))
        return false;
    starty_ = y;
    Down(true);
    if (ActionNeedsDoubleClick) {
        const std::int64_t now = platform::Ticks();
        // Zero means no first click is waiting. Resetting it after a pair makes a third quick
        // click start a new pair instead of acting again.
        if (DoubleClickLastTicks != 0 && now - DoubleClickLastTicks <= Globals::DoubleClickTime) {
            action();
            DoubleClickLastTicks = 0;
        } else {
            DoubleClickLastTicks = now;
        }
        return true;
    }
    t = platform::Ticks();
    setvaluevariant_action(Variant(false));
    action();
    repeatticks = platform::Ticks();
    initial = true;
    return true;
}

void basicbuttonscra::MouseDrag(std::int64_t x, std::int64_t y)
{
    // The first tick three periods after the press, later ones one period
    // apart, each at the first drag report that is due.
    if (RepeatActionTicks != 0) {
        const std::int64_t since = platform::Ticks() - repeatticks;
        if (since >= (initial ? 3 * RepeatActionTicks : RepeatActionTicks)) {
            initial = false;
            // The period restarts from now, not from when the tick was due, so a late drag report
            // delays later ticks and they never arrive in a burst.
            repeatticks = platform::Ticks();
            send(47, Variant(std::int64_t(0)));
        }
    }
    Down(inside(x, y));
    // Upward movement counts as positive: a press at y 50 dragged to y 30 reports 20.
    Dragaction(double(starty_ - y));
}

void basicbuttonscra::MouseUp(std::int64_t x, std::int64_t y)
{
    Down(false);
    upaction();
    // A release outside the button still sends code 23 above, but not code 6.
    if (inside(x, y))
        upactionvalid();
    if (platform::Ticks() - t < 20)
        LongUp();
}

void basicbuttonscra::DrawIcon(const platform::Ref<GrophicsCustom>& g)
{
    if (label.isEmpty()) {
        basicbuttonsc::DrawIcon(g);
        return;
    }
    g->ForeColor(imageModul::iconColor());
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    // Half the space left over goes before the text: a 25 wide label in a 60 wide button starts at
    // 17, the fraction being dropped.
    const std::int64_t x = platform::Trunc((double(Diwid()) - g->strWid(label, 0)) / 2);
    g->DrawStrTC(label, 0, x, g->TextHYC(-1, false, 1));
}
