/*
 * Paints a radio button from two pictures kept after the first drawing, and changes its state by
 * press or by setter. Both routes store Valueval first, so the redraw and the ValueChanged handler
 * see the new state. A press reports before it redraws, while the setter redraws first.
 */
#include "ui/kit/widgets/checks/radiosc.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace {

// A picture of the size filled with the icon colour, the skin shape drawn
// into its mask: the colour shows where the shape is dark.
Ref<Pocture> iconColoured(const QString& name, std::int64_t width, std::int64_t height)
{
    const Ref<Pocture> shape = imageModul::giff(name);
    const Ref<Pocture> picture = Globals::DNewPocture(width, height);
    picture->Grophics()->ForeColor(imageModul::iconColor());
    Globals::FillEntire(picture);
    if (shape)
        picture->mask()->Grophics()->DrawPicture(shape, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return picture;
}

} // namespace

void Radiosc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!Icon) {
        const Ref<Pocture> on = imageModul::giff(QStringLiteral("dradioon"));
        // Without an "on" shape the size falls back to 1 x 1, so Icon is still set and the off
        // picture has a size to take over.
        Icon = iconColoured(QStringLiteral("dradioon"), on ? on->width() : 1, on ? on->height() : 1);
        iconOff = iconColoured(QStringLiteral("dradiooff"), Icon->width(), Icon->height());
    }
    g->DrawPicture(Valueval ? Icon : iconOff, 0, 2, -10000, -10000, 1, 0, 0, -10000, -10000, false, false);
    g->ForeColor(imageModul::iconColor());
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    g->DrawStrTC(Text, 0, 21, 13);
    lastvalueval = Valueval;
}

bool Radiosc::MouseDown(std::int64_t, std::int64_t, bool)
{
    // Set, not flipped: a press on a selected button leaves it selected.
    Valueval = true;
    ValueChanged(true);
    Draw(nullptr, false, false);
    return false;
}

void Radiosc::Value(bool noEvent, bool value)
{
    Valueval = value;
    Draw(nullptr, false, false);
    // With noEvent an owner can clear the other buttons from inside a ValueChanged handler without
    // raising further events.
    if (!noEvent)
        ValueChanged(Valueval);
}
