// The crossfader: its mirrored geometry, grab, drag, reset, the positions
// the key actions read and write, and its drawing.
#include "ui/decks/faders/crossfadersliderra.h"

#include "base/globals/globalsettings.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>

using platform::Variant;

// Mouse travel over the whole range, and the knob's grab zone from its left
// edge.
static constexpr double CrossfaderTravel = 218;
static constexpr std::int64_t GrabWidth = 32;

crossfadersliderra::crossfadersliderra()
{
    wid = 257;
    hei = 56;
}

void crossfadersliderra::Constructor()
{
    wid = 257;
    hei = 56;
    sc::Constructor();
}

bool crossfadersliderra::Reversed()
{
    return Globals::mmoAS() && !Globals::ismanualdeckview && Globals::NowPlaying == 1;
}

// Mirroring twice gives the original value back, so the same formula converts in either direction.
double crossfadersliderra::TrueValue(double x) { return Reversed() ? 1 - x : x; }

// A position of 0.25 gives 54 (54.5 truncated), and its mirror image 0.75 gives 163.
std::int64_t crossfadersliderra::ValueToPixel(double x) { return platform::Trunc(CrossfaderTravel * x); }

std::int64_t crossfadersliderra::knobX() { return ValueToPixel(TrueValue(valuet())); }

// The 16 is half of the 32-pixel grab zone, so the value 0.5 gives 125.
std::int64_t crossfadersliderra::Update() { return platform::Trunc(CrossfaderTravel * value() + 16); }

double crossfadersliderra::ValueASMode() { return Globals::NowPlaying == 1 ? 1 - value() : value(); }

double crossfadersliderra::ValueUser()
{
    return Globals::mmoAS() && Globals::NowPlaying == 1 ? 1 - valuet() : valuet();
}

void crossfadersliderra::ValueUser(double x)
{
    // ActualVal keeps the request as it came, while the control gets it clamped: 1.2 is remembered
    // as 1.2 but applied as 1, or as 0 when mirrored. Clamping comes before mirroring, so the
    // result stays within 0 to 1.
    ActualVal = x;
    const double c = std::min(std::max(x, 0.0), 1.0);
    valuet(Globals::mmoAS() && Globals::NowPlaying == 1 ? 1 - c : c);
    Valuechangedm(true, false);
}

void crossfadersliderra::ValueNoAction(double x)
{
    // The flag is up only while value(x) runs, so that whatever the change sets off can see it. It
    // is then cleared, not restored to an earlier state.
    NoAction = true;
    value(x);
    NoAction = false;
}

void crossfadersliderra::Reset()
{
    // The middle is its own mirror image, so Reversed need not be asked. The value is set before
    // the report, which reads the position back.
    value(0.5);
    changedbyusermouse();
}

void crossfadersliderra::changedbyusermouse() { interfaceEvents(Variant(valuet()), 41); }

// Ticks run at 60 a second, so a difference of 120 is 2 seconds. Before the first release the
// stored tick is 0 and the result counts from the start of the tick clock.
double crossfadersliderra::LastMoved() { return double(platform::Ticks() - LastMovedStored) / 60.0; }

bool crossfadersliderra::MouseDownLive(std::int64_t x, std::int64_t, bool)
{
    if (RightClick()) {
        Reset();
        return false;
    }
    // The mouse is compared with the knob as drawn, so the mirrored edge is needed here. With the
    // knob at 109, x from 110 to 140 takes hold.
    const std::int64_t c = knobX();
    if (!(c < x && x < c + GrabWidth))
        return false;
    startx = x;
    StartValue = value();
    return true;
}

void crossfadersliderra::MouseDrag(std::int64_t x, std::int64_t)
{
    // StartValue is the stored, unmirrored value, so a mirrored drag has to change sign. From 0.5,
    // moving 109 pixels to the right leads to 1, or to 0 when mirrored. Each step is measured from
    // the press, so rounding does not build up.
    const double moved = Reversed() ? double(startx - x) : double(x - startx);
    Valuev(StartValue + moved / CrossfaderTravel);
    changedbyusermouse();
}

void crossfadersliderra::mouseup(std::int64_t, std::int64_t) { LastMovedStored = platform::Ticks(); }

bool crossfadersliderra::ContentChanged()
{
    // Comparing pixels skips redraws for changes too small to move the knob. Reversed is compared
    // as well because at 0.5 a flip leaves the knob at the same pixel.
    return forcechange || lastlocked != locked || LastValue != double(knobX()) || Reversed() != lastreversed;
}

void crossfadersliderra::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t x = knobX();
    g->DrawPicture(imageModul::giffe(QStringLiteral("ccrossfaderslider"), QStringLiteral("ccrossfaderslidermask")), x,
                   0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    // These are the values ContentChanged compares, so a new input to the drawing needs an entry
    // in both places.
    lastlocked = locked;
    LastValue = double(knobX());
    lastreversed = Reversed();
}
