/*
 * Shows one half of pic by state and passes mouse input on under s_name, mostly with the x
 * position as the value. MouseDown leaves its redraw to ContentChanged, while MouseDrag and
 * MouseUp draw at once.
 */
#include "ui/kit/buttons/twomodebuttonra.h"

#include "base/globals/globalobjects.h"
#include "platform/clock.h"
#include "ui/kit/gfx/grophicscustom.h"

using platform::Ref;
using platform::Variant;

twomodebuttonRA::twomodebuttonRA(std::int64_t width, std::int64_t height, const QString& name)
{
    wid = width;
    hei = height;
    s_name = name;
}

bool twomodebuttonRA::on(std::int64_t x, std::int64_t y) const
{
    return 0 <= x && x <= Diwid() && 0 <= y && y <= Dihei();
}

void twomodebuttonRA::report(std::int64_t x, std::int64_t code) { interfaceEvents(s_name, Variant(x), code); }

bool twomodebuttonRA::valuem() { return interfaceEvents(s_name, Variant(std::int64_t(0)), 17).BooleanValue(); }

bool twomodebuttonRA::ContentChanged()
{
    if (lastdown != down)
        return true;
    return valuemb && valuem() != lastdown;
}

void twomodebuttonRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t w = Diwid();
    const std::int64_t h = Dihei();
    const bool lit = down || valuem();
    g->DrawPicture(pic, 0, 0, w, h, 1.0, 0, lit ? h : 0, w, h, false);
    // Keeps the look drawn, the container's answer included, as ContentChanged compares against
    // it.
    lastdown = lit;
}

bool twomodebuttonRA::MouseDown(std::int64_t x, std::int64_t, bool)
{
    // The press's own redraw follows from the change test.
    down = true;
    const std::int64_t now = platform::Ticks();
    // Tested before lclick is overwritten; a third quick press sends 9 again.
    if (now - lclick < Globals::DoubleClickTime)
        report(x, 9);
    lclick = now;
    report(x, 2);
    return true;
}

void twomodebuttonRA::MouseDrag(std::int64_t x, std::int64_t y)
{
    down = on(x, y);
    Draw(nullptr, false, false);
    report(x, 25);
}

void twomodebuttonRA::MouseUp(std::int64_t x, std::int64_t y)
{
    if (on(x, y))
        report(x, 20);
    report(x, 33);
    // Cleared after the reports, so the redraw asks valuem once the container has handled the
    // release.
    down = false;
    Draw(nullptr, false, false);
}
