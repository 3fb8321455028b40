// A deck's play position, its play state, the resets of its engine players,
// reverse play, the forward/backward search, the brake and the pitch bend.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/transitions/mixsettings.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>

// Reads the position and play state from the player that phana() returns, while commands go to the
// deck's players through eachPlayer. Engine frames become seconds by dividing by samplerate. Seeks
// end in the four-argument Position, which limits the target, sends it with its fade and then
// settles IsCued and the cue events. Reverse play and search share SetReverse, where a running
// search outranks the stored direction. Without a player the position is 0 and the deck counts as
// paused.
double ppla::player_state_positiondisplay(std::int64_t)
{
    BC* const player = phana();
    if (player == nullptr)
        return 0;
    // A paused deck cueing a loop shows the loop's end.
    if (loopcuemode == 1 && IsPaused() && loopactive_or_waiting()) {
        const platform::Ref<bookmarkpl> memory = TheItem->loopMemGet();
        return memory->p + memory->l;
    }
    return double(VORTA(player_state_positiondisplay)(player)) / samplerate;
}

// With the elapsed display locked in mix mode 1 the position stops at Duration(), even if the
// engine reports a later one.
double ppla::Position(std::int64_t kind)
{
    const double position = player_state_positiondisplay(kind);
    if (Globals::MixMode() == 1 && prefmo::elapsedDisplayLock == 1)
        return std::min(Duration(), position);
    return position;
}

void ppla::Position(bool stop, bool, std::int64_t kind, double value)
{
    if (!inspconv)
        return;
    // A faded stop where the deck stands (kind 2) is no seek: the auto-pause
    // cycle keeps its passage.
    if (kind != 2)
        reset1 = 0;
    // For a 200 s track a request for 200 becomes 199.998, and 196 when the hand-over limit below
    // applies. That limit does not go under 0, so a 3 s track is sent to its start.
    double d = std::min(value, Duration() - 0.002);
    // The playing main deck of an automatic mix keeps 4 s for its hand-over.
    if (Globals::mmoAS() && indd == Globals::NowPlaying && DeckAB())
        d = std::min(d, std::max(0.0, Duration() - 4));
    LastSetPosition = d;
    player_controls(!stop, d, 0, FadeOfKind(kind));
    if (cuemode) {
        pplaEvents::raise(events.Cued);
        return;
    }
    // Compares the requested value, not the limited d, and exactly: a stop even slightly off the
    // start time leaves the deck uncued. The flag matters later, as UpdateIsPlaying keeps silent
    // about a stop while IsCued is set.
    if (stop && TheItem && value == TheItem->StartTime(0, false)) {
        IsCued = true;
        pplaEvents::raise(events.Cued);
    } else {
        IsCued = false;
        pplaEvents::raise(events.Uncued);
    }
}

void ppla::PositionwCrossfadeMode(std::int64_t kind, double value)
{
    if (!hasNegativeTime())
        value = std::max(0.0, value);
    // Passing the paused state as the stop argument keeps the deck as it was: a paused deck moves
    // without starting, a playing one plays on.
    Position(IsPaused(), false, kind, value);
}

void ppla::PositionwCrossfadeModePOS(std::int64_t kind, double offset)
{
    // A move back stops at the start unless the deck allows negative time.
    double value = Position(0) + offset;
    if (!hasNegativeTime())
        value = std::max(0.0, value);
    Position(IsPaused(), false, kind, value);
}

bool ppla::player_state_playing(std::int64_t kind)
{
    BC* const player = phana();
    return player != nullptr && VORTA(player_state_playing)(player, int(kind));
}

bool ppla::player_state_playinga()
{
    BC* const player = phana();
    return player != nullptr && VORTA(player_state_playinga)(player);
}

bool ppla::player_state_playingf()
{
    BC* const player = phana();
    return player != nullptr && VORTA(player_state_playingf)(player);
}

bool ppla::IsPlaying() { return player_state_playing(0); }

// The plain negation of IsPlaying, so a deck without a player is paused too.
bool ppla::IsPaused(bool) { return !player_state_playing(0); }

bool ppla::IsPlayingNoLoopsearch() { return player_state_playing(4); }

void ppla::resetPlay()
{
    eachPlayer([&](BC* player) { VORTA(BC_resetPlay)(player); });
    Cue(false, 0, 0);
}

void ppla::resetPlayZero()
{
    eachPlayer([&](BC* player) { VORTA(BC_resetPlayZero)(player); });
    Cue(false, 0, 0);
}

// Flips between 0 and 1, so the stored value has to be one of these. The state changes before
// SetReverse, which reads it.
void ppla::reverse()
{
    const platform::Ref<pplastate> state = PlayerState();
    state->reverse = 1 - state->reverse;
    SetReverse();
    state->Clstreaminfo_update();
    if (clp)
        deckView().waveRefresh(*this);
}

// A search direction other than 0 decides alone. The stored reverse state is left untouched, so
// direction 0 brings the deck's own direction back.
void ppla::SetReverse()
{
    bool backwards = pst()->reverse != 0;
    if (forwardbackwarddirection < 0)
        backwards = true;
    else if (forwardbackwarddirection > 0)
        backwards = false;
    eachPlayer([&](BC* player) { VORTA(SetReverse)(player, backwards); });
}

void ppla::SetForwardBackward(std::int64_t direction, std::int64_t speedKind)
{
    if (phan(0) == nullptr)
        return;
    // A paused deck has to run to be searched, so it is started here and its former state
    // remembered; direction 0 then pauses it again. A deck that was playing just plays on.
    if (direction != 0) {
        ForwardBackwardWasPaused = IsPaused();
        if (ForwardBackwardWasPaused)
            PausedInternal(false);
    } else if (ForwardBackwardWasPaused) {
        PausedInternal(true);
    }
    forbaratev = speedKind == 1 ? 2 : speedKind == 3 ? 3 : 1.2;
    // Must be set before SetReverse, which takes the search direction from this field.
    forwardbackwarddirection = direction;
    SetReverse();
    Rate();
}

// The length is in seconds; toFrames limits it to the int range and turns NaN into 0 frames.
void ppla::BrakeStart(double length)
{
    const int frames = toFrames(length);
    eachPlayer([&](BC* player) { VORTA(player_brake)(player, frames); });
}

void ppla::BendAmount(double value)
{
    BendAmountValue = value;
    Rate();
}
