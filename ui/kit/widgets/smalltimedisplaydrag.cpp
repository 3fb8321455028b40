// The small display's drag edit of its deck's tempo, rate or pitch.
#include "ui/kit/widgets/smalltimedisplaysc.h"

#include "base/system/keyboardstate.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "ui/kit/controls/xorydrag.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Codes passed to the owner as the last argument of interfaceEvents; the owner tells the requests
// apart by them.
constexpr std::int64_t timeAskValue = 0;
constexpr std::int64_t timeDoubleClicked = 9;
// The pitch view steps 15 times as far per pixel.
constexpr double pitchStepFactor = 15;

// A deck without a state counts as not being in the pitch view, so callers fall back to the tempo.
bool pitchView(ppla& deck)
{
    const platform::Ref<pplastate> state = deck.pst();
    return state && state->viewmodev == 2;
}

} // namespace

double smalltimedisplaysc::bpmf()
{
    return interfaceEvents(s_name, platform::Variant(std::int64_t(0)), timeAskValue).DoubleValue();
}

bool smalltimedisplaysc::doubleClick(std::int64_t, std::int64_t)
{
    return interfaceEvents(s_name, platform::Variant(std::int64_t(0)), timeDoubleClicked).BooleanValue();
}

bool smalltimedisplaysc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // The drag origin is set even without a deck, but the press is then not taken.
    xorydragp->init(x, y);
    if (!pla)
        return false;
    // The pitch is kept in tenths.
    startbpm = pitchView(*pla) ? double(pla->pst()->pitchv) / 10 : pla->OutputTempo();
    // A release without any movement hands this value to Changebpm, so it must start out as the
    // current one.
    tempbpm = startbpm;
    dragging1 = true;
    return true;
}

void smalltimedisplaysc::MouseDrag(std::int64_t x, std::int64_t y) { MouseDragger(x, y); }

void smalltimedisplaysc::MouseDragger(std::int64_t x, std::int64_t y)
{
    const std::int64_t steps = platform::Trunc(xorydragp->Add(x, y));
    if (!pla)
        return;
    // The value is a divisor below, so 0 is replaced before use.
    if (numdecimals_multip_oninit == 0)
        numdecimals_multip_oninit = 1000;
    double step = precis_default / double(numdecimals_multip_oninit);
    if (Keyboard::AsyncShiftKey())
        step *= shiftkey_morelessprecise;
    if (pitchView(*pla))
        step *= pitchStepFactor;
    // Movement of less than two steps is ignored, so a slight shake of the hand changes nothing.
    if (std::llabs(steps) < 2)
        return;
    // Counted from the value at the press, not from the previous one: starting at 120 with a step
    // of 0.5, 4 steps give 118 and -4 give 122.
    tempbpm = startbpm - double(steps) * step;
    if (const platform::Ref<pplastate> state = pla->pst())
        state->tempoRateVO(tempbpm);
    if (pla->cont_pitch)
        pla->cont_pitch->DispString();
}

void smalltimedisplaysc::MouseUp(std::int64_t, std::int64_t)
{
    Changebpm(tempbpm);
    BPMDragUp(tempbpm);
    // Changebpm returns early without a deck and leaves the flag set, so it is cleared here as
    // well.
    dragging1 = false;
}

void smalltimedisplaysc::Changebpm(double value)
{
    if (!pla)
        return;
    // A tempo stops at 0 while a pitch may be negative: -3 becomes 0 in the tempo view and stays
    // -3 in the pitch view.
    if (!pitchView(*pla))
        value = std::max(value, 0.0);
    if (const platform::Ref<pplastate> state = pla->pst())
        state->tempoRateVO(value);
    if (pla->cont_pitch)
        pla->cont_pitch->upd();
    // Only a deck whose clp is a compLayer has a composition to notify; for others the cast gives
    // null.
    if (const platform::Ref<compLayer> composition = platform::Cast<compLayer>(pla->clp.Get()))
        composition->pitchAdjustedTimer(1);
    pla->Rate();
    dragging1 = false;
}
