// A deck's fades without a hand-over (the transition samples' players use
// them), and the refresh of the transitions when a transition preview
// player's file has been decoded.
#include "model/decks/ppla.h"

#include "model/decks/pplastate.h"
#include "model/transitions/ttransiresetlist.h"
#include "model/lists/songlistsview.h"

#include <algorithm>

using platform::Ref;

void ppla::updateFadeInOut(double fadeIn, double fadeOut, double fadeOutAt, std::int64_t filterMode)
{
    if (NoFXFlag || phan(0) == nullptr || !TheItem)
        return;
    const int fadeInLength = fadeIn == -1 ? -1 : std::max(1, toFrames(fadeIn));
    int fadeOutStart = -1;
    int fadeOutLength = 0;
    if (fadeOut != -1) {
        fadeOutLength = std::max(1, toFrames(fadeOut));
        const bool reversed = pst()->reverse == 1;
        fadeOutStart = toFrames(reversed ? StartTime(0) - fadeOutAt : StartTime(0) + fadeOutAt);
    }
    sendAutomix(fadeOutStart, fadeOutLength, 0.5, 0.5, fadeInLength, 0.5, 0.5, filterMode, 0, 0);
}

void ppla::updatetransitiondevicem(bool flag)
{
    if (isTransitionPreview) {
        SongListsView& lists = songListsView();
        const Ref<songListsc> main = lists.mainList();
        if (lists.audioNavi(main) >= 1)
            lists.transiResetList(main)->timedReset(60);
    }
    if (events.updatetransitiondevice)
        events.updatetransitiondevice(flag);
}
