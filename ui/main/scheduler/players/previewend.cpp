// The slow pass's end of a transition preview: once the preview has played
// far enough it is stopped. In the automatic modes the transition view
// decides, and only while preview player 0 plays with a transition on it; in
// manual mixing the offset-play panel decides from the position of the
// preview player it follows, and takes the preview state back after the
// stop. Then the offset-play panel is reset when the decks' content state
// changed.
#include "ui/main/scheduler/slowpassparts.h"

#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/main/offsetplay/mawoffsetplay.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;
using slowpass::present;

namespace {

// Preview player i; a missing one is the missing-object failure once the
// window is constructed.
Ref<ppla> presentPreview(const maw& window, std::int64_t i)
{
    const Ref<ppla> player = mawra::previewPlayer(i);
    if (!present(window, player))
        return nullptr;
    return player;
}

} // namespace

void maw::SlowTimer_PreviewEnd()
{
    if (Globals::mmoAS()) {
        const Ref<ppla> first = presentPreview(*this, 0);
        if (first && first->IsPlaying() && first->hastransition && present(*this, mawra::fadeview) &&
            mawra::fadeview->CheckTransitionPreviewFinished() && present(*this, mawra::transitioneditormawp))
            mawra::transitioneditormawp->StopTransitionPreview();
    }
    if (Globals::mmoMan() && present(*this, OffsetPlay)) {
        const Ref<ppla> followed = presentPreview(*this, OffsetPlay->GetOffset0());
        if (followed && followed->IsPlaying()) {
            // The panel is asked again which player it follows.
            const Ref<ppla> player = presentPreview(*this, OffsetPlay->GetOffset0());
            if (player && OffsetPlay->CheckTransitionPreviewFinished(player->Position(0)) &&
                present(*this, mawra::transitioneditormawp)) {
                mawra::transitioneditormawp->StopTransitionPreview();
                OffsetPlay->uPreview();
            }
        }
    }
    mawoffsetplay::SlowPass(OffsetPlay);
}
