/*
 * Fills a rectangle with the context's current colour, optionally shaded by the skin's topf and
 * botf pictures and faded towards one side. BevelFillRect builds a key from the colour, size and
 * flags, takes a matching picture from BevelCacheDict or has bevel paint one, and then draws it.
 * Without a key or a dictionary the fill still works, but its picture is painted anew on each
 * call.
 */
#include "ui/kit/skin/bevelfill.h"

#include "base/globals/globalobjects.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Color;
using platform::Ref;

namespace Globals {

namespace {

constexpr Color faintVeil{0x22, 0x22, 0x22, 0};
constexpr Color veil{0x66, 0x66, 0x66, 0};
constexpr int sizeBits = 36;
constexpr std::int64_t minimumCachedWidth = 4;

// Stretches the whole picture over the target from its top left corner.
void stretchOver(const Ref<Grophics>& target, const Ref<Pocture>& picture, std::int64_t width, std::int64_t height)
{
    target->DrawPicture(picture, 0, 0, width, height, 0, 0, picture->width(), picture->height(), 1.0, false, false);
}

Ref<Pocture> bevel(Color colour, std::int64_t width, std::int64_t height, bool shaded, bool faint, bool fadeRight)
{
    const Ref<Pocture> picture = DNewPocture(width, height);
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, width, height);
    Ref<Pocture> cover;
    // The cover is a plain sheet of the same colour, laid over the shading at the end to soften
    // it. Its mask's grey sets how strongly it covers, which is the only difference between faint
    // and normal shading.
    if (shaded) {
        cover = DNewPocture(width, height);
        cover->Grophics()->ForeColor(colour);
        cover->Grophics()->FillRect(0, 0, width, height);
        const Ref<Grophics> mask = cover->mask()->Grophics();
        mask->ForeColor(faint ? faintVeil : veil);
        FillEntire(mask);
        if (topf)
            stretchOver(picture->Grophics(), topf, width, height);
        if (botf)
            stretchOver(picture->Grophics(), botf, width, height);
    }
    if (fadeRight) {
        // The mask is first filled evenly, then the ramp is stretched over it, so the fade spans
        // the full width whatever the ramp's own size.
        const Ref<Grophics> mask = picture->mask()->Grophics();
        mask->ForeColor(opaqueWhite);
        FillEntire(mask);
        const Ref<GrophicsCustom> onMask = platform::New<GrophicsCustom>(picture->mask());
        const Ref<giffext> ramp = imageModul::giffe(QStringLiteral("columnfadedtoright"));
        onMask->DrawPicture(ramp, 0, 0, width, height, 1.0, 0, 0, -10000, -10000, false);
    }
    // Has to come after topf and botf, or it would soften nothing.
    if (cover)
        picture->Grophics()->DrawPicture(cover, 0, 0, cover->width(), cover->height(), 0, 0, cover->width(),
                                         cover->height(), 1.0, false, false);
    return picture;
}

} // namespace

std::optional<std::int64_t> bevelCacheKey(Color colour, std::int64_t width, std::int64_t height, bool shaded,
                                          bool faint, bool fadeRight)
{
    const std::int64_t size = width + height;
    // A size outside 36 bits would spill into the flags, so such a fill gets no key and is not
    // cached.
    if (size < 0 || size >= (std::int64_t(1) << sizeBits))
        return std::nullopt;
    // Each option has its own bit: shaded with fadeRight gives 1 | 4 = 5.
    const std::int64_t flags = (shaded ? 1 : 0) | (faint ? 2 : 0) | (fadeRight ? 4 : 0);
    const std::int64_t rgb = std::int64_t(colour.ToInteger() & 0xFFFFFF);
    // 24 colour bits, 3 flag bits and 36 size bits make 63, so the key never turns negative.
    return ((rgb << 3 | flags) << sizeBits) | size;
}

void BevelFillRect(const Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height, bool shaded, bool faint, bool fadeRight)
{
    if (!context)
        platform::throwMissingObject();
    const Color colour = context->ForeColor();
    const std::optional<std::int64_t> key = bevelCacheKey(colour, width, height, shaded, faint, fadeRight);
    Ref<Pocture> picture;
    if (key && BevelCacheDict && BevelCacheDict->HasKey(*key))
        picture = BevelCacheDict->Value(*key).ObjectValue<Pocture>();
    if (!picture) {
        picture = bevel(colour, width, height, shaded, faint, fadeRight);
        // A fill 3 pixels wide is not stored. A stored picture is drawn again by later calls, so
        // it must not be painted on after this.
        if (key && width >= minimumCachedWidth && BevelCacheDict)
            BevelCacheDict->SetValue(*key, picture);
    }
    context->DrawPicture(picture, x, y, width, height, 1.0, 0, 0, picture->width(), picture->height(), false, false);
}

} // namespace Globals
