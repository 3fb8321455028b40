// The slow pass's play-button blink: a player that holds a track and waits
// (stopped and not cued, or playing inside its loop) blinks its play
// buttons: both of each main on-screen deck (its player panel's and its wave
// strip's) and the editor player's on the main playlist panel. Each block
// runs at most once every 51 ticks; a deck's buttons change phase only more
// than 20 ticks, the editor's only more than 50 ticks, after their last
// change. Phases: 0 steady, 1 blinking unlit, 2 blinking lit.
#include "ui/main/scheduler/slowpassparts.h"

#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "platform/thread.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/library/playlistcontainer.h"
#include "ui/controls/advancedbuttonra.h"

using platform::Ref;
using slowpass::present;

namespace {

// Whether the player holds a track and waits: it blinks inside its loop
// whatever else it reports, else while it neither plays nor is cued. The
// tests stop as soon as the answer is known.
bool waits(ppla& player)
{
    if (!player.HasContent())
        return false;
    if (player.player_state_loopwithin(0))
        return true;
    return !player.IsPlaying() && !player.IsCued;
}

// A steady button or one shown lit goes to the unlit phase, an unlit one to
// the lit phase.
void toggle(advancedbuttonsc& button) { button.Blink(button.Blink() == 1 ? 2 : 1); }

// A blinking button becomes steady and is drawn again; a steady one is left
// alone.
void steady(advancedbuttonsc& button)
{
    if (button.Blink() == 0)
        return;
    button.Blink(0);
    button.Draw(nullptr, false, false);
}

} // namespace

void maw::SlowTimer_DeckPlayBlink()
{
    if (slowT - displays.lastcuetick <= 50)
        return;
    for (std::int64_t i = 0; i < 2; ++i) {
        const std::size_t slot = std::size_t(i);
        const Ref<ppla> deck = mawra::GuiPlayer(i);
        const Ref<PlayerContainer> panel = mawra::plaview[slot];
        const Ref<wavedeckbottomsc> strip = mawra::wavedeckbottom[slot];
        if (!present(*this, deck) || !present(*this, panel) || !present(*this, panel->playbutton) ||
            !present(*this, strip) || !present(*this, strip->playbuttonWD))
            return;
        advancedbuttonsc& panelButton = *panel->playbutton;
        advancedbuttonsc& stripButton = *strip->playbuttonWD;
        // A deck in cue mode never blinks.
        if (!deck->cuemode && waits(*deck)) {
            if (slowT - cuebuttontimer[slot] > 20) {
                // Deck A takes up the lit phase of deck B as B's last run
                // left it, so that the two decks settle in opposite phases.
                toggle(panelButton);
                if (i == 0 && mawra::plaview[1]->playbutton->Blink() == 2)
                    panelButton.Blink(2);
                panelButton.Draw(nullptr, false, false);
                toggle(stripButton);
                if (i == 0 && mawra::wavedeckbottom[1]->playbuttonWD->Blink() == 2)
                    stripButton.Blink(2);
                cuebuttontimer[slot] = platform::Ticks();
                stripButton.Draw(nullptr, false, false);
            }
        } else {
            steady(panelButton);
            steady(stripButton);
        }
        platform::YieldToNextThread();
    }
    displays.lastcuetick = slowT;
}

void maw::SlowTimer_EditorPlayBlink()
{
    if (slowT - displays.lasteditorcuetick <= 50)
        return;
    if (!present(*this, mawra::playlistarea) || !present(*this, mawra::playlistarea->editorplaybutton) ||
        !present(*this, mawra::editorplayer))
        return;
    advancedbuttonsc& button = *mawra::playlistarea->editorplaybutton;
    if (waits(*mawra::editorplayer)) {
        if (slowT - editorcuebuttontimer > 50) {
            toggle(button);
            editorcuebuttontimer = platform::Ticks();
            button.Draw(nullptr, false, false);
        }
    } else {
        steady(button);
    }
    displays.lasteditorcuetick = slowT;
}
