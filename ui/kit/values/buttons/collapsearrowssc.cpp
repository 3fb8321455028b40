/*
 * Draws the arrows and forwards each mouse step to the container through interfaceEvents, with x
 * as the value. The container decides what a press means; only the held flag and the fade level
 * are kept here.
 */
#include "ui/kit/values/buttons/collapsearrowssc.h"

#include "ui/kit/gfx/grophicscustom.h"

using platform::Ref;
using platform::Variant;

void collapsearrowssc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->DrawPicture(pic, 0, 0, wid, hei, 1.0, 0, 0, wid, hei, false);
    // The level only switches the highlight on or off: 0.1 and 1 draw the same picture.
    if (fade > 0)
        g->DrawPicture(fadepic, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    lastdown = down;
}

bool collapsearrowssc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    down = true;
    interfaceEvents(s_name, Variant(x), x <= 16 ? 14 : 23);
    return false;
}

void collapsearrowssc::MouseDrag(std::int64_t x, std::int64_t y)
{
    down = 0 <= x && x <= Diwid() && 0 <= y && y <= Dihei();
    Draw(nullptr, false, false);
    interfaceEvents(s_name, Variant(x), 25);
}

void collapsearrowssc::MouseUp(std::int64_t x, std::int64_t)
{
    interfaceEvents(s_name, Variant(x), 33);
    down = false;
    Draw(nullptr, false, false);
}

void collapsearrowssc::UpdateFade(double value)
{
    // A step from 0.2 to 0 still gets through, as one more redraw has to remove the highlight.
    if (value == 0 && fade == 0)
        return;
    fade = value;
    Draw(nullptr, false, false);
}
