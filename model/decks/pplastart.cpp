// Making a position of the loaded track its new start point, and how far
// playback has moved past the start point.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/lists/songlistsview.h"
#include "model/songs/song.h"
#include "model/transitions/ttransiresetlist.h"

using platform::Ref;

namespace {

// The main playlist's transitions are computed anew this long after a save
// (two seconds), so that a run of saves computes them once.
constexpr std::int64_t kRecomputeDelay = 120;

} // namespace

void ppla::saveAsStart(double position, const QString& options)
{
    if (loopcuemode == 1 && IsPaused(false) && loopactive_or_waiting())
        return;
    if (position == -1)
        position = Position(0);
    if (pst() && pst()->silentab[0] != -1)
        deckView().silenceShown(*this);
    if (options != QStringLiteral("nolink2") && TheItem)
        position -= TheItem->linkAdjustSecs();
    if (!hasNegativeTime() && options != QStringLiteral("alwneg") && position < 0)
        position = 0;
    if (TheItem) {
        const std::int64_t mode = events.cueModeEvent ? events.cueModeEvent() : 0;
        if (mode == 1) {
            // Split-point mode: the split point being edited moves.
            if (TheItem->spIndex == 0 || TheItem->spPre.isEmpty())
                TheItem->SetStartTime(0, 0, position);
            else if (TheItem->spIndex - 1 < TheItem->spPre.size())
                TheItem->spPre[qsizetype(TheItem->spIndex - 1)] = position;
        } else {
            TheItem->SetStartTime(0, isSmpDeck(), position);
        }
        TheItem->ModifiedInZembrio(true);
    }
    SongListsView& lists = songListsView();
    if (const Ref<songListsc> list = lists.mainList())
        if (const Ref<ttransiResetList> keeper = lists.transiResetList(list))
            keeper->timedReset(kRecomputeDelay);
    BC_Setfval(2, StartTime(0));
    pplaEvents::raise(events.savedStart);
}

void ppla::saveAsStartT()
{
    saveAsStart(-1, QString());
    if (TheItem && !clp && state_loopactive()) {
        updateLoopStart(TheItem->StartTime(0, false), 0);
        deckView().loopsChanged(*this);
    }
}

double ppla::secsplayedOverCue(std::int64_t mode)
{
    const double past = Position(0) - StartTime(0);
    return mode != 1 && past < 0 ? 0 : past;
}

double ppla::secsplayedOverCueScaled(std::int64_t mode) { return secsplayedOverCue(mode) * OutputTempo(); }
