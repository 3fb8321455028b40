// The deck player panel's control events: what each of its controls asks and
// reports, turned into calls on the deck, the main window and the panel's own
// refresh; and the tempo percentage typed into the value window.
#include "ui/decks/panel/playercontainer.h"

#include "base/common/module1.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/decks/playlistfilesmenu.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/registry/panelhost.h"
#include "ui/decks/syncmenus.h"
#include "ui/decks/deckoptionsmenu.h"

#include <cmath>

using platform::Ref;
using platform::Variant;

namespace {

// Scanning speed of a held back or forward button: faster the further the
// pointer is dragged up or down from the press.
constexpr double scanRateBase = 1.5;
constexpr double scanRatePerPixel = 0.031;
// Length of the brake a right click on the play button starts.
constexpr double brakeSeconds = 1.6;

} // namespace

Variant PlayerContainer::interfacEvents(const QString& name, const Variant& value, std::int64_t kind,
                                        std::int64_t index, const Ref<sc>& control, bool isGet, bool isSet)
{
    (void)index;
    // Controls report numbers; a control that hands over an object (a menu)
    // counts as 0 here.
    const double v = value.type() == Variant::Type::Object ? 0.0 : value.DoubleValue();
    const std::int64_t d = index_for_events;
    const bool rightClick = control && control->RightClick();

    if (control && control == zoomshortcutb) {
        // The button draws before a deck or its waveform view is there:
        // unlit then, and a press changes nothing.
        const Ref<wavec> view = pla ? pla->wave.Get() : nullptr;
        if (kind == 0)
            return Variant(view && view->zoomshortcut_index == 1);
        if (kind == 2 && view)
            view->Zoomshortcutapply(1);
    } else if (control && (control == backbutton || control == forwardbutton)) {
        const std::int64_t direction = control == backbutton ? -1 : 1;
        switch (kind) {
        case 10:
            mawra::GuiPlayer(d)->SetForwardBackward(direction, 0);
            break;
        case 46:
            if (rightClick) {
                mawra::GuiPlayer(d)->PositionwCrossfadeModePOS(1, double(direction) * prefmo::backstepsecs);
                return Variant(true);
            }
            break;
        case 23:
            mawra::GuiPlayer(d)->SetForwardBackward(0, 0);
            break;
        case 47:
            mawra::GuiPlayer(d)->forbarate(scanRateBase + std::abs(v) * scanRatePerPixel);
            break;
        default:
            break;
        }
    } else if (control && control == savecuepointbutton) {
        if (kind == 10)
            mawra::GuiPlayer(d)->saveAsStartT();
    } else if (control && control == repeatonebutton) {
        if (kind == 6) {
            const Ref<ppla> player = platform::At(mawra::pla, mawra::TrueIndex(d));
            player->IsRepeatOne(!player->IsRepeatOne());
            UpdateRepeat();
            const Ref<wavedeckbottomsc> strip = platform::At(mawra::wavedeckbottom, d);
            if (strip && strip->wavedeckdisplay)
                strip->wavedeckdisplay->Draw(nullptr, false, false);
        }
    } else if (control && control == cuebutton) {
        if (kind == 10)
            mawra::GuiPlayer(d)->Cue(rightClick, 0, 0);
    } else if (control && control == playbutton) {
        if (kind == 10) {
            if (rightClick)
                mawra::GuiPlayer(d)->BrakeStart(brakeSeconds);
            else
                panelhost::Host().PlayTrack(d);
        }
    } else if (control && control == tempocontroldisplay) {
        if (isGet)
            return Variant(mawra::GuiPlayer(d)->tempoRateRange());
    } else if (control && control == temposyncbutton) {
        if (kind == 10) {
            if (rightClick) {
                playbackOptions::syncTempoMenu(control, mawra::GuiPlayer(d));
                return Variant(std::int64_t(0));
            }
            playbackOptions::SyncTempo(d);
        }
    } else if (control && (control == pitchremovebutton || control == pitchaddbutton)) {
        // A held button steps once at the press, then whenever more than its
        // gap has passed since the last step: at most once per 7 ticks down,
        // once per 6 up.
        const bool remove = control == pitchremovebutton;
        const double steps = remove ? 1.0 : -1.0;
        const std::int64_t gap = remove ? 6 : 5;
        if (kind == 10) {
            panelhost::Host().PitchAdjust(mawra::TrueIndex(d), steps);
            panelhost::Host().pitchdelaytick() = platform::Ticks();
        } else if (kind == 47 && platform::Ticks() - panelhost::Host().pitchdelaytick() > gap) {
            panelhost::Host().pitchdelaytick() = platform::Ticks();
            panelhost::Host().PitchAdjust(mawra::TrueIndex(d), steps);
        }
    } else if (control && control == temporesetbutton) {
        if (kind == 10)
            tempocontroldisplay->showtempomenu(temporesetbutton);
    } else if (control && (control == pitchdownbutton || control == pitchupbutton)) {
        if (kind == 10) {
            pla->BendDirection = control == pitchdownbutton ? 1 : 0;
        } else if (kind == 23) {
            pla->BendDirection = -1;
            pla->BendAmount(0);
        }
    } else if (control && control == jog) {
        const Ref<ppla> deck = mawra::GuiPlayer(d);
        if (isSet)
            jogtempvalue = v;
        if (kind == 43) {
            deck->LoopSearchPosition(v, -1.0);
            deck->saveAsStart(v, QString());
        } else if (kind == 44) {
            deck->saveAsStart(v, QString());
            deck->cuemode = false;
            deck->Cue(false, 0, 0);
        } else if (kind == 45) {
            if (deck->IsPlaying())
                deck->Stop();
            const double start = deck->player_state_loopwithin(-1) ? deck->searchpositionstart : deck->Position(0);
            deck->cuemode = true;
            deck->LoopSearchPosition(start, -1.0);
            return Variant(start);
        } else if (isGet) {
            return Variant(jogtempvalue);
        }
    }

    if (is(name, "title")) {
        if (kind == 32 && rightClick) {
            prefmo::viewPlaylistFilesMenu(Title, 0, 0, pla);
            return Variant(false);
        }
    } else if (is(name, "keyb")) {
        // The keys' target is an on-screen deck; the panel's deck is found
        // through the slot that shows it. Unlit while no deck is bound.
        if (kind == 0)
            return Variant(pla && mawra::DeckKeysAddressPlayer(pla->indd));
        if (kind == 2) {
            mawra::ToggleDeckKeysForPlayer(pla->indd);
            if (control)
                control->Draw(nullptr, false, false);
        }
    } else if (is(name, "rev")) {
        if (kind == 2)
            pla->reverse();
        else if (kind == 0)
            return Variant(pla && pla->PlayerState()->reverse == 1);
    } else if (is(name, "elapsed")) {
        if (kind == 8)
            toggleElapsed();
    } else if (is(name, "timeline")) {
        if (kind == 29)
            platform::At(mawra::horizontalwave, mind)->Position(v);
        else if (kind == 33)
            Changetime(v);
    } else if (is(name, "percent")) {
        if (kind == 9) {
            valuewin::instance()->Construct(platform::Self<sc>(this), percent->editdigitstext, QString());
            return Variant(true);
        }
    } else if (is(name, "options")) {
        if (kind == 2)
            deckoptions::showOptionsMenu(*pla, options->lefout() + lefout(), options->toppout() + toppout(),
                                         platform::Self<sc>(this));
    }
    return {};
}

void PlayerContainer::actionc(std::int64_t code, const Variant& key, const Variant& text, const Variant& extra)
{
    (void)key, (void)extra;
    if (code != 2)
        return;
    const double percentage = Module1::valuef_fromstr(text.StringValue());
    const double rate = pla->cont_pitch->convertpercentagetorate(percentage / 100);
    pla->pst()->tempoRateV(rate);
    pla->Rate();
    pla->cont_pitch->Draw(nullptr, false, false);
}

void PlayerContainer::asknameevent(const QString& tag, const QString& name) { (void)tag, (void)name; }
