// The waveform view's binding to its deck, the position it shows, its short
// messages, its reset and the test that decides whether it must be redrawn.
#include "ui/decks/wave/wavec.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "model/lists/views/browserkeys.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/doevents.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/decks/wavecpic.h"

#include <cmath>

using platform::Ref;

void wavec::Constructor()
{
    sc::Constructor();
    helpWheret = QStringLiteral("Waveform");
    // ClearWave uses this object without a null test, so it has to exist from construction on.
    wavePoctureall = platform::New<wavecmultiple>();
    wavePoctureall->wave = platform::Self(this);
    pZoomv[0] = prefmo::deckzoom_dualpreference[0];
    pZoomv[1] = prefmo::deckzoom_dualpreference[1];
}

void wavec::redrawNow()
{
    Draw(nullptr, false, false);
}

// Links deck and view in both directions and points the existing band pictures at the new deck.
// Pictures built later take the deck from pla in CreateWavePocture. A null deck leaves the old
// link in place.
void wavec::plass(const Ref<ppla>& deck)
{
    if (!deck)
        return;
    pla = deck;
    deck->wave = platform::Self(this);
    // Background tasks may run between the steps and change the layout, so
    // the end is asked again each time.
    for (std::int64_t i = thiswavestart(); i <= thiswaveend(); ++i) {
        if (i >= 0 && i < 4 && WavePocture[std::size_t(i)])
            WavePocture[std::size_t(i)]->pla = deck;
        platform::DoEvents();
    }
}

Ref<pconv> wavec::Conv()
{
    return pla ? pla->inspconv : nullptr;
}

void wavec::Position(double v)
{
    // During a drag positionval belongs to DragAction; a value from outside would pull the wave
    // away from the pointer.
    if (isDown)
        return;
    const Ref<plit> entry = pla ? pla->TheItem : nullptr;
    if (entry && entry->Song() && entry->Song()->rare().clRecFlag != -1) {
        // A composition recording moves the shown position at most once in
        // more than two seconds.
        const std::int64_t now = platform::Ticks();
        if (now - clpticks1 <= 120)
            return;
        clpticks1 = now;
    }
    positionval = v;
    redrawNow();
}

void wavec::MessagesSet(std::int64_t mode)
{
    messagemode = mode;
    // Despite its name this holds the time the message ends. Set at tick 1000 it is 1060, and
    // MessagesUpdate clears the message at the first check from tick 1061 on.
    messagestart = platform::Ticks() + 60;
    redrawNow();
}

void wavec::MessagesUpdate()
{
    if (messagemode != 0 && platform::Ticks() - messagestart > 0) {
        messagemode = 0;
        redrawNow();
    }
}

void wavec::DrawUpdate()
{
    setchangedv = true;
    redrawNow();
}

void wavec::timer()
{
    // Polling lets the fade-out display follow the Shift key while the mouse rests and sends no
    // events.
    if (clp)
        Clp_waveparam_test(1, true);
}

bool wavec::Event_ContentChanged()
{
    MessagesUpdate();
    return Changed();
}

// Compares the present state with the values remembered from before and stops at the first
// difference. Of those tests only setchangedv and the tempo are settled here; the other
// differences keep answering true until their remembered values are updated elsewhere.
bool wavec::Changed()
{
    if (messagemode != lastmessagemode)
        return true;
    if (!pla)
        return false;
    const bool content = pla->HasContent();
    if (content != lasthascontent)
        return true;
    if (pla->TheItem != lastplaitem)
        return true;
    if (setchangedv) {
        // Works once: the request is used up by the call that reports it.
        setchangedv = false;
        return true;
    }
    if (clp_waveparam_showfadeout != last_clp_waveparam_showfadeout || posasLine != lposasline)
        return true;
    if (!content)
        return false;
    const Ref<wavecpic> main = wavePocturemain();
    if (!main)
        return false;
    // The time wsp1 pixels before the shown position. With 120 pixels at 0.01 seconds each, it
    // lies 1.2 seconds earlier.
    const double left = positionval - main->uc_pixeltosec(double(prefmo::wsp1));
    if (Changed_locators())
        return true;
    if (prefmo::tempowaveformvisible(Globals::widerwaves) && pla->OutputTempo() != last_outputtempo) {
        last_outputtempo = pla->OutputTempo();
        // The tempo is a factor in zoominternalscaling, so the unchanged zoom value must be
        // applied to the pictures again. The tempo is stored first, so the same change is not
        // found twice.
        Zoom(0, false, pzoom());
        return true;
    }
    if (pla->Settingsp && pla->Settingsp->loopredrawwave == 1)
        return true;
    if (const Ref<pconv> conv = Conv()) {
        const double written = conv->dispbuf_curwrite(main->dispbuf_idx);
        if (main->NeedsDraw(left, written))
            return true;
    }
    if (Entirev() == 1) {
        const double duration = pla->Duration();
        // A deck without a length puts the mark at the start: only a moved
        // position counts.
        const std::int64_t x =
            duration > 0 ? std::int64_t(std::trunc(pla->Position(0) / duration * double(wid - 4))) : 0;
        // In the whole wave only a move by a full pixel counts: 50 of 200 seconds at wid 404 is
        // column 100. updateWhole sets lastaposi to -1 to force a difference.
        return x != lastaposi;
    }
    const double column = main->uc_sectopixel() * (left - main->position);
    // A shift of up to one column is tolerated. At 100 pixels per second, a left edge 0.03 seconds
    // past the picture's position is column 3, which counts as changed against 1 but not against
    // 2.
    return std::abs(column - lastapos) > 1;
}

// l1 and l2 serve in turn for the loop and for the silence marks, so the loop must be compared
// before the marks overwrite them.
bool wavec::Changed_locators()
{
    LoopStartLenGet();
    if (l1 != looplastl1 || l2 != looplastl2)
        return true;
    const Ref<pplastate> state = pla ? pla->pst() : nullptr;
    if (state) {
        l1 = state->silentab[0];
        l2 = state->silentab[1];
    }
    return l1 != silentlastl1 || l2 != silentlastl2;
}

// An entirec of -1 leaves the choice to the deck's wholewave; any other value fixes it for this
// view.
std::int64_t wavec::Entirev()
{
    if (entirec != -1)
        return entirec;
    return pla ? pla->wholewave : 0;
}

bool wavec::wascuedb()
{
    if (clp && clp->clextp && clp->clextp->wavepoints_modev == 1)
        return false;
    return wascued;
}

// Fills l1 and l2 for the caller and leaves them as they were when there is no loop to read. With
// loopviewb at 1 only the item's loop memory counts, even if the deck has a running LoopInstance.
void wavec::LoopStartLenGet()
{
    if (!pla)
        return;
    if (pla->Settingsp && pla->Settingsp->loopviewb() == 1) {
        if (!pla->TheItem)
            return;
        if (const Ref<bookmarkpl> memory = pla->TheItem->loopMemGet()) {
            l1 = memory->p;
            l2 = memory->l;
        }
        return;
    }
    if (pla->LoopInstance) {
        l1 = pla->LoopInstance->loopin;
        l2 = pla->LoopInstance->loopout;
    }
}

Ref<PointArr> wavec::CureffParm(std::int64_t)
{
    return nullptr;
}

void wavec::ClearWave(bool noRedraw)
{
    // Slot 0 belongs to the single wave and slot 1 to the band layout; with both empty there is no
    // picture to clear.
    if (!WavePocture[0] && !WavePocture[1])
        return;
    isDown = false;
    StartPosition = 0;
    positionval = 0;
    const Ref<wavecpic> main = wavePocturemain();
    // A picture zoom of -1 stands for the whole wave. If that disagrees with Entirev, clearing is
    // not enough and updateWhole has to bring the pictures in line.
    const bool whole = main && main->nzoom() == -1;
    const std::int64_t entire = Entirev();
    if (main && ((whole && entire == 0) || (!whole && entire == 1)))
        updateWhole();
    else
        wavePoctureall->Clearb(true);
    lastposition = 400;
    if (!noRedraw)
        redrawNow();
}

void wavec::Event_Open()
{
    if (!app().launcheddone)
        return;
    for (std::size_t i = 0; i < 4; ++i) {
        // Emptying each slot before the rebuild drops pictures outside the current layout, while
        // those within it are made anew.
        WavePocture[i] = nullptr;
        CreateWavePocture();
        platform::DoEvents();
    }
}

void wavec::Event_skinChangedUpdatee()
{
    // Called directly because CheckCreateWavePocture looks only at size and layout and would keep
    // textures tiled from the old picture.
    CreateWavePocture();
}

bool wavec::Event_scalablecontrol()
{
    return true;
}
