/*
 * The held picture pvp is the source of the others: p() derives what is drawn from it and caches
 * that in pset, and the size, mask and drawing calls go through this cache. Replacing pvp through
 * pv() or resize() drops pset and originalp along with it. Changing asmask or maskv does not drop
 * the cache, so once p() has run such a change shows only after reset() or another picture.
 */
#include "ui/kit/gfx/giffext.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/wholepicture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"

namespace {

void drawStretched(Grophics& target, const platform::Ref<Pocture>& source, std::int64_t width, std::int64_t height)
{
    target.DrawPicture(source, 0, 0, width, height, 0, 0, source->width(), source->height(), 1.0, false, false);
}

} // namespace

giffext::giffext(const platform::Ref<Pocture>& picture) { pv(picture); }

giffext::giffext(std::int64_t width, std::int64_t height) : origwid(width), origheiv(height)
{
    pv(Globals::DNewPocture(width, height));
}

giffext::giffext(const platform::Ref<giffext>& other)
{
    if (!other)
        platform::throwMissingObject();
    // The settings leave out maskv, so the new picture starts without a mask picture even when the
    // other has one.
    other->copySettingsTo(*this);
    pv(Globals::DNewPocture(other->pvp));
}

platform::Ref<Pocture> giffext::p()
{
    if (pset)
        return pset;
    if (!pvp)
        return nullptr;
    // asmask is tested first, so maskv is ignored while it is set.
    if (asmask) {
        pset = Globals::newPocturev(pvp->width(), pvp->height(), 32);
        drawWholePicture(*pset->mask()->Grophics(), pvp);
    } else if (maskv) {
        pset = Globals::newPocturev(pvp->width(), pvp->height(), 32);
        drawWholePicture(*pset->Grophics(), pvp);
        if (const platform::Ref<Pocture> shape = maskv->p())
            drawWholePicture(*pset->mask()->Grophics(), shape);
    } else {
        // Drawn and held picture are one object here, so drawing through Grophics() changes pvp
        // itself.
        pset = pvp;
    }
    return pset;
}

void giffext::Clear()
{
    // pv(nullptr) resets only when a picture is held, so the drawn picture is dropped here first.
    pset = nullptr;
    if (maskv)
        maskv->Clear();
    pv(nullptr);
}

std::int64_t giffext::width()
{
    const platform::Ref<Pocture> drawn = p();
    return drawn ? drawn->width() : 0;
}

std::int64_t giffext::height()
{
    const platform::Ref<Pocture> drawn = p();
    return drawn ? drawn->height() : 0;
}

platform::Ref<Pocture> giffext::mask()
{
    const platform::Ref<Pocture> drawn = p();
    if (!drawn)
        platform::throwMissingObject();
    return drawn->mask();
}

platform::Ref<Grophics> giffext::Grophics()
{
    const platform::Ref<Pocture> drawn = p();
    if (!drawn)
        platform::throwMissingObject();
    return drawn->Grophics();
}

void giffext::copySettingsTo(giffext& target) const
{
    target.asmask = asmask;
    target.maskname = maskname;
    target.name = name;
    target.origwid = origwid;
    target.scale = scale;
}

platform::Ref<giffext> giffext::Duplicateno() const
{
    auto copy = platform::New<giffext>();
    copySettingsTo(*copy);
    return copy;
}

void giffext::Duplicatenoto(const platform::Ref<giffext>& target) const
{
    if (!target)
        platform::throwMissingObject();
    copySettingsTo(*target);
}

platform::Ref<Pocture> giffext::Colorized(platform::Color colour)
{
    const platform::Ref<Pocture> shape = p();
    if (!shape)
        return nullptr;
    // Reused while the size matches, so a picture returned earlier changes colour with the next
    // call.
    if (!colorized_p || colorized_p->width() != shape->width() || colorized_p->height() != shape->height())
        colorized_p = Globals::DNewPocture(shape->width(), shape->height());
    colorized_p->Grophics()->ForeColor(colour);
    Globals::FillEntire(colorized_p->Grophics());
    drawWholePicture(*colorized_p->mask()->Grophics(), shape);
    return colorized_p;
}

void giffext::storeoriginalandscale()
{
    const double factor = ProGrophics::guizoom2;
    if (factor == 0 || !pvp)
        return;
    // A new zoom starts again from the unscaled picture, so rounding does not add up; the same
    // zoom keeps the stretched copy. A width of 101 at 1.5 gives 151.
    if (originalp) {
        if (scale == factor)
            return;
        pset = nullptr;
        pv(originalp);
    } else {
        originalp = pvp;
    }
    scale = factor;
    const std::int64_t w = platform::Trunc(double(pvp->width()) * factor);
    const std::int64_t h = platform::Trunc(double(pvp->height()) * factor);
    // A product of 0 pixels still makes a 1-pixel picture, never an empty one.
    auto stretched = platform::New<Pocture>(w, h, 32);
    drawStretched(*stretched->Grophics(), pvp, w, h);
    pset = stretched;
}

void giffext::pv(const platform::Ref<Pocture>& picture)
{
    // Setting the picture already held keeps pset and originalp.
    if (picture != pvp)
        reset();
    pvp = picture;
}

std::int64_t giffext::orighei() const { return pvp ? pvp->height() : 0; }

void giffext::reset()
{
    pset = nullptr;
    originalp = nullptr;
}

void giffext::resize(std::int64_t width, std::int64_t height)
{
    const platform::Ref<Pocture> resized = Globals::DNewPocture(width, height);
    if (!resized)
        return;
    // The old picture is stretched before pvp lets go of it; without one the new picture stays
    // blank.
    if (pvp)
        drawStretched(*resized->Grophics(), pvp, width, height);
    pvp = resized;
    originalp = nullptr;
    pset = nullptr;
}
