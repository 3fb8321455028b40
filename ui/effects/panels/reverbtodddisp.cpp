/*
 * Carries comb levels from the engine's reverb model to moving traces on the screen. updatedisp
 * scales the levels into val and asks for a drawing; DrawContent then joins the former level in
 * lval to the new one and steps pos. The traces' progress lives in these arrays, so an additional
 * drawing also moves the sweep on.
 */
#include "ui/effects/panels/reverbtodddisp.h"

#include "model/effects/effe.h"
#include "model/effects/reverbp.h"
#include "platform/gui/colorhsv.h"
#include "platform/softlib.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>

void ReverbTodddisp::Constructor()
{
    sc::Constructor();
    nodoublebuffer = 1;
}

void ReverbTodddisp::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    const auto px = [](double v) { return std::int64_t(std::trunc(v)); };
    if (pos == 0) {
        g->ForeColor(Colormods::getdisplaycolor);
        g->FillRect(0, 0, wid, hei);
    }
    const double step = std::max(0.01, 0.9 * initd[1]);
    const double h = double(hei);
    const std::int64_t combs = std::clamp<std::int64_t>(count, 0, std::int64_t(val.size()));
    for (std::int64_t c = 0; c < combs; ++c) {
        const std::size_t i = std::size_t(c);
        double hue = initd[0] + step * double(c);
        while (hue > 1)
            hue -= 1;
        g->ForeColor(platform::HSV(hue, initd[4], initd[5]));
        const bool odd = c % 2 == 1;
        const double k = odd ? initd[6] : initd[7];
        // A factor of 0 ends the line at the trace's own place, 1 at the sweep: 0.25 between 10
        // and 50 gives 20.
        const double end = (1 - k) * lpos[i] + k * double(pos);
        if (odd)
            g->DrawLine(px(lpos[i]), px(h - lval[i]), px(end), px(h - val[i]));
        else
            g->DrawLine(px(lpos[i]), px(lval[i]), px(end), px(val[i]));
        const double advance = odd ? initd[3] : initd[2];
        // An advance of 1 jumps to the sweep; 0.5 moves 1.6 * 0.5 + 0.2 = 1 pixel, the sweep's own
        // pace.
        lpos[i] = advance == 1 ? double(pos) : lpos[i] + 1.6 * advance + 0.2;
        lval[i] = val[i];
    }
    ++pos;
    if (pos == wid) {
        for (std::int64_t c = 0; c < combs; ++c)
            lpos[std::size_t(c)] = 0;
        pos = 0;
    }
}

void reverbp::updatedisp(ReverbTodddisp& display)
{
    const platform::Ref<effe> unit = eff.Get();
    if (!unit || !unit->xh[0])
        return;
    void* const model = VORTA(eff_getptr)(unit->xh[0], 0);
    if (!model)
        return;
    display.count = std::min<std::int64_t>(VORTA(revmodel_combDispCount)(model), std::int64_t(display.val.size()));
    // At a height of 150 a level of 1 becomes 149.
    for (std::int64_t i = 0; i < display.count; ++i)
        display.val[std::size_t(i)] = double(display.hei - 1) * double(VORTA(revmodel_combDispValue)(model, int(i)));
    display.Draw(nullptr, false, false);
}
