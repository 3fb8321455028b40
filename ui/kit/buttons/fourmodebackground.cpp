// The four-mode button's skinned backgrounds: a left end, a tiled middle and
// a right end of the look, both ends squeezed to at most half the button,
// and a mask that shapes only the two ends. The picture is handed back only
// when every piece was there, so a skin piece that fails to load leaves no
// half-drawn picture in the cache: the failure propagates and the next
// drawing tries again.
#include "ui/kit/buttons/fourmodebuttonra.h"

#include "ui/kit/buttons/skinpiece.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>
#include <cmath>

using buttons::skinPiece;
using imageModul::giff;
using platform::Ref;

namespace {

struct Pieces {
    Ref<Pocture> left, middle, right;
};

// Off, pressed, on.
Pieces piecesOf(std::size_t look)
{
    switch (look) {
    case 1:
        return {skinPiece(giff(QStringLiteral("b13dl"))), skinPiece(giff(QStringLiteral("b13d"))),
                skinPiece(giff(QStringLiteral("b13dr")))};
    case 2:
        return {skinPiece(giff(QStringLiteral("b13ul"))), skinPiece(giff(QStringLiteral("b13u"))),
                skinPiece(giff(QStringLiteral("b13ur")))};
    default:
        return {skinPiece(giff(QStringLiteral("b13l"))), skinPiece(giff(QStringLiteral("b13m"))),
                skinPiece(giff(QStringLiteral("b13r")))};
    }
}

Ref<Pocture> sized(const Ref<Pocture>& piece, std::int64_t width, std::int64_t height)
{
    if (piece->width() == width && piece->height() == height)
        return piece;
    return mbsrep::scalingMBSv(piece, 0, width, height);
}

void at(const Ref<GrophicsCustom>& g, const Ref<Pocture>& piece, std::int64_t x)
{
    g->DrawPicture(piece, x, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

void fillFrom(const Ref<GrophicsCustom>& g, platform::Color colour, std::int64_t x, std::int64_t width,
              std::int64_t height)
{
    if (width <= 0)
        return;
    g->ForeColor(colour);
    g->FillRect(x, 0, width, height);
}

} // namespace

Ref<Pocture> fourmodebuttonRA::background(std::size_t look) const
{
    const std::int64_t w = Diwid();
    const std::int64_t h = Dihei();
    const Pieces p = piecesOf(look);
    const Ref<Pocture> maskLeft = skinPiece(giff(QStringLiteral("b13ml")));
    const Ref<Pocture> maskRight = skinPiece(giff(QStringLiteral("b13mr")));

    const Ref<Pocture> picture = Globals::DNewPocture(w, h);
    const auto g = platform::New<GrophicsCustom>(picture->Grophics());
    const std::int64_t f = std::int64_t(std::ceil(std::min(double(w) / 2, double(p.right->width()))));
    const Ref<Pocture> left = sized(p.left, f, h);
    at(g, left, 0);
    const Ref<Pocture> middle = p.middle->height() == h ? p.middle : sized(p.middle, p.middle->width(), h);
    const auto count = std::int64_t(std::ceil(double(w - left->width()) / double(middle->width())));
    for (std::int64_t i = 0; i < count; ++i)
        at(g, middle, left->width() + i * middle->width());
    at(g, sized(p.right, f, h), w - f);

    const auto m = platform::New<GrophicsCustom>(picture->mask()->Grophics());
    const std::int64_t rightMaskWidth = maskRight->width();
    at(m, sized(maskLeft, f, h), 0);
    // Between the ends transparent, then opaque up to the right mask's
    // width from the edge; a width of 0 or less fills nothing.
    fillFrom(m, {255, 255, 255, 0}, f, w - f, h);
    fillFrom(m, {0, 0, 0, 0}, f, w - f - rightMaskWidth, h);
    at(m, sized(maskRight, f, h), w - f);
    return picture;
}
