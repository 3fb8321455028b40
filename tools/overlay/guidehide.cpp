/*
 * Fades through a short row of pictures, one step per tick. Init fills the frames and goes back to
 * the start; Timer adds rate to posd, moves posi on when posd reaches 1, and redraws. Draws paints
 * frame posi and blends frame posi + 1 over it.
 */
#include "tools/overlay/guidehide.h"

#include "platform/date.h"
#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"

#include <QWidget>

#include <algorithm>

using platform::Ref;

namespace {

Ref<Pocture> blackLike(const Ref<Pocture>& picture)
{
    const Ref<Pocture> made = Globals::DNewPocture(picture);
    Globals::FillEntire(made->Grophics(), platform::Color{0, 0, 0, 0});
    return made;
}

void drawWhole(const Ref<Grophics>& g, const Ref<Pocture>& picture)
{
    g->DrawPicture(picture, 0, 0, picture->width(), picture->height(), 0, 0, picture->width(), picture->height(), 1.0,
                   false, false);
}

} // namespace

void guidehide::Event_drawalle(const Ref<platform::Graphics>& graphics) { Draws(graphics); }

void guidehide::Init(const Ref<Pocture>& picture)
{
    pp[0] = picture;
    pp[1] = blackLike(picture);
    Apply(pp[1], pp[0]);
    pp[2] = blackLike(picture);
    posd = 0;
    posi = 0;
    // About 96 ticks per frame; at the black screen's 40 ms period that is some 3.8 seconds.
    rate = 1.0 / 96;
    if (!retp) {
        maxpos = 2;
    } else {
        pp[3] = retp;
        maxpos = 3;
    }
    // With frames the canvas has something of its own to show.
    if (QWidget* view = canvasIfMade())
        view->show();
}

std::int64_t guidehide::Timer()
{
    // maxpos is the last frame's index, not a count: at 2, frames 0, 1 and 2 each get a full turn,
    // and the end is reported once posi is 3.
    if (maxpos < posi)
        return 1;
    posd += rate;
    if (posd >= 1) {
        ++posi;
        posd = 0;
    }
    Draws(nullptr);
    invalidate(QRect(0, 0, int(width()), int(height())));
    return 0;
}

void guidehide::Apply(const Ref<Pocture>& target, const Ref<Pocture>& source)
{
    Apply(target, source, platform::Date::Now().Hour());
}

void guidehide::Apply(const Ref<Pocture>& target, const Ref<Pocture>& source, int hour)
{
    // At hour 15 rows 0, 15, 30 and so on are copied; hours 0 to 2 give every second row. The
    // floor of 2 also keeps the loop's step from being zero at midnight.
    const std::int64_t n = std::max(2, hour);
    const Ref<platform::RGBSurface> from = source->RGBSurface();
    const Ref<platform::RGBSurface> to = target->RGBSurface();
    if (!from || !to)
        return;
    for (std::int64_t y = 0; y < target->height(); y += n)
        for (std::int64_t x = 0; x < target->width(); ++x)
            to->Pixel(x, y, from->Pixel(x, y));
}

void guidehide::Draws(const Ref<platform::Graphics>&)
{
    if (maxpos < posi || !pp[std::size_t(posi)])
        return;
    const Ref<Grophics> g = mainGraphics();
    drawWhole(g, pp[std::size_t(posi)]);
    // The last frame has no successor, so it stands unblended for its turn, and posi + 1 stays
    // within pp.
    if (posd > 0 && posi < maxpos) {
        const Ref<Pocture> next = pp[std::size_t(posi + 1)];
        if (!next)
            return;
        // Through its mask (white transparent, black opaque) the next frame
        // covers the current one with opacity posd.
        const Ref<Pocture> mask = next->mask();
        // At posd 0.25 the mask's brightness is 0.75, so the next frame covers a quarter.
        Globals::FillEntire(mask->Grophics(), platform::HSV(0, 0, 1 - posd));
        drawWhole(g, next);
    }
}
