// The mixer panel's default places of its controls, the brake-time menu's
// choice and the spot of the panel that opens the application launch menu.
#include "ui/mixer/cfmixersc.h"

#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/applaunchmenu.h"

using platform::Ref;

bool cfmixersc::adders()
{
    // A null control stops the placement with the missing-object failure, so every control placed
    // here must have been made before.
    const auto at = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        if (!control)
            platform::throwMissingObject();
        adder(0, control, left, top, false);
    };
    at(mixercuebutton[0], 268, 12);
    at(crossfaderfiltermodecontrol[0], 39, 97);
    at(crossfaderslider, 279, 78);
    at(brakebutton[0], 273, 48);
    at(controlnamefield, 346, 42);
    at(valuefield, 346, 55);
    at(deckbpm[0], 338, 18);
    deckbpm[1]->alignRight = true;
    at(deckbpm[1], 408, 18);
    at(mixercuebutton[1], 477, 12);
    at(brakebutton[1], 491, 48);
    at(crossfaderfiltermodecontrol[1], 751, 97);
    at(limiterbutton, 853, 26);
    at(limitervu[1], 853, 48);
    at(cueslider, 888, 42);
    at(mixslider, 888, 94);
    at(masterslider, 936, 5);
    at(mainmeter, 1006, 14);
    at(panknob[0], 815, 42);
    at(panknob[1], 815, 94);

    // Deck 0's strip on the left, deck 1's mirrored on the right; the
    // four-band column has its highest band on top.
    struct Strip {
        // The names ending in "top" are tops, the others are left edges. The columns eq3 and eq4
        // overlap, as only one equaliser set is shown at a time.
        std::int64_t res, mode, mtop, slider, gain, gtop, eq3, eq4, volume, meter;
    };
    constexpr Strip strips[2] = {{63, 33, 21, 12, 65, 31, 136, 143, 183, 256},
                                 {709, 755, 21, 776, 706, 30, 635, 638, 563, 547}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Strip& s = strips[i];
        at(filterresknob[i], s.res, 97);
        at(filtermodecontrol[i], s.mode, s.mtop);
        at(filterslider[i], s.slider, 16);
        at(gainknob[i], s.gain, s.gtop);
        at(trebleknob[i], s.eq3, 17);
        at(midknob[i], s.eq3, 57);
        at(bassknob[i], s.eq3, 97);
        // Steps of 32 down from 13: band 3 lies at 13, band 2 at 45, band 1 at 77 and band 0 at
        // 109.
        for (std::int64_t j = 3; j >= 0; --j)
            at(eqknob[i][std::size_t(j)], s.eq4, 13 + 32 * (3 - j));
        at(volumeslider[i], s.volume, 5);
        at(levelmeter[i], s.meter, 14);
    }
    return false;
}

// Receives the choice from the menu that openBrakeMenu built. A null menu is ignored, and so is
// one whose id is neither brake button.
void cfmixersc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    struct Choice {
        const char* text;
        double seconds;
    };
    // Each text here needs its equal in openBrakeMenu; a time added in one place must be added in
    // the other.
    constexpr Choice choices[] = {{"1 second", 1},   {"2 seconds", 2},  {"4 seconds", 4},
                                  {"10 seconds", 10}, {"15 seconds", 15}, {"30 seconds", 30}};
    for (std::size_t i = 0; i < 2; ++i) {
        if (menu->returnto_idv != brakebutton[i])
            continue;
        const QString chosen = menu->text();
        // Zero means that no text matched, and no brake starts then. "10 seconds" gives 10, which
        // goes to the player at the button's true index.
        double seconds = 0;
        for (const Choice& c : choices)
            if (platform::TextEquals(chosen, QString::fromLatin1(c.text)))
                seconds = c.seconds;
        if (seconds != 0)
            platform::At(mawra::pla, mawra::TrueIndex(std::int64_t(i)))->BrakeStart(seconds);
    }
}

bool cfmixersc::mouseDown(std::int64_t x, std::int64_t y)
{
    // The spot includes its edges, 26 wide and 23 high, in the panel's own coordinates. The
    // panel's real position is added for the launch menu: with the panel at (0, 600), a click at
    // (910, 30) becomes (910, 630).
    if (x >= 900 && x <= 925 && y >= 25 && y <= 47)
        prefmo::Applaunching(x + RealLeft(), y + RealTop());
    return false;
}
