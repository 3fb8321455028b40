/*
 * Fills a picture with the background colour and stretches the skin texture over it; the sized
 * overload first makes the picture, then paints it and wraps it as a skin picture.
 */
#include "ui/kit/skinmanager/texturedbk.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace imageModul {

void texturedbk(const Ref<Pocture>& picture, double heightFactor)
{
    if (!picture)
        platform::throwMissingObject();
    const Ref<Grophics>& graphics = picture->Grophics();
    // The fill comes before the texture lookup and lies beneath the texture, so it shows wherever
    // the texture lets it through.
    Globals::FillEntire(graphics, ListColor_SCContainerbk());
    const Ref<giffext> texture = giffe(QStringLiteral("nvcomplayerbk"));
    if (!texture)
        platform::throwMissingObject();
    // A height of 200 with factor 1.5 stretches the texture to 300, of which the upper 200 rows
    // fit; fractions are dropped.
    graphics->DrawPicture(texture, 0, 0, picture->width(), platform::Trunc(double(picture->height()) * heightFactor),
                          0, 0, texture->width(), texture->height(), 1.0, false);
}

Ref<Pocture> texturedbkpic(std::int64_t width, std::int64_t height) { return Globals::DNewPocture(width, height); }

Ref<giffext> texturedbk(std::int64_t width, std::int64_t height, double heightFactor)
{
    const Ref<Pocture> picture = texturedbkpic(width, height);
    texturedbk(picture, heightFactor);
    return newgiffext(picture);
}

} // namespace imageModul
