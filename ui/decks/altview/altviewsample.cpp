// Sample items: a track loaded on one of the two transition-sample
// prelisten decks while the program mixes automatically becomes, as a copy,
// the sample of the slot the sample player has selected, on the outgoing
// entry of the transition on display; the deck then plays that copy.
#include "ui/decks/deckaltview.h"

#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

Ref<plit> deckaltviewsc::SetSmpItem(Ref<plit> transitionEntry, Ref<plit> entry)
{
    if (!entry)
        entry = pla->TheItem;
    if (!entry)
        return nullptr;
    Ref<plit> result;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (playbackOptions::deckaltview_transitionsampleprelisten[slot].get() != this)
            continue;
        const Ref<smpmod::smpPlayViewsc>& player = smpmod::smpPlayViewp;
        if (player->wave->sind != std::int64_t(slot))
            continue;
        if (!amo::mauto())
            continue;
        // The transition shown is looked up only for the deck that can take
        // the sample, so the other decks load without a transition view.
        if (!transitionEntry)
            transitionEntry = mawra::fadeview->item[0];
        if (!transitionEntry)
            continue;
        const Ref<plit> held = transitionEntry->smp[slot];
        if (held && held->Song() == entry->Song())
            continue;
        if (held) {
            double& length = transitionEntry->smpPlay[slot][1];
            if (length == 0)
                length = 1.5;
            if (player->lb)
                player->lb->Refresh();
        }
        result = entry->Duplicate(QString());
        transitionEntry->smp[slot] = result;
        player->wave->Reset();
    }
    return result;
}
