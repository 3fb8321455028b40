// The volume fader: knob geometry, grab, drag, reset and drawing.
#include "ui/decks/faders/volumesliderra.h"

#include "base/globals/globalobjects.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/widgets/focuspics.h"

using platform::Variant;

// The knob's travel and the height of the knob, which is its grab zone.
static constexpr double VolumeTravel = 106;
static constexpr std::int64_t VolumeKnobHeight = 32;

volumesliderra::volumesliderra()
{
    wid = 62;
    hei = 144;
}

void volumesliderra::Constructor()
{
    wid = 62;
    hei = 144;
    sc::Constructor();
}

std::int64_t volumesliderra::ValueToPixel() { return platform::Trunc(VolumeTravel * (1 - valuet())); }

void volumesliderra::Reset()
{
    value(resetval);
    changedbyusermouse();
}

void volumesliderra::physicalactivation() { interfaceEvents(Variant(value()), 42); }

bool volumesliderra::MouseDownLive(std::int64_t, std::int64_t y, bool)
{
    grabbed = false;
    if (RightClick()) {
        Reset();
        return false;
    }
    const std::int64_t t = ValueToPixel();
    if (!(t < y && y < t + VolumeKnobHeight))
        return false;
    grabbed = true;
    starty = y;
    StartValue = value();
    physicalactivation();
    return true;
}

void volumesliderra::MouseDrag(std::int64_t, std::int64_t y)
{
    if (!grabbed)
        return;
    // The real value, not valuet: during an Option gesture the bound volume
    // follows the mouse while the knob stays where the gesture began.
    value(StartValue + double(starty - y) / VolumeTravel);
    changedbyusermouse();
}

bool volumesliderra::ContentChanged() { return LastValue != double(ValueToPixel()) || HasFocus != LastFocus; }

void volumesliderra::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t y = ValueToPixel();
    g->DrawPicture(Globals::volumesliderpic, 0, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    if (HasFocus)
        g->DrawPicture(focuspics::volsliderfocus, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    LastValue = double(y);
    LastFocus = HasFocus;
}
