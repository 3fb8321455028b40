// The deck's start time, cueing and the automatic start point.
#include "model/decks/ppla.h"

#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "model/transitions/ttransi.h"
#include "model/bridge/mainwindowrequests.h"

using platform::Ref;

// Tries the loop memory first, then the entry's own start, or the split points when cueModeEvent
// answers 1.
double ppla::StartTime(std::int64_t mode)
{
    // A loop memory that plays, or that waits to be cued, starts the track.
    if (LoopInstance && TheItem) {
        const Ref<bookmarkpl> memory = loopMemoryAtCursor();
        if (memory) {
            // With both loop points set, a memory at p = 32 with l = 0 counts only if pindl is
            // above 0. An active loop returns p whatever the mode.
            const bool cueable = mode == 4 && LoopInstance->loopin != 0 && LoopInstance->loopout != 0 &&
                                 memory->p != 0 && (memory->l != 0 || TheItem->pindl > 0);
            if (cueable || state_loopactive())
                return memory->p;
        }
    }
    if (!TheItem)
        return 0;
    const std::int64_t cueMode = events.cueModeEvent ? events.cueModeEvent() : 0;
    if (cueMode != 1)
        return TheItem->StartTime(mode == 4 ? 0 : mode, connector == QLatin1String("main"));
    // The editor's split-point cue mode.
    plit& entry = *TheItem;
    if (entry.spIndex == 0 || entry.spPreCount() == 0)
        return entry.StartTime(0, false);
    // spIndex counts from 1, so 3 reads spPre[2]. A negative index is corrected in the entry
    // itself, not just for this call.
    if (entry.spIndex < 1)
        entry.spIndex = 1;
    // A split index beyond the list falls back to the entry's own start.
    if (entry.spIndex > entry.spPreCount())
        return entry.StartTime(0, false);
    return entry.spPre[entry.spIndex - 1];
}

void ppla::Cue(double position, bool play, std::int64_t mode)
{
    if (!BypassLock && tLocked()) {
        pplaEvents::raise(events.ShowLockedMessage);
        return;
    }
    // Decided before the deck moves: the loop is applied again at the end only if the cursor has
    // changed since it was last set.
    const bool reapply = loopactive_or_waiting() && TheItem->pindl != TheItem->rare().pindl_lastset;
    BC_Setfval(2, float(StartTime(4)));
    // With -1 the engine gets no play command, yet the state changes and events below still
    // happen.
    if (position != -1) {
        if (!IsPlaying() && play)
            oldDSPStuff();
        player_controls(play, position, 0, play ? 0.05 : 0);
    }
    if (play) {
        StartedPlaying();
    } else {
        StoppedPlaying();
        pplaEvents::raise(events.PlayerPaused);
        // Set before Cued is raised, so its handlers already find the deck cued.
        IsCued = true;
        pplaEvents::raise(events.Cued);
    }
    if (connector == QLatin1String("main") && mode == 0 && !amo::IsCloseToTransition(nullptr))
        mainwindow::requests().UpdTransPlay(0);
    if (reapply)
        looppGo(nullptr, !play, 1);
}

void ppla::Cue(bool play, std::int64_t mode, std::int64_t)
{
    if (!TheItem)
        return;
    Cue(StartTime(4), play, mode);
    CompLayerCueLen();
}

void ppla::CueNoUser(double position, bool play)
{
    nolock = true;
    Cue(position, play, 0);
    nolock = false;
}

// A playing deck is left alone, so a start point that arrives late cannot make it jump.
void ppla::StartPointAcquired()
{
    if (!IsPlaying())
        Cue(StartTime(0), false, 0);
}

// Without force, a nonzero automatic start is kept and the method returns before clear can take
// effect.
void ppla::CheckAutoCue(bool force, bool clear)
{
    if (!TheItem || !inspconv || clp)
        return;
    if (TheItem->Autostarttime() != 0 && !force)
        return;
    if (clear) {
        // The detected start becomes the one in use.
        QList<double>& own = TheItem->oso->starttime;
        if (own.isEmpty())
            own.append(-1);
        else
            own[0] = -1;
        TheItem->pstarttime = -1;
    }
    TheItem->AutoStartTime(0, inspconv->getstart(TheItem->startThreshold, false));
    // Only a deck still standing cued moves to the new start; one paused elsewhere keeps its
    // position.
    if (IsPaused(false) && IsCued)
        Cue(StartTime(0), false, 0);
}

double ppla::cuepoint(std::int64_t index) { return TheItem ? TheItem->CuePoint(index) : 0; }

bool ppla::hasNegativeTime()
{
    return hasnegativetimeb || Globals::Prefs->Int(QStringLiteral("wave scroll zero"), 0) == 1;
}

double ppla::get_transitionstart() { return TheItem && TheItem->transiv ? TheItem->transiv->adjust : 0; }
