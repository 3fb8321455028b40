// Applying and moving the entry's loop memories on a deck, the loop-list
// mode, and the loop search that repeats a short piece while the user drags
// through the track.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "platform/softlib.h"

#include "vorta.h"

#include <algorithm>

using platform::Ref;

void ppla::looppGo(const Ref<bookmarkpl>& memory, bool stayStopped, std::int64_t noCue)
{
    player_loopcrossfade(-1);
    if (isTransitionPreview)
        return;
    const Ref<bookmarkpl> m = memory ? memory : TheItem->loopMemGet();
    if (m->l == 0)
        return;
    // Marked as applied before the cue below, so that the cue does not apply
    // it a second time.
    TheItem->rareMade().pindl_lastset = TheItem->pindl;
    pst()->loopActive = true;
    const int start = toFrames(m->p);
    const float length = float(int(std::max(1.0, m->l * samplerate)));
    const float fraction = float(m->Cro());
    // A deck that plays a loop finishes its pass and goes on with the new
    // one; any other deck takes it at once.
    int mode = 2;
    if (!state_loopactive() || stayStopped || IsPaused(false)) {
        if (noCue == 0)
            Cue(m->p, !stayStopped, 0);
        mode = 1;
    }
    eachPlayer([&](BC* player) { VORTA(player_loopin)(player, start, mode, length, fraction); });
    if (LoopInstance) {
        LoopInstance->loopin = m->p;
        LoopInstance->loopout = m->l;
        LoopInstance->cr = m->cr;
        LoopInstance->val[0] = m->val[0];
    }
    pst()->Clstreaminfo_update();
    updateLoopList();
}

void ppla::updateLoopStart(double position, std::int64_t mode)
{
    if (!TheItem)
        return;
    const bool active = state_loopactive();
    if (mode == 1 && !active)
        return;
    const Ref<bookmarkpl>& stored = platform::At(TheItem->oso->loopp, TheItem->pindl);
    if (!stored || stored->p == 0 || (stored->l == 0 && TheItem->pindl <= 0))
        return;
    const Ref<bookmarkpl> m = TheItem->loopMemGet();
    if (loopcuemode == 1) {
        // The loop now ends at position.
        deckView().loopEndEdited(*this);
        m->l = std::max(0.001, position - m->p);
    } else {
        // The loop now starts at position and keeps its length.
        m->p = std::max(0.001, position);
    }
    LoopInstance->loopin = m->p;
    LoopInstance->loopout = m->l;
    if (active)
        looppGo(m, true, 1);
    deckView().loopMemoryChanged(*this);
}

void ppla::loopListMode(std::int64_t mode)
{
    TheItem->rareMade().loopListModev = std::int32_t(mode);
    BC_setIVal(3, 0, mode);
}

namespace {

// A search on the deck that the automatic mix plays stays at least four
// seconds before the end.
double heldBeforeEnd(ppla& deck, double position)
{
    if (!Globals::mmoAS() || deck.indd != Globals::NowPlaying || !deck.DeckAB())
        return position;
    const double latest = std::max(0.0, deck.Duration() - 4);
    return std::min(position, latest);
}

} // namespace

void ppla::LoopSearchPosition(double position, double repeat)
{
    if (!inspconv)
        return;
    if (!hasNegativeTime()) {
        position = std::max(0.0, position);
        position = heldBeforeEnd(*this, position);
    }
    if (repeat == -1)
        repeat = std::max(0.025, Globals::Prefs->Float(QStringLiteral("player repeat"), 0.1));
    searchpositionstart = position;
    reset1 = 0;
    player_controls(std::int64_t(-1), position, repeat, 0);
}

void ppla::UnloopSearchPosition(double position, bool)
{
    if (position == -1) {
        if (!player_state_loopwithin(-1))
            return;
        position = searchpositionstart;
    }
    player_controls(std::int64_t(-1), heldBeforeEnd(*this, position), 0, 0);
}
