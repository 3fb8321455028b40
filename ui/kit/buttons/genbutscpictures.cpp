// The general button's two pictures: the face tiled from the skin's general
// button tiles, its mask with the rounded ends, and the content drawn in.
// A picture replaces the cached one only once its face, mask and ends are
// complete, and the size is recorded only after its content is drawn, so a
// failed build leaves the last good picture and is tried again at the next
// draw.
#include "ui/kit/buttons/genbutsc.h"

#include "platform/numbers.h"
#include "ui/kit/buttons/skinpiece.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/icontint.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <cmath>

using buttons::skinPiece;
using platform::Ref;
using platform::Trunc;

namespace {

// Each draw stretches the whole tile from its start to the graphics' far
// edges; the next one covers all but the strip up to its own start, so the
// result is the tile's vertical profile at the graphics' height.
void tile(const Ref<Grophics>& g, const Ref<Pocture>& piece, std::int64_t width)
{
    const std::int64_t step = piece->width();
    const std::int64_t count = std::int64_t(std::ceil(double(width) / double(step)));
    for (std::int64_t i = 0; i < count; ++i)
        imageModul::DrawPictureHH(g, piece, i * step, 0);
}

void drawMaskPiece(const Ref<Grophics>& g, const Ref<Pocture>& piece, std::int64_t x)
{
    g->DrawPicture(piece, x, 0, -10000, -10000, 0, 0, -10000, -10000);
}

} // namespace

Ref<Pocture> genbutsc::face(const Ref<Pocture>& faceTile) const
{
    const std::int64_t w = Diwid();
    const Ref<Pocture> picture = Globals::DNewPocture(w, Dihei());
    tile(picture->Grophics(), faceTile, w);
    const Ref<Grophics> mask = picture->mask()->Grophics();
    tile(mask, skinPiece(imageModul::giff(QStringLiteral("dgeneralbuttontilemask"))), w);
    if (singlebuttonv) {
        drawMaskPiece(mask, skinPiece(imageModul::giff(QStringLiteral("dgeneralbuttontilemaskleftss"))), 0);
        const Ref<Pocture> right = skinPiece(imageModul::giff(QStringLiteral("dgeneralbuttontilemaskrightss")));
        drawMaskPiece(mask, right, w - right->width());
    } else {
        if (LeftSide)
            drawMaskPiece(mask, skinPiece(imageModul::giff(QStringLiteral("dgeneralbuttontilemaskleft"))), 0);
        if (RightSide) {
            const Ref<Pocture> right = skinPiece(imageModul::giff(QStringLiteral("dgeneralbuttontilemaskright")));
            drawMaskPiece(mask, right, w - right->width());
        }
    }
    return picture;
}

void genbutsc::Create()
{
    StoredPocture = face(skinPiece(imageModul::giff(QStringLiteral("dgeneralbuttontile"))));
    MuutRoinat(StoredPocture->Grophics(), 0);
    createw = Diwid();
    createh = Dihei();
}

void genbutsc::CreateDown()
{
    StoredPoctureDown = face(skinPiece(imageModul::giff(QStringLiteral("dgeneralbuttontiledown"))));
    MuutRoinat(StoredPoctureDown->Grophics(), 1);
}

void genbutsc::MuutRoinat(const Ref<::Grophics>& g, std::int64_t mode)
{
    // The down picture's content is drawn through a context moved 2 pixels
    // down; positions come from the button's size, so icons land exactly 2
    // pixels lower and the label is centred in the lower H - 2 pixels.
    const Ref<GrophicsCustom> c = mode == 1 ? platform::New<GrophicsCustom>(g, 0, 2, g->Width(), g->Height() - 2)
                                            : platform::New<GrophicsCustom>(g);
    const std::int64_t w = Diwid();
    const std::int64_t h = Dihei();
    const platform::Color tint = imageModul::iconColor();
    auto place = [&](const Ref<Pocture>& m, std::int64_t x, std::int64_t y) {
        c->DrawPicture(m, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    };
    if (Icon) {
        const Ref<Pocture> m = imageModul::PoctureToColorMask(Icon, tint);
        place(m, Trunc(double(w - m->width()) / 2 + double(iconLeft)),
              Trunc(double(h - m->height()) / 2 + double(IconTop)));
    } else if (!ikoni.isEmpty()) {
        const Ref<Pocture> m = skinPiece(imageModul::PoctureToColorMask(imageModul::giff(ikoni), tint));
        labell = Trunc(double(w - m->width() - overlw) / 2);
        place(m, labell + overlw, Trunc(double(h - m->height()) / 2 + double(IconTop)));
    } else if (!Labeli.isEmpty()) {
        c->TextFont(QStringLiteral("System"));
        c->TextSize(labeltSize);
        c->ForeColor(tint);
        c->Bold(true);
        const std::int64_t textWidth = Trunc(c->strWid(Labeli, 0));
        labell = Trunc(double(w - textWidth - overlw) / 2);
        const std::int64_t x = labell + overlw + labeli_shiftpx;
        // Too wide: characters go from the end, without an ellipsis.
        QString s = Labeli;
        while (!s.isEmpty() && c->strWid(s, 0) + double(x) > double(w))
            s.chop(1);
        c->DrawStrTC(s, 0, x, Globals::textHYC(c, -1));
    }
}
