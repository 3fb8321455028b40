// The filter fader: its geometry, press, drag and release, the deck action
// and its drawing.
#include "ui/kit/values/sliders/filterslidersc.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/focuspics.h"

// The handle's travel in pixels and the height of the band below its top
// edge that grabs it.
static constexpr double FilterTravel = 90;
// The press test leaves out both ends, so 27 gives 26 rows: with the handle at 45, rows 46 to 71.
static constexpr std::int64_t FilterGrabBand = 27;

FilterSlidersc::FilterSlidersc()
{
    wid = 21;
    hei = 119;
}

void FilterSlidersc::Constructor()
{
    wid = 21;
    hei = 119;
    sc::Constructor();
}

// Rows count from the top, so the value is turned round: 0.25 gives 67.5, truncated to 67.
std::int64_t FilterSlidersc::ValueToPixel() { return platform::Trunc((1 - valuet()) * FilterTravel); }

// Counts the other way from ValueToPixel, growing with the value: 0.25 gives 36.
std::int64_t FilterSlidersc::UpdateValue() { return platform::Trunc(value() * FilterTravel + 13.5); }

bool FilterSlidersc::MouseDownLive(std::int64_t, std::int64_t y, bool)
{
    // Raised for right-clicks and for presses beside the handle too.
    downaction();
    if (RightClick()) {
        Reset();
        return false;
    }
    const std::int64_t p = ValueToPixel();
    if (p < y && y < p + FilterGrabBand) {
        starty = y;
        StartValue = value();
        return true;
    }
    return false;
}

void FilterSlidersc::MouseDrag(std::int64_t, std::int64_t y)
{
    // Measured from the press point, not the last drag: nine rows up adds 0.1 to StartValue.
    Valuev(double(starty - y) / FilterTravel + StartValue);
}

void FilterSlidersc::mouseup(std::int64_t, std::int64_t)
{
    if (ActionValue != 0) {
        // The deck gets the current value(), while ActionValue goes to PhysicalAction; clearing it
        // keeps the next release from repeating this.
        action();
        PhysicalAction(ActionValue);
        ActionValue = 0;
    }
    UpAction();
}

void FilterSlidersc::ValueChanged(bool, bool second)
{
    Draw(nullptr, false, false);
    // A true second flag keeps the deck unchanged, but the value is still reported below.
    if (!second)
        action();
    PhysicalAction(value());
}

void FilterSlidersc::action()
{
    if (!pla1)
        return;
    if (const platform::Ref<pplastate> state = pla1.Get()->pst())
        state->FilterF(value());
}

void FilterSlidersc::Reset()
{
    value(1);
    Resetted();
}

bool FilterSlidersc::Changed(std::int64_t position, bool focus)
{
    // Positions are compared in whole pixels, so a move from 0.5 to 0.495, both at 45, needs no
    // new drawing.
    return forcechange || LastValue != double(position) || focus != LastFocus;
}

bool FilterSlidersc::ContentChanged() { return Changed(ValueToPixel(), HasFocus); }

void FilterSlidersc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t p = ValueToPixel();
    g->DrawPicture(imageModul::giffe(QStringLiteral("cfilterslider")), 0, p, -10000, -10000, 1.0, 0, 0, -10000,
                   -10000, false);
    if (HasFocus)
        g->DrawPicture(focuspics::filtersliderfocus, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    // Noted after drawing, as the state the next Changed compares with.
    LastValue = double(p);
    LastFocus = HasFocus;
}
