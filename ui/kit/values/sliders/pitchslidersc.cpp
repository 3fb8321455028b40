// The pitch and tempo slider: its press, drag and release with the grab
// band and the Shift bend, its drawing with the Shift preview, and the
// bridges to the slider arithmetic and the readouts.
#include "ui/kit/values/sliders/pitchslidersc.h"

#include "base/common/numbertext.h"
#include "base/settings/prefmo.h"
#include "base/system/keyboardstate.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/values/sliders/pitchslidermapping.h"
#include "ui/kit/values/sliders/pitchsliderreadouts.h"
#include "ui/kit/widgets/focuspics.h"

namespace {

bool shiftHeld() { return Keyboard::AsyncShiftKey(); }

// The knob's top while the Shift preview shows it at the centre.
constexpr std::int64_t CentreTop = 58;
// The grab band: a press takes hold strictly between the knob's top and
// this many pixels below it.
constexpr std::int64_t GrabBand = 40;

} // namespace

void pitchslidersc::Constructor()
{
    sc::Constructor();
    wid = 62;
    hei = 144;
    AcceptRepeatMouseDrag = true;
}

// Both conditions matter: letting Shift go during a press sends reads and writes back to the deck
// state, while lshift1set stays set so that mouseup still ends the bend.
bool pitchslidersc::bending() const { return lshift1set && shiftHeld(); }

// ---- Mouse ---------------------------------------------------------------------

bool pitchslidersc::mousedown(std::int64_t, std::int64_t y, bool)
{
    held = false;
    if (shiftHeld()) {
        // The bend starts at neutral, and reading the position now gives
        // the bend, so the knob stands at the centre.
        lshift1set = true;
        held = true;
        StartValue = 0.5;
        starty = y;
        if (pla1)
            pla1.Get()->temprateadjust = 0.5;
    }
    // Runs for every press, including a right-click and one beside the knob.
    downaction();
    if (RightClick()) {
        Reset();
        ExtTimedUpdate(1);
        return false;
    }
    // Read only after the bend was set to neutral above, so a Shift press measures the band from
    // the centred knob. With the top at 58, y from 59 to 97 takes hold; 58 and 98 do not.
    const std::int64_t top = ValueToPixel();
    if (top < y && y < top + GrabBand) {
        held = true;
        starty = y;
        StartValue = value();
        return true;
    }
    return false;
}

void pitchslidersc::MouseDrag(std::int64_t, std::int64_t y)
{
    if (!held)
        return;
    // The distance counts from the press, not from the last event, so truncation in the drawing
    // never adds up. From 0.5, 20 pixels down give 0.5 + 20 / 103, about 0.694. Shift scales the
    // whole distance since the press, not just the part moved with it held.
    double d = double(y - starty);
    if (shiftHeld())
        d *= shiftkey_moreless_precise;
    valuet(Module2::clip01(d / Travel + StartValue));
    ExtTimedUpdate(0);
}

void pitchslidersc::mouseup(std::int64_t, std::int64_t)
{
    // Tests the flag rather than bending(), so the bend also ends when Shift was let go before the
    // button. The neutral value has to be in place before RateDual.
    if (lshift1set && pla1) {
        pla1.Get()->temprateadjust = 0.5;
        pla1.Get()->RateDual();
    }
    // Cleared before the redraws below, so that they read the deck's stored value instead of the
    // bend.
    lshift1set = false;
    held = false;
    upaction();
    ExtTimedUpdate(1);
    // With Shift still down timer() sees no change, so this redraw is what takes the knob off the
    // bend's position. DrawContent then reads Shift afresh.
    if (lshift1) {
        lshift1 = false;
        redraw();
    }
}

void pitchslidersc::MouseEnter()
{
    if (shiftHeld())
        redraw();
}

void pitchslidersc::MouseExit()
{
    // lshift1 covers a Shift let go since the last drawing, whose preview may still be on screen.
    if (shiftHeld() || lshift1)
        redraw();
}

void pitchslidersc::MouseMove(std::int64_t, std::int64_t) { timer(); }

void pitchslidersc::timer()
{
    // DrawContent records the new state in lshift1, which ends the difference until Shift changes
    // again.
    if (shiftHeld() != lshift1)
        redraw();
}

// ---- Drawing -------------------------------------------------------------------

void pitchslidersc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    lshift1 = shiftHeld();
    // No preview during a Shift press, since the knob must then follow the bend. CentreTop equals
    // what ValueToPixel gives at 0.5: 51.5 + 7 = 58.5, cut to 58. It must change along with Travel
    // or TravelTop.
    const std::int64_t top = lshift1 && mentered == 1 && !lshift1set ? CentreTop : ValueToPixel();
    // TravelTop is also the knob's x here, so changing it moves the knob sideways too.
    g->DrawPicture(ProGrophics::dppitchslider, TravelTop, top, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    if (HasFocus)
        g->DrawPicture(focuspics::volsliderfocus, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

std::int64_t pitchslidersc::ValueToPixel() { return platform::Trunc(valuet() * Travel + double(TravelTop)); }

std::int64_t pitchslidersc::UpdateValue() { return platform::Trunc(value() * Travel + 20); }

void pitchslidersc::upd() { redraw(); }

void pitchslidersc::ExtTimedUpdate(std::int64_t mode)
{
    timer();
    if (!pla1)
        return;
    if (const platform::Ref<compLayer> composition = platform::Cast<compLayer>(pla1.Get()->clp.Get()))
        composition->pitchAdjustedTimer(mode);
}

// ---- Value ---------------------------------------------------------------------

double pitchslidersc::getvaluet()
{
    if (!pla1)
        return 0;
    if (bending())
        return pla1.Get()->temprateadjust;
    return pitchslidermap::positionOf(*pla1.Get(), prefmo::equaltemposlowspeedup);
}

// A bend leaves the stored tempo, rate or pitch untouched, which is why release can return to it.
void pitchslidersc::setvaluet(double p)
{
    if (pla1) {
        if (bending()) {
            pla1.Get()->temprateadjust = p;
            pla1.Get()->RateDual();
        } else {
            pitchslidermap::store(*pla1.Get(), p, prefmo::equaltemposlowspeedup);
        }
    }
    redraw();
}

// Position 0.5 is the signed position 0, hence factor 1 or pitch 0, for the current view mode
// only; during a bend only the bend returns to neutral.
void pitchslidersc::Reset() { value(0.5); }

// Bypasses the position, so the slider's range does not limit the result; a value beyond it shows
// the knob at the end of its travel.
void pitchslidersc::ADjust(double steps)
{
    if (pla1)
        pitchslidermap::adjust(*pla1.Get(), steps);
    redraw();
}

// With s = -1 and r = 8 the equal mapping gives 1 / 1.08, about 0.926, the linear one 0.92.
double pitchslidersc::APplyrange(double s, double r)
{
    return pitchslidermap::APplyrange(s, r, prefmo::equaltemposlowspeedup);
}

double pitchslidersc::APplyrange_get01(double f, double r)
{
    return pitchslidermap::APplyrange_get01(f, r, prefmo::equaltemposlowspeedup);
}

// Without a deck x is read as a tempo, not a pitch.
double pitchslidersc::convertpercentagetorate(double x)
{
    const std::int64_t mode = pla1 ? pla1.Get()->PlayerState()->viewmodev : 0;
    return pitchslidermap::convertpercentagetorate(mode, prefmo::tempopercentdisplaymode, x,
                                                   prefmo::equaltemposlowspeedup);
}

// ---- Readouts ------------------------------------------------------------------

namespace {

pitchsliderreadout::Temporary temporaryOf(const pitchslidersc& slider)
{
    return {slider.altmode1 == 1, slider.valuetemp1};
}

} // namespace

void pitchslidersc::DispString()
{
    if (pla1)
        pitchsliderreadout::DispString(*pla1.Get(), temporaryOf(*this), prefmo::tempopercentdisplaymode,
                                       prefmo::equaltemposlowspeedup);
}

double pitchslidersc::valuePercentNewer()
{
    return pla1 ? pitchsliderreadout::valuePercentNewer(*pla1.Get(), temporaryOf(*this), prefmo::equaltemposlowspeedup)
                : 0;
}

// Without a deck this is 0, not the unchanged factor 1.
double pitchslidersc::valuePercent100()
{
    return pla1 ? pitchsliderreadout::valuePercent100(*pla1.Get(), temporaryOf(*this)) : 0;
}

double pitchslidersc::valuePercent()
{
    return pla1 ? pitchsliderreadout::valuePercent(*pla1.Get(), temporaryOf(*this)) : 0;
}
