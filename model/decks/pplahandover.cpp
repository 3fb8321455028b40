// The automatic hand-over as the deck tells its engine player: one block of
// automix parameters computed from the transition stored on a list entry.
// The outgoing deck (type 1) gets the fade-out and the mix point, the
// incoming deck (type 2) its fade-in and start position; the engine starts
// the incoming player on the exact frame at which the outgoing one passes the
// mix point. Type 0 clears the block.
#include "model/decks/ppla.h"

#include "base/globals/globalsettings.h"
#include "model/decks/pplarecords.h"
#include "model/lists/plit.h"
#include "model/lists/songlistsview.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "platform/softlib.h"
#include "model/decks/mawradecks.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Ref;

namespace {

// Frames that the engine takes for an empty fade.
constexpr int kShortestFade = 10;

} // namespace

void ppla::sendAutomix(int fadeOutStart, int fadeOutLength, double fadeOutKnee, double fadeOutKneeDepth,
                       int fadeInLength, double fadeInKnee, double fadeInKneeLevel, std::int64_t filterMode,
                       int mixOutPoint, int nextStart)
{
    VORTA(SetAutomixProperties)(phan(0), fadeOutStart, fadeOutLength, fadeInLength, int(filterMode), mixOutPoint,
                                float(fadeOutKnee), float(fadeOutKneeDepth), float(fadeInKnee),
                                float(fadeInKneeLevel), nextStart);
}

void ppla::updateTransi(std::int64_t type)
{
    if (NoFXFlag || phan(0) == nullptr || !TheItem)
        return;
    Ref<plit> entry;
    bool transitionsDiffer = false;
    if (transiMode == 0) {
        if (Globals::mmoMan()) {
            entry = mawra::deckPlayer(Globals::NowPlaying)->TheItem;
        } else if (type == 1 || type == 2) {
            entry = songListsView().audioItemT(list.Get(), 0, 1);
        }
    } else if (transiMode == 1 && type != 0) {
        const SongListsView& lists = songListsView();
        entry = lists.audioItemT(list.Get(), lists.audioNavi(list.Get()), 1);
        const Ref<plit> onRow = lists.audioItemT(list.Get(), lists.audioNavi(list.Get()), 0);
        const Ref<ttransi> first = entry ? entry->transiv : nullptr;
        const Ref<ttransi> second = onRow ? onRow->transiv : nullptr;
        transitionsDiffer = first != second;
    }
    const Ref<ttransi> transition = entry ? entry->transiv : nullptr;

    if (type == 0) {
        hastransition = false;
        armedIncoming = false;
        sendAutomix(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0);
        return;
    }
    if (!transition)
        return;
    if (transiMode != 1 && type == 1 && transition->trmode == 1)
        transition->trmode = 2;
    BC_setIVal(5, 0, 1);
    const double sr = samplerate;
    fadeInfo& fades = *fadeinfop;
    if (type == 1) {
        hastransition = true;
        const int fadeOutStart = toFrames((transition->fadeoutstartA + transition->adjust));
        fades.fadeOutStart = fadeOutStart / sr;
        int fadeOutLength = toFrames(
            std::min(Duration() - (transition->adjust + transition->fadeoutstartA), transition->fadeoutlength));
        if (fadeOutLength <= 0)
            fadeOutLength = kShortestFade;
        fades.fadeOutLength = fadeOutLength / sr;
        int mixPoint = -1;
        if (!transitionsDiffer) {
            mixPoint = toFrames(transition->OffsetA + transition->adjust);
            fades.fadeinStart = mixPoint / sr;
            if (mixPoint == -1)
                mixPoint = 0;
        }
        sendAutomix(fadeOutStart, fadeOutLength, transition->FadeOutIntermedstart,
                    transition->FadeOutIntermedAmount, -1, 0, 0, transition->fadeouttypeval, mixPoint, 0);
    } else if (type == 2) {
        int fadeInLength = toFrames(transition->fadeinlength);
        if (fadeInLength == 0)
            fadeInLength = kShortestFade;
        fades.fadeinLength = fadeInLength / sr;
        sendAutomix(-1, 0, 0, 0, fadeInLength, transition->FadeInIntermedStart, transition->FadeInIntermedAmount,
                    transition->fadeintypeval, -1, toFrames(TheItem->StartTime(0, false)));
        armedIncoming = true;
    }
}
