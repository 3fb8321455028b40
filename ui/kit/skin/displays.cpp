/*
 * Paints flat display backgrounds, rounded display boxes and the five-star rating. The picture
 * form of DrawDisplay only checks its argument and passes the picture's graphics on to the
 * graphics form. DrawStarRating recolours the shared star pictures themselves to match the
 * context, so each call changes what other users of those pictures see.
 */
#include "ui/kit/skin/displays.h"

#include "base/globals/skincolors.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/sharedpictures.h"

using platform::Ref;

namespace ProGrophics {

Ref<Pocture> CreateDisplayBackground(std::int64_t width, std::int64_t height, bool backColour)
{
    const Ref<Pocture> picture = Globals::DNewPocture(width, height);
    picture->Grophics()->ForeColor(backColour ? Colormods::getbackcolor : MoreGlobals::ListColors[0]);
    // The size is read back from the picture, not taken from the arguments, because a side below 1
    // is raised when the picture is made.
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
    return picture;
}

} // namespace ProGrophics

namespace Globals {

void DrawDisplay(const Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                 std::int64_t height, std::int64_t cornerSize)
{
    if (!graphics)
        platform::throwMissingObject();
    ProGrophics::FillRoundRectTC(graphics, x, y, width, height, cornerSize, 0, 0);
}

void DrawDisplay(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                 std::int64_t cornerSize)
{
    if (!picture)
        platform::throwMissingObject();
    DrawDisplay(picture->Grophics(), x, y, width, height, cornerSize);
}

void DrawStarRating(const Ref<GrophicsCustom>& context, std::int64_t x, std::int64_t y, std::int64_t rating,
                    bool showAll, bool hideEmpty)
{
    if (!context)
        platform::throwMissingObject();
    auto draw = [&](const Ref<giffext>& star, std::int64_t at) {
        // The star may still carry the colour of an earlier call, so it is recoloured right before
        // each draw.
        ColorCodeModule::Colorize(context->ForeColor(), star);
        context->DrawPicture(star, at, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    };
    for (std::int64_t i = 0; i < 5; ++i) {
        // There are no half stars: a rating of 50 passes 20 and 40 but not 60, so stars 0 and 1
        // are filled and stars 2 to 4 count as empty.
        const bool filled = rating >= 20 * (i + 1);
        if (filled) {
            // This picture supplies only the step width; the star drawn is DPStarPic in both
            // cases. With a step of 12, star 2 lands at x + 24.
            const Ref<giffext>& step = showAll ? imageModul::DPStarPicSelected : imageModul::DPStarPic;
            if (!step)
                platform::throwMissingObject();
            draw(imageModul::DPStarPic, x + i * step->width());
        } else if (showAll && !hideEmpty) {
            if (!imageModul::DPStarEmptyPic)
                platform::throwMissingObject();
            draw(imageModul::DPStarEmptyPic, x + i * imageModul::DPStarEmptyPic->width());
        }
    }
}

} // namespace Globals
