/*
 * Drawing steps that change the picture handed to them and return nothing. Both maskWith overloads
 * go through drawOver, which draws through the source's own mask, so a mask is added to and not
 * cleared: where the shape is transparent, the earlier mask value stays.
 */
#include "ui/kit/skin/picturerecipes.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"

namespace ProGrophics::recipes {

void fill(const platform::Ref<giffext>& picture, platform::Color colour)
{
    if (!picture)
        platform::throwMissingObject();
    // A skin picture without a drawn picture passes the check above and meets the same failure in
    // the other overload.
    fill(picture->p(), colour);
}

void fill(const platform::Ref<Pocture>& picture, platform::Color colour)
{
    if (!picture)
        platform::throwMissingObject();
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
}

void maskWith(const platform::Ref<giffext>& picture, const platform::Ref<giffext>& shape)
{
    if (!picture)
        platform::throwMissingObject();
    drawOver(picture->mask()->Grophics(), shape);
}

void maskWith(const platform::Ref<Pocture>& picture, const platform::Ref<giffext>& shape)
{
    if (!picture)
        platform::throwMissingObject();
    drawOver(picture->mask()->Grophics(), shape);
}

void drawOver(const platform::Ref<Grophics>& target, const platform::Ref<giffext>& source)
{
    target->DrawPicture(source, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false);
}

void drawOver(const platform::Ref<Grophics>& target, const platform::Ref<Pocture>& source)
{
    target->DrawPicture(source, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false, false);
}

} // namespace ProGrophics::recipes
