// The registry's deck accessors and the addressing between slots and player
// indices.
#include "model/decks/mawradecks.h"

#include "base/globals/globalsettings.h"
#include "model/decks/pplastate.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"

#include <utility>

using platform::Ref;

namespace mawra {

namespace {

PreviewedTransitionSource& previewedSource()
{
    // A local static is built on the first call, so installing a source works even during another
    // file's static initialisation.
    static PreviewedTransitionSource installed;
    return installed;
}

} // namespace

PreviewedTransitionSource setPreviewedTransitionSource(PreviewedTransitionSource source)
{
    return std::exchange(previewedSource(), std::move(source));
}

std::int64_t previewedTransition() { return previewedSource() ? previewedSource()() : 0; }

Ref<ppla> GuiPlayer(std::int64_t slot)
{
    const Ref<pplastate>& state = platform::At(PlayerStateGUI, slot);
    return state ? state->ap[0].Get() : nullptr;
}

Ref<ppla> PlayerStateGUI_Pla(std::int64_t slot) { return GuiPlayer(slot); }

Ref<plit> playerItem(std::int64_t index) { return platform::At(pla, index)->TheItem; }

bool SlotsFollowNowPlaying()
{
    // An automatic mode is required. Within it, manual deck view keeps the fixed binding, except
    // while a later transition is previewed.
    return Globals::mmoAS() && (previewedTransition() != 0 || !Globals::ismanualdeckview);
}

// With the slots following, NowPlaying 1 and otherdeck 0, slot 0 gives 1 and slot 1 gives 0.
std::int64_t TrueIndex(std::int64_t slot)
{
    if (!SlotsFollowNowPlaying())
        return slot;
    if (slot == 0)
        return Globals::NowPlaying;
    if (slot == 1)
        return Globals::otherdeck;
    return 0;
}

// Undoes TrueIndex for the two shown players: with NowPlaying 1 and otherdeck 0, index 1 gives
// slot 0, index 0 gives slot 1 and index 2 gives -1. Callers must check for -1 before using the
// result as a slot.
std::int64_t TrueIndexBack(std::int64_t index)
{
    if (SlotsFollowNowPlaying()) {
        if (index == Globals::NowPlaying)
            return 0;
        if (index == Globals::otherdeck)
            return 1;
        return -1;
    }
    return index == 2 ? -1 : index;
}

} // namespace mawra
