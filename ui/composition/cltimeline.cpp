/*
 * Funnels presses and drags through one method that turns a pixel column into a fraction of the
 * width, and paints the marker from whatever fraction was stored last.
 */
#include "ui/composition/cltimeline.h"

#include "platform/variant.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <algorithm>

void cltimeline::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    g->ForeColor(imageModul::iconColor());
    g->DrawRect(0, 0, wid, hei);
    if (pos == -1)
        return;
    // The fraction 1 would land one past the last column, so a width of 200 holds the marker at
    // 199.
    const double column = std::max(0.0, std::min(double(wid - 1), double(wid) * pos));
    g->DrawLine(std::int64_t(column), 0, std::int64_t(column), hei);
}

bool cltimeline::MouseDown(std::int64_t x, std::int64_t, bool)
{
    report(x);
    return true;
}

void cltimeline::MouseDrag(std::int64_t x, std::int64_t) { report(x); }

void cltimeline::report(std::int64_t x)
{
    pos = wid > 0 ? std::max(0.0, std::min(1.0, double(x) / double(wid))) : 0.0;
    interfaceEvents(s_name, platform::Variant(pos), 2);
}

void cltimeline::position(double value)
{
    pos = value;
    Draw(nullptr, false, false);
}
