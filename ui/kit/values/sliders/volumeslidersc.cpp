// The volume fader: its geometry, press and drag, the deck action and its
// drawing.
#include "ui/kit/values/sliders/volumeslidersc.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/widgets/focuspics.h"
#include "ui/kit/values/mixerdisplay.h"

// The handle's travel in pixels and the height of the band below its top
// edge that grabs it.
static constexpr double Travel = 106;
static constexpr std::int64_t VolumeGrabBand = 32;

volumeslidersc::volumeslidersc()
{
    wid = 62;
    hei = 144;
}

void volumeslidersc::Constructor()
{
    wid = 62;
    hei = 144;
    sc::Constructor();
}

std::int64_t volumeslidersc::ValueToPixel() { return platform::Trunc(Travel * (1 - valuet())); }

std::int64_t volumeslidersc::UpdateValue() { return platform::Trunc(Travel * value() + 16); }

bool volumeslidersc::MouseDownLive(std::int64_t, std::int64_t y, bool)
{
    if (RightClick()) {
        Reset();
        return false;
    }
    const std::int64_t p = ValueToPixel();
    if (p < y && y < p + VolumeGrabBand) {
        starty = y;
        StartValue = value();
        PhysicalActivation(value());
        return true;
    }
    return false;
}

void volumeslidersc::MouseDrag(std::int64_t, std::int64_t y)
{
    Valuev(double(starty - y) / Travel + StartValue);
    physicalChange();
}

void volumeslidersc::ValueChanged(bool, bool second)
{
    Draw(nullptr, false, false);
    if (!second && !NoAction)
        action();
}

void volumeslidersc::action()
{
    if (!pla1) {
        volchange(value());
        return;
    }
    const platform::Ref<pplastate> state = pla1.Get()->pst();
    if (!state)
        return;
    // A deck armed to start when its fader opens starts at the first step
    // that moves the fader away from the deck's volume.
    if (state->volumeval != value() && pla1.Get()->playwait == 1) {
        pla1.Get()->Play();
        pla1.Get()->playwait = 0;
    }
    state->volumeval = value();
    pla1.Get()->Volume();
}

void volumeslidersc::physicalChange()
{
    mixerDisplay().showValue(QStringLiteral("Volume"), platform::Format(valuet(), QStringLiteral("#%")));
}

void volumeslidersc::Reset()
{
    value(1);
    physicalChange();
}

void volumeslidersc::ValueNoAction(double x)
{
    NoAction = true;
    value(x);
    NoAction = false;
}

bool volumeslidersc::ContentChanged() { return LastValue != double(ValueToPixel()) || HasFocus != LastFocus; }

void volumeslidersc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t p = ValueToPixel();
    g->DrawPicture(Globals::volumesliderpic, 0, p, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    if (HasFocus)
        g->DrawPicture(focuspics::volsliderfocus, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    LastValue = double(p);
    LastFocus = HasFocus;
}
