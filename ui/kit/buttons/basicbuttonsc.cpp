// The basic button's press, repeat and release, and its drawing: the face
// state from the strip composed in buf, shaped by the mask, then the icon or
// the label.
#include "ui/kit/buttons/basicbuttonsc.h"

#include "base/globals/globalobjects.h"
#include "base/globals/skincolors.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;
using platform::Trunc;

// MouseDrag and MouseUp share this test, so the look during a drag and the decision to raise
// UpActionValid agree about the same edges.
bool basicbuttonsc::inside(std::int64_t x, std::int64_t y) const
{
    return 0 <= x && x <= Diwid() && 0 <= y && y <= Dihei();
}

void basicbuttonsc::Down(bool value)
{
    // Stored before Draw and DownChanged, so a handler that reads DownValue already finds the new
    // state.
    DownValue = value;
    Draw(nullptr, false, false);
    DownChanged(value);
}

bool basicbuttonsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // A refused press leaves before anything is touched: no pressed look, no new drag origin, no
    // event.
    if (downr(x, y))
        return false;
    starty_ = y;
    Down(true);
    if (ActionNeedsDoubleClick) {
        const std::int64_t now = platform::Ticks();
        // Zero means that no first press is waiting. With a DoubleClickTime of 500, presses at
        // 1000 and 1400 raise action at 1400; presses at 1000 and 1700 do not, and the one at 1700
        // becomes the new first press.
        if (DoubleClickLastTicks != 0 && now - DoubleClickLastTicks <= Globals::DoubleClickTime) {
            action();
            // Forgets the pair, so a quick third press starts a new double click instead of
            // completing a second one.
            DoubleClickLastTicks = 0;
        } else {
            DoubleClickLastTicks = now;
        }
        return true;
    }
    t = platform::Ticks();
    pressvalue();
    action();
    // Read again after action returns, so the time a slow action takes does not count towards the
    // wait for the first repeat.
    repeatticks = platform::Ticks();
    initial = true;
    return true;
}

void basicbuttonsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    // The first repeat comes three periods after the press, the next ones
    // one period apart; only as often as drag events arrive.
    if (RepeatActionTicks > 0) {
        const std::int64_t since = platform::Ticks() - repeatticks;
        // With RepeatActionTicks at 100 the first repeat is due 300 ticks after the press. If the
        // drag event arrives only at 350, the next repeat is due at 450: the wait restarts at each
        // repeat, and missed ones are not made up.
        if (since >= (initial ? 3 * RepeatActionTicks : RepeatActionTicks)) {
            initial = false;
            repeatticks = platform::Ticks();
            repeataction();
        }
    }
    Down(inside(x, y));
    // Positive upwards: pressed at y = 50 and dragged to y = 30 gives 20.
    dragaction(double(starty_ - y));
}

void basicbuttonsc::MouseUp(std::int64_t x, std::int64_t y)
{
    // Released before the events below, so their handlers find DownValue false.
    Down(false);
    upaction();
    if (inside(x, y))
        UpActionValid();
    if (platform::Ticks() - t < 20)
        LongUp();
}

void basicbuttonsc::Open()
{
    openevent();
    OpenEvent2();
    // Made after the open events, so a size that a handler sets is the one the composition picture
    // gets.
    buf = Globals::DNewPocture(wid, hei);
}

void basicbuttonsc::DoRefresh()
{
    openevent();
    OpenEvent2();
    // The strip holds two states one above the other: 40 by 60 gives a button of 40 by 30. Without
    // a strip the size and the old buf stay.
    if (pic) {
        wid = pic->width();
        hei = pic->height() / 2;
        buf = Globals::DNewPocture(wid, hei);
    }
}

Ref<Pocture> basicbuttonsc::RealMask()
{
    // The order of these tests matters: Mask wins even when NoMask is set, and a shape built below
    // is not stored here, so it is built anew on each call.
    if (Mask)
        return Mask;
    if (RealMaskStored)
        return RealMaskStored;
    if (NoMask)
        return nullptr;
    const Ref<Pocture> shape = Globals::DNewPocture(wid, hei);
    const Ref<Grophics> g = shape->Grophics();
    Globals::FillEntire(g, {255, 255, 255, 0});
    g->ForeColor({0, 0, 0, 0});
    if (ovalmask)
        g->filloval(1, 1, shape->width() - 2, shape->height() - 2);
    else
        g->DrawPicture(picmask, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return shape;
}

void basicbuttonsc::DrawIcon(const Ref<GrophicsCustom>& g)
{
    // A label takes precedence; the icon is drawn only when the label is empty.
    if (label.isEmpty()) {
        if (!icon)
            return;
        // Kept per icon colour (skin colour 15), also when the fill is the
        // display text colour.
        const platform::Color iconColour = imageModul::iconColor();
        // The key is the icon colour alone. Code that replaces icon or switches DisplayColorIcon
        // must also clear IconWithColor, or the old picture keeps being drawn.
        if (!IconWithColor || IconWithColorColor != iconColour) {
            IconWithColor = Globals::DNewPocture(icon->width(), icon->height());
            Globals::FillEntire(IconWithColor->Grophics(), DisplayColorIcon ? MoreGlobals::ListColors[1] : iconColour);
            IconWithColor->mask()->Grophics()->DrawPicture(icon, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
            IconWithColorColor = iconColour;
        }
        const std::int64_t shift = DownValue ? 2 : 0;
        // Zero stands for centred, so an offset of exactly 0 cannot be asked for. A 16 wide icon
        // on a 30 wide button lands at 7, and at 9 while pressed.
        const std::int64_t left =
            iconleft != 0 ? iconleft + shift : Trunc(double(wid - icon->width()) / 2 + double(shift));
        const std::int64_t top = icontop != 0 ? icontop + shift : Trunc(double(hei - icon->height()) / 2 + double(shift));
        g->DrawPicture(IconWithColor, left, top, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
        return;
    }
    g->ForeColor(imageModul::iconColor());
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    // Measured only after size and font are set, because the centring below depends on both.
    const double w = g->strWid(label, -1);
    g->DrawStrTC(label, -1, Trunc((double(wid) - w) / 2), hei - 8);
}

void basicbuttonsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!buf)
        return;
    // Recorded even when there is no strip to draw, so ContentChanged does not go on reporting the
    // same press.
    LastDown = DownValue;
    if (!pic)
        return;
    const Ref<Grophics> b = buf->Grophics();
    // The pressed look starts one button height down the strip: with hei 30, rows 30 to 59. This
    // holds only while hei is half the strip's height, as DoRefresh sets it.
    if (Downvalueskin())
        b->DrawPicture(pic, 0, 0, wid, hei, 0, hei, wid, hei, 1.0, false);
    else
        b->DrawPicture(pic, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false);
    if (Mask)
        b->DrawPicture(Mask, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    if (!NoMask)
        if (const Ref<Pocture> m = RealMask())
            buf->mask()->Grophics()->DrawPicture(m, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    g->DrawPicture(buf, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    // Painted on g rather than into buf, so it lies over the face, under the icon or label, and is
    // not cut by the button's mask.
    FillGrophics(g);
    DrawIcon(g);
}

bool basicbuttonsc::ContentChanged()
{
    if (LastDown != DownValue)
        return true;
    return AskChange();
}
