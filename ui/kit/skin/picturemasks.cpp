/*
 * Builds masks by drawing: black in a mask is opaque, white transparent, grey in between.
 * AddRoundMask, Maskpic2 and maskpic paint the mask white first, so whatever the shape does not
 * cover stays transparent. Mask2Mask and TransparencyMask go the other way and draw a masked
 * working picture onto white, which turns its transparency into a grey that can serve as a mask
 * again.
 */
#include "ui/kit/skin/picturemasks.h"

#include "platform/gui/colorhsv.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/wholepicture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"

namespace Globals {

void AddRoundMask(const platform::Ref<Pocture>& picture)
{
    if (!picture)
        return;
    const platform::Ref<Grophics> mask = picture->mask()->Grophics();
    mask->ForeColor(opaqueWhite);
    mask->FillRect(0, 0, picture->width(), picture->height());
    // Value 0.1 is a grey of about 26 out of 255, hence nearly opaque; corner size 15 gives a
    // radius of 7.
    mask->ForeColor(platform::HSV(0, 0, 0.1));
    ProGrophics::FillRoundRectTC(mask, 0, 0, picture->width(), picture->height(), 15, 15, 0);
}

platform::Ref<Pocture> Maskpic2(const platform::Ref<Pocture>& image, const platform::Ref<Pocture>& maskSource)
{
    if (!image)
        return nullptr;
    // An image of 40 x 100 gives a result of 40 x 50: drawn at (0, 0), it leaves its rows 0 to 49
    // there, and the mask takes rows 50 to 99 of its source.
    const platform::Ref<Pocture> result = DNewPocture(image->width(), image->height() / 2);
    drawWholePicture(*result->Grophics(), image);
    const platform::Ref<Grophics> mask = result->mask()->Grophics();
    mask->ForeColor(opaqueWhite);
    FillEntire(mask);
    if (maskSource) {
        const std::int64_t w = result->width();
        const std::int64_t h = result->height();
        mask->DrawPicture(maskSource, 0, 0, w, h, 0, h, w, h, 1.0, false, false);
    }
    return result;
}

platform::Ref<giffext> maskpic(const platform::Ref<giffext>& image, const platform::Ref<giffext>& mask)
{
    if (!image || !mask)
        return nullptr;
    const platform::Ref<giffext> result = imageModul::newgiffext(image);
    if (!result)
        return nullptr;
    drawWholePicture(*result->Grophics(), image->p());
    const platform::Ref<Grophics> resultMask = result->mask()->Grophics();
    resultMask->ForeColor(opaqueWhite);
    resultMask->FillRect(0, 0, result->width(), result->height());
    // A mask without a drawn picture leaves the white in place, so the result is then fully
    // transparent.
    if (const platform::Ref<Pocture> shape = mask->p())
        drawWholePicture(*resultMask, shape);
    return result;
}

platform::Ref<Pocture> Mask2Mask(const platform::Ref<Pocture>& first, const platform::Ref<Pocture>& second)
{
    if (!first || !second)
        return nullptr;
    const platform::Ref<Pocture> working = DNewPocture(first->width(), first->height());
    working->Grophics()->ForeColor(opaqueWhite);
    FillEntire(working->Grophics());
    drawWholePicture(*working->Grophics(), first);
    drawWholePicture(*working->mask()->Grophics(), second);
    const platform::Ref<Pocture> result = DNewPocture(working->width(), working->height());
    result->Grophics()->ForeColor(opaqueWhite);
    FillEntire(result->Grophics());
    // White comes in where the second mask lets it: a first grey of 100 under a second grey of 51
    // becomes 100 x 0.8 + 255 x 0.2 = 131.
    drawWholePicture(*result->Grophics(), working);
    return result;
}

platform::Ref<Pocture> TransparencyMask(const platform::Ref<Pocture>& picture)
{
    if (!picture)
        return nullptr;
    const platform::Ref<Pocture> working = DNewPocture(picture->width(), picture->height());
    working->Grophics()->ForeColor(opaqueBlack);
    FillEntire(working->Grophics());
    drawWholePicture(*working->mask()->Grophics(), picture);
    const platform::Ref<Pocture> result = DNewPocture(working->width(), working->height());
    result->Grophics()->ForeColor(opaqueWhite);
    FillEntire(result->Grophics());
    // Black drawn through a mask of some grey onto white gives that grey again: 51 lets a fifth of
    // the white through, 255 x 0.2 = 51.
    drawWholePicture(*result->Grophics(), working);
    return result;
}

} // namespace Globals
