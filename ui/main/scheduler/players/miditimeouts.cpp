// The slow pass's MIDI time-outs: the dispatcher forgets a remembered jog
// position after 60 ticks, and a deck scrubbed by a "scroll jog" control
// leaves its search loop once the controller set-up's resume time (one for
// a playing, one for a paused deck; 0 never) has passed since the last
// scroll input. The deck keeps its play state and the position it reached.
// The scroll check runs at most once per more than 10 ticks.
#include "ui/main/scheduler/slowpassparts.h"

#include "input/midi/midimod.h"
#include "input/zembriomidi.h"
#include "model/decks/ppla.h"

using platform::Ref;
using slowpass::present;

void maw::SlowTimer_MidiTimeouts()
{
    if (present(*this, MidiInput) && slowT - MidiInput->positionstoreticks > 60)
        MidiInput->SetPositionStore(-1.0);
    if (slowT - slowpass.miditickst <= 10)
        return;
    for (std::size_t k = 0; k <= 13; ++k) {
        const Ref<ppla> deck = midiMod::deckByInd(std::int64_t(k));
        if (!deck)
            continue;
        const double seconds = deck->IsPlayingNoLoopsearch() ? midiMod::resumeaftersecs
                                                              : midiMod::resumeaftersecspaused;
        if (seconds == 0 || !deck->player_state_loopwithin(-1))
            continue;
        const std::int64_t scrolled = midiMod::ScrollWaveformExitTicks[k];
        if (scrolled == 0 || double(slowT - scrolled) <= 60 * seconds)
            continue;
        midiMod::ScrollWaveformExitTicks[k] = 0;
        deck->player_controls(std::int64_t(-1), deck->Position(0), 0.0, 0.0);
    }
    slowpass.miditickst = slowT;
}
