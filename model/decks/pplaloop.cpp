// The deck's active loop: setting the in point, closing and releasing the
// loop, and reading the engine's loop back. The loop lives in the engine
// player (frames), in LoopInstance (seconds) and in the entry's current loop
// memory; these operations keep the three in step.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/softlib.h"

#include "vorta.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

void ppla::LoopIn(double x)
{
    if (!LoopInstance || isTransitionPreview || !TheItem)
        return;
    pplaloop& loop = *LoopInstance;
    // 0 stays free to mean "no in point".
    loop.loopin = std::max(0.001, Position(0));
    TheItem->loopMemSet(LoopInstance);
    // Length 0: the engine takes the start but plays no loop yet.
    if (BC* player = phana())
        VORTA(player_loopin)(player, toFrames(loop.loopin), 0, 0.0f, float(loop.Cro()));
    if (x != 0) {
        UpdateLoop();
        LoopOut(x);
        pst()->Clstreaminfo_update();
    }
}

void ppla::LoopOut(double x)
{
    if (!LoopInstance)
        return;
    pplaloop& loop = *LoopInstance;
    // An in point the engine did not take does not count.
    UpdateLoop();
    if (x != -1 && loop.loopin == 0)
        return;
    if (state_loopactive()) {
        const bool wasCued = IsCued;
        eachPlayer([](BC* player) { VORTA(player_loopout)(player); });
        loop.loopin = 0;
        loop.loopout = 0;
        deckView().loopsChanged(*this);
        Settingsp->loopredrawwave = 1;
        const Ref<pplastate> state = pst();
        state->loopActive = false;
        state->Clstreaminfo_update();
        if (wasCued)
            Cue(false, 0, 0);
        loopUpdateB();
        return;
    }
    if (!TheItem)
        return;
    const double position = Position(0);
    double length = std::max(0.0, position - loop.loopin);
    if (x == -1) {
        const double start = TheItem->StartTime(0, false);
        length = position - start;
        // Before the start point there is no loop to close.
        if (length < 0)
            return;
        loop.loopin = std::max(0.001, start);
    } else if (x != 0) {
        length = x;
    }
    if (length == 0)
        return;
    // An out point set by hand snaps to whole units of the beat.
    const double bpm = DeckBPM();
    const std::int64_t sync = Settingsp->loopsync;
    if (x == 0 && sync >= 0 && sync <= 2 && bpm != 0) {
        const double beat = 60 / bpm;
        const double unit = sync == 0 ? 2 * beat : sync == 1 ? beat : 0.5 * beat;
        length = std::max(1.0, std::round(length / unit)) * unit;
    }
    const Ref<pplastate> state = pst();
    state->loopActive = true;
    TheItem->rareMade().pindl_lastset = TheItem->pindl;
    loop.loopout = length;
    // At least one frame.
    const float lengthFrames = float(int(std::max(1.0, loop.loopout * samplerate)));
    TheItem->loopMemSet(LoopInstance);
    eachPlayer([&](BC* player) {
        VORTA(player_loopin)(player, toFrames(loop.loopin), 0, lengthFrames, float(loop.Cro()));
    });
    deckView().loopsChanged(*this);
    state->Clstreaminfo_update();
    deckView().loopsSpread(platform::Self(this), 0);
    Settingsp->loopredrawwave = 1;
    loopUpdateB();
    updateLoopList();
}

void ppla::UpdateLoop()
{
    BC* player = phana();
    if (!player || !LoopInstance)
        return;
    LoopInstance->loopout = VORTA(GetLoopLength)(player) / samplerate;
    LoopInstance->loopin = VORTA(GetLoopStart)(player) / samplerate;
}

double ppla::GetLoopStart() { return phan(0) ? VORTA(GetLoopStart)(phana()) / samplerate : 0; }

double ppla::GetLoopLength() { return phan(0) ? VORTA(GetLoopLength)(phana()) / samplerate : 0; }

bool ppla::state_loopactive()
{
    BC* player = phana();
    return player && VORTA(player_state_loopactive)(player);
}

bool ppla::player_state_loopwithin(std::int64_t which)
{
    BC* player = phana();
    return player && VORTA(player_state_loopwithin)(player, int(which));
}

Ref<bookmarkpl> ppla::loopMemoryAtCursor() const
{
    if (!TheItem)
        return nullptr;
    const QList<Ref<bookmarkpl>>& memories = TheItem->oso->loopp;
    const std::int64_t index = TheItem->pindl;
    if (index < 0 || index >= memories.size())
        return nullptr;
    return memories[index];
}

bool ppla::loopactive_or_waiting()
{
    const Ref<bookmarkpl> memory = loopMemoryAtCursor();
    if (!memory)
        return false;
    if (state_loopactive())
        return true;
    if (!LoopInstance || LoopInstance->loopin == 0 || LoopInstance->loopout == 0)
        return false;
    if (memory->p == 0)
        return false;
    return memory->l != 0 || TheItem->pindl > 0;
}

bool ppla::loopingnotset()
{
    if (!TheItem || !LoopInstance)
        return false;
    const Ref<bookmarkpl> memory = TheItem->loopMemGet();
    return std::abs(LoopInstance->loopin - memory->p) > 0.01 || std::abs(LoopInstance->loopout - memory->l) > 0.01;
}

void ppla::LoopStart(double x)
{
    loopstartvalue = x;
    if (TheItem)
        TheItem->LoopStart(x);
}

void ppla::LoopLength(double x)
{
    looplengthvalue = x;
    if (TheItem)
        TheItem->LoopLength(x);
}
