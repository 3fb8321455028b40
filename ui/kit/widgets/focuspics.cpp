#include "ui/kit/widgets/focuspics.h"

#include "app/globals/skincolors.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturerecipes.h"
#include "ui/kit/skinmanager/skinlookup.h"

using imageModul::giffe;
using platform::Ref;

namespace focuspics {

Ref<Pocture> roundfocusring38;
Ref<Pocture> roundfocusring28;
Ref<Pocture> volsliderfocus;
Ref<Pocture> pitchsliderfocus;
Ref<Pocture> filtersliderfocus;
Ref<Pocture> HorizontalSliderfocus;
Ref<Pocture> HorizontalSliderfocus120;

namespace {

Ref<Pocture> ring(std::int64_t width, std::int64_t height, const Ref<giffext>& shape)
{
    const Ref<Pocture> picture = Globals::DNewPocture(width, height);
    ProGrophics::recipes::fill(picture, MoreGlobals::ListColors[1]);
    ProGrophics::recipes::maskWith(picture, shape);
    return picture;
}

} // namespace

void CreateFocusPics()
{
    roundfocusring38 = ring(38, 38, giffe(QStringLiteral("roundfocusring38")));
    roundfocusring28 = ring(28, 28, giffe(QStringLiteral("roundfocusring28")));
    volsliderfocus = ring(62, 144, giffe(QStringLiteral("volsliderfocusring")));
    pitchsliderfocus = ring(62, 144, giffe(QStringLiteral("pitchsliderfocusring")));
    filtersliderfocus = ring(23, 119, giffe(QStringLiteral("flitersliderfocusring")));
    HorizontalSliderfocus = ring(169, 22, giffe(QStringLiteral("horizontalsliderfocusring")));
    HorizontalSliderfocus120 = ring(120, 22, giffe(QStringLiteral("horizontalsliderfocusring120")));
}

} // namespace focuspics
