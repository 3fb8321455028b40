#include "ui/library/artwork/largeartworkview.h"

#include "base/globals/skincolors.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"

bool largeartworkview::ContentChanged() { return wid != lastwid || hei != lasthei || p != lastp; }

void largeartworkview::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(MoreGlobals::ListColors[17]);
    g->fillEntire();
    if (p && p->width() > 0 && p->height() > 0) {
        const double pw = double(p->width());
        const double ph = double(p->height());
        double d = double(wid) / pw;
        if (d > double(hei) / ph)
            d = double(hei) / ph;
        if (d > 1)
            d = 1;
        const std::int64_t w = platform::Trunc(pw * d);
        const std::int64_t h = platform::Trunc(ph * d);
        const std::int64_t x = platform::Trunc(double(wid - w) / 2);
        const std::int64_t y = platform::Trunc(double(hei - h) / 2);
        g->DrawPicture(p, x, y, w, h, 1.0, 0, 0, p->width(), p->height(), false, false);
    }
    lastp = p;
    lastwid = wid;
    lasthei = hei;
}

void largeartworkview::Load(const platform::Ref<zembrioartworkitem>& item)
{
    p = item ? item->getimage(-1) : nullptr;
    Draw(nullptr, false, false);
}
