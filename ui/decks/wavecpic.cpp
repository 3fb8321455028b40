#include "ui/decks/wavecpic.h"

#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "ui/kit/gfx/grophics.h"

#include <algorithm>
#include <cmath>

wavecpic::wavecpic(std::int64_t width, std::int64_t height, std::int64_t depth, double widthfactor)
    : Pocture(width, height, depth), kbuffersize(std::int64_t(2265 * widthfactor))
{
    pointd.assign(std::size_t(std::max<std::int64_t>(kbuffersize, 0) + 1), 0.0);
}

double wavecpic::nzoom() const
{
    return pla && pla->wholewave == 1 ? -1 : nzoomv;
}

void wavecpic::addit(const platform::Ref<pconv>& conv, double a, double b, double c)
{
    if (!conv)
        return;
    conv->Dispbuf_setfloat(dispbuf_idx, 0, a);
    conv->Dispbuf_setfloat(dispbuf_idx, 1, b);
    conv->Dispbuf_setfloat(dispbuf_idx, 2, c);
}

void wavecpic::Setwhole(std::int64_t count)
{
    nzoomv = -1;
    kbuffersize = count;
}

bool wavecpic::NeedsDraw(double, double)
{
    return clearb;
}

void wavecpic::Draw(double start, const platform::Ref<pconv>& decoder, std::int64_t mode)
{
    pZoom = nzoomv > 0 ? nzoomv : 1;
    const double perPixel = uc_sectopixel();
    position = std::floor(start * perPixel) / perPixel;
    const std::int64_t columns = std::min<std::int64_t>(kbuffersize > 0 ? kbuffersize : width(), width());
    const platform::Ref<::Grophics>& g = Grophics();
    if (clearb) {
        g->ForeColor(back);
        g->FillRect(0, 0, width(), height());
    }
    if (!decoder || decoder->handle == nullptr)
        return;
    decoder->Dispbuf_seek(0, float(std::max(0.0, position)), float(pZoom / 2));
    const std::int64_t half = heighthalf > 0 ? heighthalf : height() / 2;
    g->ForeColor(fore);
    const std::int64_t first = position < 0 ? std::int64_t(std::ceil(-position * perPixel)) : 0;
    for (std::int64_t x = first; x < columns; ++x) {
        const double level = std::clamp(double(decoder->dispbuf_value(0)), 0.0, 1.0);
        const std::int64_t h = std::int64_t(std::lround(level * double(half)));
        if (h <= 0)
            continue;
        if (mode == 1)
            g->FillRect(x, half - h, 1, 2 * h);
        else
            g->FillRect(x, height() - h, 1, h);
    }
}
