/*
 * Builds the coloured ring pictures and keeps them in shared references that the controls draw
 * from. CreateFocusPics calls ring() for each slot; ring() makes a picture of the given size, has
 * fillfocus colour it and draws the skin's shape into its mask. The slots hold no picture until
 * CreateFocusPics has run once.
 */
#include "ui/kit/widgets/focuspics.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <QString>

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

// A new picture of the size in the ring colour, the shape drawn at (0, 0)
// at its own size into its mask: what lies past the picture's edge is cut
// off.
void ring(Ref<Pocture>& slot, std::int64_t width, std::int64_t height, const Ref<Pocture>& shape)
{
    slot = Globals::DNewPocture(width, height);
    // fillfocus hands back the picture it was given, so the slot still refers to the one made
    // above.
    slot = fillfocus(slot);
    if (shape)
        slot->mask()->Grophics()->DrawPicture(shape, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
}

} // namespace

Ref<Pocture> fillfocus(const Ref<Pocture>& picture)
{
    // FillEntire is given no colour here, so the colour has to be set on the picture's graphics
    // first.
    picture->Grophics()->ForeColor(Colormods::DispTextColor());
    Globals::FillEntire(picture);
    return picture;
}

void CreateFocusPics()
{
    // Each string is the name the skin is asked for, so it has to match the skin's spelling letter
    // for letter.
    ring(roundfocusring38, 38, 38, imageModul::giff(QStringLiteral("roundfocusring38")));
    ring(roundfocusring28, 28, 28, imageModul::giff(QStringLiteral("roundfocusring28")));
    ring(volsliderfocus, 62, 144, imageModul::giff(QStringLiteral("volsliderfocusring")));
    ring(pitchsliderfocus, 62, 144, imageModul::giff(QStringLiteral("pitchsliderfocusring")));
    ring(filtersliderfocus, 23, 119, imageModul::giff(QStringLiteral("flitersliderfocusring")));
    ring(HorizontalSliderfocus, 169, 22, imageModul::giff(QStringLiteral("horizontalsliderfocusring")));
    ring(HorizontalSliderfocus120, 120, 22, imageModul::giff(QStringLiteral("horizontalsliderfocusring120")));
}

} // namespace focuspics
