/*
 * Draws the control's inherited picture at its top-left corner and nothing else.
 */
#include "ui/kit/values/panels/collapsedragsc.h"

#include "ui/kit/gfx/grophicscustom.h"

void collapsedragsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->DrawPicture(pic, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
}
