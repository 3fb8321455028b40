/*
 * Draws a lamp from one picture that holds the unlit state in its upper half and the lit state in
 * its lower half. DrawLed has hueled tint the picture and keeps the result in the shared
 * HuedPocturesDict, so the pixel loop runs once per key and not at every paint. Nothing here
 * removes entries from that dictionary.
 */
#include "ui/kit/skinmanager/skinleds.h"

#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace imageModul {

void DrawLed(const Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y, bool on, double hue, bool small)
{
    if (!context)
        return;
    if (!HuedPocturesDict)
        HuedPocturesDict = platform::New<platform::Dictionary>();
    // Small lamps get keys of their own: hue 0.3 is stored under 0.3 or 1.3. The two ranges stay
    // apart for hues from 0 to just below 1. The stored picture has the full size in both cases.
    const double key = small ? hue + 1 : hue;
    Ref<Pocture> working;
    if (HuedPocturesDict->HasKey(key)) {
        working = HuedPocturesDict->Value(key).ObjectValue<Pocture>();
    } else {
        working = hueled(giff(QStringLiteral("mled")), hue);
        HuedPocturesDict->SetValue(key, working);
    }
    if (!working)
        return;
    // Scaled at each draw, on the local reference only, so the cached picture keeps its size. A
    // width of 25 gives 16.
    if (small)
        working = Globals::ResizePic(working, platform::Trunc(double(working->width()) / 1.5),
                                     platform::Trunc(double(working->height()) / 1.5));
    const std::int64_t w = working->width(), h = working->height();
    // Comes after the resizing, because the shape is stretched to the final w x h.
    if (const Ref<Pocture> shape = giff(QStringLiteral("ledmask")))
        working->mask()->Grophics()->DrawPicture(shape, 0, 0, w, h, 0, 0, shape->width(), shape->height(), 1.0,
                                                 false, false);
    // Whole-number division: a height of 21 gives halves of 10, and the last row is not drawn.
    const std::int64_t half = h / 2;
    context->DrawPicture(working, x, y, w, half, 1.0, 0, on ? half : 0, w, half, false, false);
}

// With colourising off the caller gets the very picture it passed in, not a copy. Otherwise the
// tint goes into a new picture and the source keeps its pixels.
Ref<Pocture> hueled(const Ref<Pocture>& picture, double hue)
{
    if (noColorize)
        return picture;
    if (!picture)
        return nullptr;
    const Ref<Pocture> result = dnewPoctureve(picture->width(), picture->height());
    if (!result)
        return nullptr;
    result->Grophics()->DrawPicture(picture, 0, 0, picture->width(), picture->height(), 0, 0, picture->width(),
                                    picture->height(), 1.0, false, false);
    const Ref<platform::RGBSurface> surface = result->RGBSurface();
    for (std::int64_t px = 0; px < result->width(); ++px)
        for (std::int64_t py = 0; py < result->height(); ++py) {
            const platform::Color c = surface->Pixel(px, py);
            // The value is kept, so light and shade survive the tint; a saturation of 0.9 becomes
            // 0.65.
            surface->Pixel(px, py, platform::HSV(hue, platform::Saturation(c) - 0.25, platform::Value(c)));
        }
    return result;
}

} // namespace imageModul
