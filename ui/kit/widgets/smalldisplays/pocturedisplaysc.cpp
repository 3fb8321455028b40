/*
 * Paints the stored picture, first asking the owner through interfaceEvents under the control's
 * name when hasvalue is set.
 */
#include "ui/kit/widgets/smalldisplays/pocturedisplaysc.h"

#include "platform/variant.h"
#include "ui/kit/gfx/grophicscustom.h"

void PoctureDisplaysc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The order matters: without hasvalue the owner is not asked here.
    if (!Poctureval || (hasvalue && !Value()))
        return;
    g->DrawPicture(Poctureval, 0, 0, -10000, -10000, 1, 0, 0, -10000, -10000, false);
}

void PoctureDisplaysc::Pocture(const platform::Ref<giffext>& picture)
{
    Poctureval = picture;
    Draw(nullptr, false, false);
}

bool PoctureDisplaysc::Value() { return interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 0).BooleanValue(); }
