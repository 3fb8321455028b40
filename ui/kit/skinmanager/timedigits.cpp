/*
 * Composes the clock's number and separator pictures in advance from the digit set.
 * ProGrophics::digits and skin colour 0 must be current before CreateTimePics runs, because the
 * finished pictures keep what they were drawn with.
 */
#include "ui/kit/skinmanager/timedigits.h"

#include "base/globals/skincolors.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/picturebuffers.h"

#include <initializer_list>

using platform::Ref;

namespace imageModul {

std::array<Ref<giffext>, 202> TimeDigitPocture;

namespace {

constexpr int unitsAt = 12;

// A picture on skin colour 0 with the digit set's entries at their places.
Ref<giffext> composed(std::int64_t width, std::initializer_list<std::pair<int, std::int64_t>> cells)
{
    const Ref<Pocture> picture = Globals::DNewPocture(width, 19);
    const Ref<Grophics>& graphics = picture->Grophics();
    // The fill takes its colour from ForeColor, so the colour is set first.
    graphics->ForeColor(MoreGlobals::ListColors[0]);
    Globals::FillEntire(graphics);
    for (const auto& [entry, x] : cells)
        graphics->DrawPicture(ProGrophics::digits[entry], x, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false);
    return newgiffext(picture);
}

} // namespace

void CreateTimePics()
{
    // A digit d is entry d + 1 of the set: number 47 is stored at index 47 and made of entry 5 at
    // x 0 and entry 8 at x 12.
    for (int tens = 0; tens < 10; ++tens)
        for (int units = 0; units < 10; ++units)
            TimeDigitPocture[tens * 10 + units] = composed(24, {{tens + 1, 0}, {units + 1, unitsAt}});
    // The separators use entries 11 and 12, which follow the ten digits.
    TimeDigitPocture[100] = composed(4, {{11, 0}});
    TimeDigitPocture[101] = composed(4, {{12, 0}});
}

} // namespace imageModul
