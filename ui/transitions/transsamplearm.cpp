// Arming the transition samples: every slot's start offset (seconds from the
// end of the deck's file) and play length go to the engine player of the
// deck, which starts the sample player itself at the exact frame its play
// position reaches the start; the fades go to the player that sounds the
// sample. Every call sends the full set again, so calls may repeat freely.
#include "ui/transitions/transsamples.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "platform/softlib.h"
#include "ui/decks/deckviews.h"
#include "model/decks/mawradecks.h"
#include "ui/transitions/smpmod.h"
#include "vorta.h"

#include <cmath>

using platform::Ref;

namespace {

// One slot as sent: armed, or cleared with (-1, 0) and fades (-1, -1, 0, 0).
struct Slot {
    bool armed = false;
    double offset = -1;
    double length = 0;
    double fadeIn = -1;
    double fadeOut = -1;
    std::int64_t filter = 0;
};

Slot slotOf(const plit& entry, std::size_t k, bool needsTransition)
{
    Slot slot;
    const auto& row = entry.smpPlay[k];
    const bool transitionAllows = !needsTransition || (entry.transiv && entry.transiv->trmode != 1);
    if (!entry.smp[k] || row[0] == -1 || row[1] == 0 || !transitionAllows)
        return slot;
    slot.armed = true;
    slot.offset = row[0];
    slot.length = row[1];
    slot.fadeIn = smpmod::fadeFromKnob(row[2]);
    slot.fadeOut = smpmod::fadeFromKnob(row[3]);
    slot.filter = std::int64_t(entry.smpFilterType(std::int64_t(k)));
    return slot;
}

void arm(const ppla& player, std::size_t k, const Slot& slot)
{
    if (BC* handle = player.phan(0))
        VORTA(deck_setSampleStuff)(handle, int(k), float(slot.offset), float(slot.length));
}

// The fades go to a player only where it exists: the alternative views and
// their players are made once the window builds them, so an update before
// that (or on a view without a player) has nothing to fade.
void fades(const Ref<ppla>& player, const Slot& slot)
{
    if (!player)
        return;
    if (slot.armed)
        player->updateFadeInOut(slot.fadeIn, slot.fadeOut, slot.length, slot.filter);
    else
        player->updateFadeInOut(-1, -1, 0, 0);
}

template <std::size_t N> deckaltviewsc* viewAt(const std::array<Ref<deckaltviewsc>, N>& views, std::size_t k)
{
    return k < N ? views[k].get() : nullptr;
}

} // namespace

namespace Globals {

void TransSampleDSPUpdate()
{
    const Ref<ppla> deck = mawra::deckPlayer(NowPlaying);
    const Ref<plit> entry = deck ? deck->TheItem : nullptr;
    if (!entry)
        return;
    for (std::size_t k = 0; k < 2; ++k) {
        const Slot slot = slotOf(*entry, k, true);
        arm(*deck, k, slot);
        if (deckaltviewsc* view = viewAt(playbackOptions::deckaltview, k + 3))
            fades(view->pla, slot);
    }
    const Ref<ppla> preview = mawra::transitionpreview[0];
    const Ref<plit> previewEntry = preview ? preview->TheItem : nullptr;
    if (!previewEntry)
        return;
    for (std::size_t k = 0; k < 2; ++k)
        arm(*preview, k, slotOf(*previewEntry, k, false));
    TransSampleDSPUpdate_cue();
}

void TransSampleDSPUpdate_cue()
{
    const Ref<ppla> target = smpmod::smpPlayViewp ? smpmod::smpPlayViewp->pla() : nullptr;
    const Ref<ppla> preview = mawra::transitionpreview[0];
    const Ref<plit> entry = preview ? preview->TheItem : nullptr;
    if (!entry)
        return;
    for (std::size_t k = 0; k < 2; ++k) {
        const Slot slot = slotOf(*entry, k, true);
        if (target)
            arm(*target, k, slot);
        deckaltviewsc* view = viewAt(playbackOptions::deckaltview_transitionsampleprelisten, k);
        if (!view)
            continue;
        fades(view->pla, slot);
        if (!slot.armed)
            fades(view->placue, slot);
    }
}

} // namespace Globals
