/*
 * Builds a deck's strip of transport controls, lays them out and turns their events into deck
 * actions. Construct fills the member refs that adderse later places, so the controls must exist
 * before layout. Events from the controls meet in interfacEventse, which finds the sender by
 * comparing pointers with those same members and then picks the action by event code. Drops take a
 * path of their own through DropObject to the main window.
 */
#include "ui/decks/wavedeckbottomsc.h"

#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/decks/syncmenus.h"

#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

Ref<basicbuttonscra> bottomButton(const char* name, const char* icon)
{
    auto b = New<basicbuttonscra>();
    b->s_name = QString::fromLatin1(name);
    b->wid = 31;
    b->hei = 22;
    b->PicR(ProGrophics::dpejectbutton);
    b->picmask = imageModul::giffe(QStringLiteral("dejectbuttonmask"));
    // Without an icon name the button keeps no icon from here; the tempo menu button relies on
    // this and shows a text label instead.
    if (icon)
        b->icon = imageModul::giff(QString::fromLatin1(icon));
    return b;
}

Ref<advancedbuttonra> largeButton(const char* name, const char* icon, std::int64_t iconLeft, double hue,
                                  std::int64_t ledLeft)
{
    auto b = New<advancedbuttonra>();
    b->s_name = QString::fromLatin1(name);
    b->wid = 66;
    b->hei = 35;
    b->ledinbutton = true;
    b->specialmaskx = 2;
    b->specialmasky = 3;
    b->specialmaskw = 2;
    b->specialmaskh = 2;
    b->specialcolor = platform::Color{255, 0, 0};
    b->PicR(ProGrophics::DPGrooveBoxPlayButton);
    b->picmask = imageModul::giffe(QStringLiteral("dgrooveboxplaybuttonmask"));
    b->icon = imageModul::giff(QString::fromLatin1(icon));
    // The callers choose the icon, its left edge, the LED hue and the LED's left edge; the
    // remaining look is shared by the cue and play buttons.
    b->iconleft = iconLeft;
    b->icontop = 11;
    b->ledhue = hue;
    b->ledleft = ledLeft;
    b->ledtop = 12;
    return b;
}

// The tag of drops on the strip of that on-screen deck.
QString backTag(std::int64_t slot) { return QStringLiteral("wavback") + QString::number(slot); }

} // namespace

void wavedeckbottomsc::Construct()
{
    wid = 512;
    hei = 36;
    s_AcceptDragAndDrop = true;
    AcceptRepeatMouseDrag = true;

    wavedeckdisplay = New<wavedeckdisplaysc>();
    // index_for_events must be set before Construct runs: it is copied into the display here and
    // picks the waveform below. A later change to the strip's index would not reach either of
    // them.
    wavedeckdisplay->index_for_events = index_for_events;
    wavedeckdisplay->wid = 512;
    wavedeckdisplay->hei = 25;
    wavedeckdisplay->s_AcceptDragAndDrop = true;

    NWTwavefzoom = New<fzoomsub>();
    NWTwavefzoom->wid = 69;
    NWTwavefzoom->hei = 21;

    temporesetbuttonWD = bottomButton("temporesetbuttonWD", nullptr);
    temporesetbuttonWD->label = QStringLiteral("...");
    temposyncbuttonWD = bottomButton("temposyncbuttonWD", "crbeathmatchicon");
    pitchremovebuttonWD = bottomButton("pitchremovebuttonWD", "dpitchaddmask");
    pitchremovebuttonWD->AcceptRepeatMouseDrag = true;
    pitchaddbuttonWD = bottomButton("pitchaddbuttonWD", "dpitchremovemask");
    pitchaddbuttonWD->AcceptRepeatMouseDrag = true;
    backbuttonWD = bottomButton("backbuttonWD", "dbackwardmask");
    forwardbuttonWD = bottomButton("forwardbuttonWD", "dforwardmask");
    repeatonebuttonWD = bottomButton("repeatonebuttonWD", "drepeatonemask");
    saveCuePointButtonWD = bottomButton("saveCuePointButtonWD", "dsavecuepointicon");

    cuebuttonwd = largeButton("cuebuttonWD", "dminicueicon", 29, 0, 17);
    playbuttonWD = largeButton("playbuttonWD", "dminiplayicon", 33, 0.34, 19);

    // The strip takes the fixed entry 1, replacing any link already there. The link is weak, so
    // the waveform doesn't keep the strip alive; without a waveform in that slot the registration
    // is skipped.
    if (const Ref<wavec> wave = platform::At(mawra::horizontalwave, index_for_events))
        wave->zoomcont[1] = NWTwavefzoom;
    scContainer::Construct();
}

void wavedeckbottomsc::adderse()
{
    // The rows are added in table order. The x values -4 and -2 recur from button to button, so
    // they can't be distinct absolute positions; keep the order when changing a row.
    const std::pair<Ref<sc>, std::pair<int, int>> placed[] = {
        {NWTwavefzoom, {4, 8}},         {keybsel, {79, 8}},
        {temporesetbuttonWD, {-4, 8}},  {temposyncbuttonWD, {-2, 8}},
        {pitchremovebuttonWD, {-4, 8}}, {pitchaddbuttonWD, {-2, 8}},
        {backbuttonWD, {-4, 8}},        {forwardbuttonWD, {-2, 8}},
        {repeatonebuttonWD, {-4, 8}},   {saveCuePointButtonWD, {-2, 8}},
        {cuebuttonwd, {-4, 0}},         {playbuttonWD, {-2, 0}},
    };
    for (const auto& [control, at] : placed)
        adder(0, control, at.first, at.second, false);
}

Variant wavedeckbottomsc::interfacEventse(const QString&, const Variant& value, std::int64_t code, std::int64_t,
                                          const Ref<sc>& control, bool, bool)
{
    // Only the pointer identifies the sender; the name argument is ignored. An event without a
    // control ends with an empty result.
    const sc* from = control.get();
    if (!from)
        return {};
    // U is the on-screen index. Calls such as PitchAdjust and deckPlayer take TrueIndex(U)
    // instead, while GuiPlayer and PlayTrack take U itself, so the two must not be swapped.
    const std::int64_t U = index_for_events;
    // Looks the player up at the moment of use, so no player reference is held between events.
    const auto deck = [U] { return mawra::GuiPlayer(U); };

    if (from == temporesetbuttonWD.get()) {
        if (code == 10)
            platform::At(mawra::plaview, U)->tempocontroldisplay->showtempomenu(platform::Self<sc>(this));
    } else if (from == temposyncbuttonWD.get()) {
        if (code == 10) {
            // A right click opens the sync menu and returns 0; a left click syncs at once and
            // falls through to the empty result at the end.
            if (control->RightClick()) {
                playbackOptions::syncTempoMenu(control, deck());
                return Variant(std::int64_t(0));
            }
            playbackOptions::SyncTempo(U);
        }
    } else if (from == pitchremovebuttonWD.get() || from == pitchaddbuttonWD.get()) {
        // One step on the press, then while held one per repeat that finds
        // the shared stamp old enough: more than 6 ticks up, 5 down.
        const bool up = from == pitchremovebuttonWD.get();
        const double step = up ? 1.0 : -1.0;
        if (code == 10) {
            panelhost::Host().PitchAdjust(mawra::TrueIndex(U), step);
            // Stamping the press makes the first repeat wait too. With a stamp of 100, the step up
            // repeats from tick 107 and the step down from 106.
            panelhost::Host().pitchdelaytick() = platform::Ticks();
        } else if (code == 47 && platform::Ticks() - panelhost::Host().pitchdelaytick() > (up ? 6 : 5)) {
            // The stamp is renewed before the step, so time spent in PitchAdjust counts towards
            // the next wait.
            panelhost::Host().pitchdelaytick() = platform::Ticks();
            panelhost::Host().PitchAdjust(mawra::TrueIndex(U), step);
        }
    } else if (from == backbuttonWD.get() || from == forwardbuttonWD.get()) {
        const std::int64_t direction = from == backbuttonWD.get() ? -1 : 1;
        // A right click jumps by the preset step: with backstepsecs at 10, back moves by -10 and
        // forward by 10. It returns true, whereas a left click returns an empty value and changes
        // nothing.
        if (code == 46) {
            if (!control->RightClick())
                return {};
            deck()->PositionwCrossfadeModePOS(1, double(direction) * prefmo::backstepsecs);
            return Variant(true);
        }
        // Code 10 starts the search, 47 sets its rate and 23 ends it with direction 0. The rate
        // ignores the sign of the value: both 50 and -50 give 1.5 + 1.55 = 3.05, and 0 gives the
        // minimum of 1.5.
        if (code == 10)
            deck()->SetForwardBackward(direction, 0);
        else if (code == 47)
            deck()->forbarate(1.5 + 0.031 * std::abs(value.DoubleValue()));
        else if (code == 23)
            deck()->SetForwardBackward(0, 0);
    } else if (from == repeatonebuttonWD.get()) {
        if (code == 6) {
            const Ref<ppla> player = mawra::deckPlayer(mawra::TrueIndex(U));
            // The flag is flipped before the display and the player view are refreshed, so both
            // show the new state.
            player->IsRepeatOne(!player->IsRepeatOne());
            platform::At(mawra::wavedeckbottom, U)->wavedeckdisplay->Draw(nullptr, false, false);
            platform::At(mawra::plaview, U)->UpdateRepeat();
        }
    } else if (from == saveCuePointButtonWD.get()) {
        if (code == 10)
            deck()->saveAsStartT();
    } else if (from == cuebuttonwd.get()) {
        if (code == 10)
            deck()->Cue(control->RightClick(), 0, 0);
    } else if (from == playbuttonWD.get()) {
        if (code == 10) {
            // A right click brakes the deck with 1.6; any other press hands the on-screen index to
            // the main window's PlayTrack.
            if (control->RightClick())
                deck()->BrakeStart(1.6);
            else
                panelhost::Host().PlayTrack(U);
        }
    }
    return {};
}

void wavedeckbottomsc::DropObject(const Ref<InternalDragItem>& item)
{
    // Without a main window the drop is ignored. For slot 0 the tag is "wavback0".
    if (panelhost::Host().HasMainWindow())
        panelhost::Host().LoadToDeckFromDrag(index_for_events, item, backTag(index_for_events));
}
