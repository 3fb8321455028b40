#include "ui/effects/panels/eightweightodddisp.h"

#include "platform/gui/colorhsv.h"
#include "ui/kit/gfx/grophicscustom.h"

#include <algorithm>
#include <cmath>

void eightweightodddisp::Constructor()
{
    sc::Constructor();
    nodoublebuffer = 1;
}

void eightweightodddisp::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const auto px = [](double v) { return std::int64_t(std::trunc(v)); };
    const double step = std::max(0.01, 0.9 * initd[1]);
    const std::int64_t bands = std::clamp<std::int64_t>(count, 0, std::int64_t(val.size()));
    for (std::int64_t b = 0; g && b < bands; ++b) {
        const std::size_t i = std::size_t(b);
        double hue = step * double(b) + initd[0];
        while (hue > 1)
            hue -= 1;
        g->ForeColor(platform::HSV(hue, initd[4], initd[5]));
        const bool odd = b % 2 == 1;
        const double k = odd ? initd[6] : initd[7];
        const double end = (1 - k) * lpos[i] + k * double(pos);
        // Odd bands run left to right while inv1 is 1, even ones while it is 0.
        const bool mirrored = odd ? inv1 != 1 : inv1 != 0;
        const double x1 = mirrored ? double(wid - 1) - lpos[i] : lpos[i];
        const double x2 = mirrored ? double(wid - 1) - end : end;
        const double y1 = odd ? double(hei) - lval[i] : lval[i];
        const double y2 = odd ? double(hei) - val[i] : val[i];
        if (b == 0)
            g->DrawLineInverted(px(x1), px(y1), px(x2), px(y2));
        else
            g->DrawLine(px(x1), px(y1), px(x2), px(y2));
        const double advance = odd ? initd[3] : initd[2];
        lpos[i] = advance == 1 ? double(pos) : lpos[i] + 1.6 * advance + 0.2;
        lval[i] = val[i];
    }
    ++pos;
    if (pos >= wid) {
        inv1 = 1 - inv1;
        for (std::int64_t b = 0; b < bands; ++b)
            lpos[std::size_t(b)] = 0;
        pos = 0;
    }
}
