// The mixer panel's control dispatcher: what each control's read returns,
// what its change does to the engine levels, the deck states and the decks,
// and what the information display shows while the user moves it.
#include "ui/mixer/cfmixersc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "base/values/tabclass.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/mixertwins.h"
#include "ui/mixer/valuetext.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <cmath>

using platform::Ref;
using platform::Variant;

namespace {

// The deck state shown on on-screen deck i; a missing deck or state is the
// missing-object failure.
pplastate& shownState(std::int64_t i)
{
    // The local Ref ends with this function and only a plain reference goes out, so callers use
    // the state within the event at hand and do not store it.
    const Ref<ppla> deck = mawra::GuiPlayer(i);
    return *deck->PlayerState();
}

// The player of on-screen deck i.
const Ref<ppla>& playerOf(std::int64_t i) { return platform::At(mawra::pla, mawra::TrueIndex(i)); }

// Does nothing when the dictionary has not been made or holds no such key, so it may be called for
// keys that were never simulated.
void releaseSimulatedKey(const QString& key)
{
    if (Globals::SimulateKeyDict && Globals::SimulateKeyDict->HasKey(Variant(key)))
        Globals::SimulateKeyDict->Remove(Variant(key));
}

} // namespace

// Controls are matched by object identity, not by name. A read leaves from its own branch before
// anything changes. Other calls act on isSet first, and most branches look at the event type only
// when isSet is false, so type 41 just updates the display there.
Variant cfmixersc::interfacEvents(const QString&, const Variant& value, std::int64_t type, std::int64_t,
                                  const Ref<sc>& control, bool isGet, bool isSet)
{
    const double v = value.DoubleValue();
    Variant result;
    bool handled = false;

    // ---- The panel-wide controls ----------------------------------------
    if (control == limiterbutton) {
        if (isGet)
            return Variant(Globals::Limiter());
        // The new state is the reverse of the engine's present one; the value passed in plays no
        // part.
        if (type == 33)
            Globals::SetLimiter(false, !Globals::Limiter());
        handled = true;
    } else if (control == cueslider) {
        if (isGet)
            return Variant(AudioModule::HeadphoneLevel());
        if (isSet) {
            AudioModule::HeadphoneLevel(v);
            // The master adjust panel has a knob of this name for the same level, so the string
            // must stay equal to the name given there.
            mixertwins::redrawMaster(QStringLiteral("mastercueslider"));
        } else if (type == 41) {
            // The position is doubled for display: a knob at 0.5 shows the percentage of 1.0.
            mawra::ViewValue(QStringLiteral("Headphones"), mixervalues::percent(2 * v));
        }
        handled = true;
    } else if (control == masterslider) {
        if (isGet)
            return Variant(AudioModule::SystemLevel());
        if (isSet) {
            AudioModule::SystemLevel(v);
            mixertwins::redrawMaster(QStringLiteral("masterslider"));
        } else if (type == 41) {
            // A negative amplification counts as 0 here, so the display never shows a negative
            // level. With v 0.5 and an amplification of 2, the percentage of 1.0 shows.
            mawra::ViewValue(QStringLiteral("Main"), mixervalues::percent(v * std::max(0.0, prefmo::masterlevelamp)));
        }
        handled = true;
    } else if (control == crossfaderslider) {
        if (isGet)
            return Variant(mawra::crossfaderslider_value);
        if (isSet) {
            applyCrossfader(v);
        } else if (type == 41) {
            // Moving the slider by hand takes these three keys out of the simulated set, so none
            // of them stays recorded as held.
            for (const char* key : {"crossfadetoleft", "crossfadetocenter", "crossfadetoright"})
                releaseSimulatedKey(QString::fromLatin1(key));
            // With an external mixer in use the position is not shown as a percentage; an "x"
            // stands in its place.
            mawra::ViewValue(QStringLiteral("Crossfader"),
                             amo::UseExternalMixer ? QStringLiteral("x") : mixervalues::percent(v));
        }
        handled = true;
    } else if (control == mixslider) {
        if (isGet)
            return Variant(AudioModule::HeadphoneMix());
        if (isSet) {
            AudioModule::HeadphoneMix(v);
            // Each main deck's headphone routing goes to the engine again.
            for (std::int64_t k = 0; k < 2; ++k) {
                const Ref<ppla>& deck = platform::At(mawra::pla, k);
                // The deck gets its own flag back, so the flag keeps its value; the call is made
                // for what the setter does, and must not be dropped as idle.
                deck->IsHeadphones(deck->IsHeadphones());
            }
            mixertwins::redrawMaster(QStringLiteral("mastermixslider"));
        } else if (type == 41) {
            mawra::ViewValue(QStringLiteral("To Headphones Mix"),
                             amo::HeadphonesOK() ? mixervalues::percent(v) : QStringLiteral("x"));
        }
        handled = true;
    }

    // ---- The channel strips ---------------------------------------------
    for (std::size_t i = 0; i < 2; ++i) {
        const auto deck = std::int64_t(i);
        // Fetched before the handled test and on both passes, so a change of the crossfader or the
        // master level also needs both on-screen decks to exist.
        pplastate& s = shownState(deck);
        if (handled)
            continue;

        for (std::size_t j = 0; j < 4; ++j) {
            if (control != eqknob[i][j])
                continue;
            // The order is that of eqknob and of the switch below: low, low-middle, high-middle,
            // high. Bands 0, 1 and 3 share their fields with the bass, middle and treble knobs of
            // the three-band set; only midhival belongs to the four-band set alone.
            double pplastate::*const field[] = {&pplastate::lowval, &pplastate::midval, &pplastate::midhival,
                                                &pplastate::hival};
            if (isGet)
                return Variant(s.*field[j]);
            if (isSet) {
                switch (j) {
                case 0: s.low(v); break;
                case 1: s.mid(v); break;
                case 2: s.midhi(v); break;
                default: s.hi(v); break;
                }
            }
            handled = true;
        }
        if (handled)
            continue;

        // Marked as handled in advance; only the last else takes the mark back, which lets the
        // next pass try the other deck. A new branch in this chain therefore needs no mark of its
        // own.
        handled = true;
        if (control == mixercuebutton[i]) {
            // ToggleHeadphones gets the deck's true index, so the on-screen index is translated
            // first.
            if (type == 10)
                mawra::ToggleHeadphones(mawra::TrueIndex(deck));
        } else if (control == crossfaderfiltermodecontrol[i]) {
            if (isGet)
                return Variant(playerOf(deck)->crossfaderfiltermode);
            if (isSet) {
                // While mmoAS() holds, the change is refused: the flag stays as it was and the
                // answer is 0.
                if (Globals::mmoAS())
                    return Variant(std::int64_t(0));
                const Ref<ppla>& player = playerOf(deck);
                player->crossfaderfiltermode = !player->crossfaderfiltermode;
                // Setting the slider to the value it already has applies the crossfader again
                // under the new flag. Without it the engine level and the filter slider would keep
                // the old mode's values until the next move.
                crossfaderslider->value(crossfaderslider->value());
            }
        } else if (control == brakebutton[i]) {
            if (isSet) {
                // A right click only opens the menu of brake times; the brake then starts from
                // MenuSelectionev. Any other click brakes at once, for 1.6 seconds.
                if (control->RightClick()) {
                    openBrakeMenu(brakebutton[i]);
                    return Variant(std::int64_t(0));
                }
                playerOf(deck)->BrakeStart(1.6);
            }
        } else if (control == panknob[i]) {
            // The display runs from -100 to 100 with the centre at 0: v 0.25 gives (0.5 - 1) * 100
            // = -50. Truncation goes towards zero on both sides.
            if (isGet)
                return Variant(s.panval);
            if (isSet)
                s.Pan(v);
            else if (type == 41)
                mawra::ViewValue(QStringLiteral("Pan"),
                                 platform::Format(std::trunc((2 * v - 1) * 100), QStringLiteral("-#")));
        } else if (control == filterresknob[i]) {
            if (isGet)
                return Variant(s.filterqval);
            if (isSet)
                s.FilterQ(v);
            else if (type == 41)
                mawra::ViewValue(QStringLiteral("Filter Resonance"),
                                 platform::Format(std::floor(100 * v), QStringLiteral("###")));
        } else if (control == filtermodecontrol[i]) {
            if (isGet)
                return Variant(s.filtertypeval);
            if (isSet) {
                const std::int64_t mode = value.IntegerValue();
                s.Filtertype(mode);
                // The crossfader applies again, for a deck in crossfader
                // filter mode.
                const Ref<cfmixersc> registered(std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared()));
                // The slider comes from the mixer registered in mawra, not from this object, so a
                // cfmixersc must be registered there before the filter mode can change.
                const Ref<crossfadersliderra>& slider = registered->crossfaderslider;
                slider->value(slider->value());
                // Other modes are set in the deck state as well, but show no text.
                if (mode == 0)
                    mawra::ViewValue(QStringLiteral("Filter Mode"), QStringLiteral("Low pass"));
                else if (mode == 1)
                    mawra::ViewValue(QStringLiteral("Filter Mode"), QStringLiteral("High pass"));
            }
        } else if (control == filterslider[i]) {
            if (isGet)
                return Variant(s.filterfval);
            if (isSet)
                s.FilterF(v);
            else if (type == 41)
                mawra::ViewValue(QStringLiteral("Filter Freq"), mixervalues::percent(v));
        } else if (control == gainknob[i]) {
            if (isGet)
                return Variant(s.gainval);
            if (isSet) {
                s.gain(v);
                // The gain follows the same link as the equaliser knobs, so with SyncEQs on, the
                // other deck's gain moves too. This deck's state is set first.
                linkEqualiser(gainknob[i], gainknob, i, v);
            } else if (type == 41) {
                // The preference scales the reading and is 2.0 when not set: v 0.5 then shows the
                // percentage of 1.0.
                mawra::ViewValue(QStringLiteral("Gain"),
                                 mixervalues::percent(v * Globals::Prefs->Float(QStringLiteral("gain gain"), 2.0)));
            }
        } else if (control == trebleknob[i]) {
            if (isGet)
                return Variant(s.hival);
            if (isSet) {
                s.hi(v);
                linkEqualiser(trebleknob[i], trebleknob, i, v);
            }
        } else if (control == midknob[i]) {
            if (isGet)
                return Variant(s.midval);
            if (isSet) {
                s.mid(v);
                linkEqualiser(midknob[i], midknob, i, v);
            }
        } else if (control == bassknob[i]) {
            if (isGet)
                return Variant(s.lowval);
            if (isSet) {
                s.low(v);
                linkEqualiser(bassknob[i], bassknob, i, v);
            }
        } else if (control == volumeslider[i]) {
            if (isGet)
                return Variant(s.volumeval);
            // Only a set changes the volume. Type 41 shows the value, and type 42 just puts the
            // deck's fade direction back to 0.
            if (isSet)
                s.volume(v);
            else if (type == 41)
                mawra::ViewValue(QStringLiteral("Volume"), mixervalues::percent(v));
            else if (type == 42)
                mawra::FadeDirection[i] = 0;
        } else {
            handled = false;
        }
    }
    // Still the empty Variant: changes, display events and unknown controls all end here.
    return result;
}

void cfmixersc::applyCrossfader(double x)
{
    mawra::crossfaderslider_value = x;
    const double left = std::min(1.0, 2 * (1 - x));
    const double right = std::min(1.0, 2 * x);
    // A deck in crossfader filter mode stays at full level while its filter
    // slider follows its side's level.
    const auto side = [this](std::int64_t deck, double level) {
        const Ref<ppla>& player = platform::At(mawra::pla, deck);
        if (player->crossfaderfiltermode) {
            AudioModule::Crossfader(deck, 1, false);
            // At x 0.75 deck 0's level is 0.5: the engine keeps 1 and the filter slider goes to
            // 0.5.
            filterslider[std::size_t(deck)]->value(level);
        } else {
            // The level is rounded to single precision on its way to the engine.
            AudioModule::Crossfader(deck, double(float(level)), false);
        }
    };
    side(0, left);
    // The deck the crossfader has closed goes to the headphones, unless the
    // mixer is on screen in the manual mode.
    if (!Globals::ctab->ShowMixer() || Globals::mmoAS()) {
        // The comparisons are exact, so only the very ends count. At 0.99 both calls pass false;
        // at 1 deck 0 gets true and deck 1 false.
        mawra::ToggleHeadphonesWithValue(0, x == 1);
        mawra::ToggleHeadphonesWithValue(1, x == 0);
    }
    side(1, right);
}

// Copies the value to the same knob of the other deck, found as 1 - deck. That knob's own change
// event can lead back here and set the first knob again; the first knob's blockme is still set
// then, which ends the round. Without the flag the two knobs could go on setting each other.
void cfmixersc::linkEqualiser(const Ref<knob38RA>& knob, const Pair<knob38RA>& row, std::size_t deck, double v)
{
    if (knob->blockme || !Globals::SyncEQs())
        return;
    knob->blockme = true;
    row[1 - deck]->value(v);
    knob->blockme = false;
}

void cfmixersc::openBrakeMenu(const Ref<basicbuttonscra>& button)
{
    auto menu = platform::New<DMenu>();
    // The texts must equal those in MenuSelectionev letter for letter, since the choice comes back
    // as text and an unknown one starts no brake.
    for (const char* text : {"1 second", "2 seconds", "4 seconds", "10 seconds", "15 seconds", "30 seconds"})
        menu->AddItem(QString::fromLatin1(text), QString());
    menu->returnto(platform::Self<sc>(this));
    // The button serves as the menu's id; MenuSelectionev finds the deck by comparing it with both
    // brake buttons.
    menu->returnto_id(button);
    panelhost::Host().Canvas()->ShowMenu(menu, button);
}
