#include "ui/main/controls/rectsc.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/labels/labeltext.h"

void rectsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // An index outside the list raises the index error.
    g->ForeColor(colorindex == -1 ? forecolor : labeltext::skinColour(colorindex));
    g->fillEntire();
}
