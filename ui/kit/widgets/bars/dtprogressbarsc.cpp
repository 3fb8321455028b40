#include "ui/kit/widgets/bars/dtprogressbarsc.h"

#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "recording/recdonemarker.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>

using platform::Color;
using platform::Ref;

namespace {

// The frame: 0.6 of the first colour and 0.4 of the second in hue,
// saturation and brightness.
Color frameColour(Color b, Color c)
{
    const auto mix = [](double x, double y) { return 0.6 * x + 0.4 * y; };
    return platform::HSV(mix(platform::Hue(b), platform::Hue(c)), mix(platform::Saturation(b), platform::Saturation(c)),
                         mix(platform::Value(b), platform::Value(c)));
}

} // namespace

std::int64_t dtProgressBarsc::ValueToPixelValue() const { return platform::Trunc(value / maximum * double(wid)); }

void dtProgressBarsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t pv = ValueToPixelValue();
    lastpixval = pv;
    Color b = MoreGlobals::ListColors[0];
    Color c = MoreGlobals::ListColors[1];
    const Color d = frameColour(b, c);
    if (!botshadow) {
        const Ref<Pocture> fade = imageModul::giff(QStringLiteral("dqueuebottomfade"));
        const std::int64_t W = fade->width();
        const std::int64_t H = fade->height();
        botshadow = Globals::DNewPocture(wid, hei);
        Globals::FillEntire(botshadow->Grophics(), Color{0, 0, 0});
        botshadow->mask()->Grophics()->DrawPicture(fade, 0, 0, wid, hei, 0, H / 2, W, H / 2);
    }
    // Equal display colours would hide the fill.
    if (b == c) {
        b = Color{50, 50, 50};
        c = Color{220, 207, 237};
    }
    g->ForeColor(d);
    g->FillRect(0, 0, wid, hei);
    g->ForeColor(b);
    g->FillRect(1, 1, wid - 2, hei - 2);
    // A maximum of 0 has no fill and no marker places.
    if (maximum == 0)
        return;
    // The fill is drawn within the bar: a value past the maximum fills it whole.
    const std::int64_t fill = std::clamp<std::int64_t>(pv, 0, wid);
    if (fill > 0) {
        g->ForeColor(c);
        g->FillRect(0, 0, fill, hei);
        g->DrawPicture(botshadow, 0, 0, fill, hei, 1.0, 0, 0, botshadow->width(), botshadow->height(), false, false);
    }
    for (const Ref<RecDoneMarkerClass>& marker : Markers) {
        if (!marker)
            continue;
        const std::int64_t x = platform::Trunc(marker->Position / maximum * double(wid));
        if (x >= 0 && x < wid)
            g->DrawLineInverted(x, 0, x, hei - 1);
    }
}
