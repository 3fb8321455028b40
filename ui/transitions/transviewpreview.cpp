// When the transition preview has played out, and where it starts.
#include "ui/transitions/transviewsc.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefvalue.h"
#include "base/globals/globalobjects.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/deckaltview.h"
#include "ui/transitions/smpmod.h"

#include <algorithm>
#include <utility>

using platform::Ref;

bool transViewsc::CheckTransitionPreviewFinished()
{
    const double pause = prefmo::transprevautostop;
    const Ref<ttransi> t = Curt();
    // A pause of 0 switches the automatic stop off.
    if (pause == 0 || !t)
        return false;
    ppla& a = *mawra::previewPlayer(0);
    ppla& b = *mawra::previewPlayer(1);
    const double p0 = a.Position(0);
    const double p1 = b.Position(0);
    // A's end is on its own time axis, with adjust included: a fade-out from 60 lasting 4 and a
    // pause of 2 need a position above 66.
    double endA = t->fadeoutstartA + t->fadeoutlength + t->adjust;
    // Entry B is tested only when the view shows it as the entry after A.
    const bool testB = tmode != 1 && item[1];
    double endB = 0;
    if (testB) {
        endB = t->fadeinlength;
        if (const Ref<pplastate> state = b.pst(); state && state->effc[0])
            endB = std::max(endB, state->effc[0]->maxlen(0));
        // The fade-in and the effect length both count from B's start, so the start is added only
        // after the larger is chosen: 4 and 6 with a start of 10 give 16.
        endB += b.StartTime(0);
    }
    if (const Ref<pplastate> state = a.pst(); state && state->effc[1])
        endA = std::max(endA, state->effc[1]->maxlen(1));
    // Both entries must be past their ends by more than the pause; B is left out when testB is
    // false.
    if (!(p0 > endA + pause && (!testB || p1 > endB + pause)))
        return false;
    // Entry A's placed transition samples play out on the sample decks.
    if (const Ref<plit>& entryA = item[0]) {
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& row = std::as_const(entryA->smpPlay)[i];
            // An empty slot, or one whose first value is -1, holds nothing back.
            if (!std::as_const(entryA->smp)[i] || row[0] == -1)
                continue;
            const double played = playbackOptions::deckaltview[i + 3]->placue->secsplayedOverCue(0);
            // A sample delays the stop until its fade, row[1] and 1.5 seconds have played: a fade
            // of 1 and a row[1] of 4 need 6.5 seconds.
            if (played < smpmod::fadeFromKnob(row[3]) + row[1] + 1.5)
                return false;
        }
    }
    return true;
}

void transViewsc::AutoPreviewStart()
{
    const Ref<ppla> first = mawra::previewPlayer(0);
    // Leaves the start alone while the first preview player runs and DragTarget is 1.
    if (first && first->IsPlaying() && DragTarget == 1)
        return;
    const double lead = Globals::PrefFloat(u"transprev auto start", 2.0);
    // The preview leads in before whichever comes first: fade-out at 60, offset 58 and a lead of 2
    // give 56. A lead of 0 keeps the present start.
    if (lead != 0 && transiv)
        transiv->PreviewStartA = std::min(transiv->fadeoutstartA, transiv->OffsetA) - lead;
}
