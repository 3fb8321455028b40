/*
 * Asks the container for the mode at each drawing and change test, so the container stays the one
 * owner of the value. The copies kept here only tell whether a redraw is needed.
 */
#include "ui/kit/values/buttons/modebuttonra.h"

#include "ui/kit/controls/zerovalue.h"
#include "ui/kit/gfx/grophicscustom.h"

using platform::Ref;
using platform::Variant;

std::int64_t modebuttonRA::getvalue() { return interfaceEvents(s_name, zeroValue, 0).IntegerValue(); }

bool modebuttonRA::Value() { return interfaceEvents(s_name, zeroValue, 0).BooleanValue(); }

bool modebuttonRA::ContentChanged() { return getvalue() != lastvalue || down != lastdown; }

void modebuttonRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t m = getvalue();
    // With AcceptDown, mode 2 held gives frame 5; at a height of 20 it starts at 100.
    const std::int64_t k = AcceptDown ? 2 * m + (down ? 1 : 0) : m;
    const std::int64_t w = Diwid(), h = Dihei();
    g->DrawPicture(pic, 0, 0, w, h, 1.0, 0, k * h, w, h, false);
    lastvalue = m;
    lastdown = down;
}

bool modebuttonRA::MouseDown(std::int64_t, std::int64_t, bool)
{
    // This must be cleared before code 2 is sent, because the container may set it during that
    // call and MouseUp reads it later.
    setvaluex = 0;
    interfaceEvents(s_name, zeroValue, 2);
    down = true;
    Draw(nullptr, false, false);
    return true;
}

void modebuttonRA::MouseUp(std::int64_t x, std::int64_t)
{
    if (setvaluex == 0)
        interfaceEvents(s_name, Variant(x), 28);
    down = false;
    Draw(nullptr, false, false);
}

void modebuttonRA::setValueE()
{
    interfaceEvents(s_name, zeroValue, 2);
    interfaceEvents(s_name, zeroValue, 28);
}
