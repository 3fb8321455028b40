/*
 * Holds one picture and works out its drawn size from the control's size at each paint; without a
 * picture nothing is drawn.
 */
#include "ui/kit/widgets/smalldisplays/fitpocturetothis.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"

void FitPoctureToThis::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!picval)
        return;
    const double w = double(picval->width());
    const double h = double(picval->height());
    std::int64_t width = wid;
    std::int64_t height = hei;
    // A 200 x 100 picture in a 50 x 50 control is drawn 50 x 25, since 100 * (50 / 200) is 25.
    if (w >= h)
        height = platform::Trunc(h * (double(wid) / w));
    else
        width = platform::Trunc(w * (double(hei) / h));
    g->DrawPicture(picval, 0, 0, width, height, 1, 0, 0, -10000, -10000, false, false);
}

void FitPoctureToThis::Pocture(const platform::Ref<::Pocture>& picture)
{
    picval = picture;
    Draw(nullptr, false, false);
}
