// The fast pass's work on the two hand-over views: their time marks and the
// decode progress bar of the view that belongs to the mix mode (every second
// pass), and the transition view's fade edit mode under Shift (every pass).
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "input/keys/modifierkeys.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transviewsc.h"

#include <array>

using platform::Ref;

namespace {

// The mean of two decoders' progress; a missing decoder counts as done.
double meanProgress(const std::array<Ref<pconv>, 2>& decoders)
{
    std::array<double, 2> p{1.0, 1.0};
    for (std::size_t k = 0; k < 2; ++k)
        if (decoders[k])
            p[k] = decoders[k]->convs_progress();
    return (p[0] + p[1]) / 2;
}

} // namespace

void maw::FastTimer_TransitionViews()
{
    ++transitionViewBlocks;
    transViewsc& view = *mawra::fadeview;
    view.UpdateTime(false, false, false);
    OffsetPlay->UpdateTime(false, false, false);

    // Automatic and semi-automatic mixing show the coming hand-over's
    // decoding on the transition view, as long as the playlist has a next
    // audio row to hand over to.
    if (Globals::mmoAS() && view.ContentOKv != 0) {
        const Ref<songListsc>& list = mawra::sublist;
        if (list->audioNavi < list->ListCountAudioT()) {
            const double progress = meanProgress(view.Converter);
            if (view.ContentOKv == 3)
                view.SetProgress(progress);
        }
    }

    // Manual mixing shows the two main decks' decoding on the offset view.
    if (Globals::MixMode() == 0) {
        const std::array<Ref<pconv>, 2> decoders{platform::At(mawra::pla, 0)->inspconv,
                                                 platform::At(mawra::pla, 1)->inspconv};
        const double progress = meanProgress(decoders);
        if (OffsetPlay->contentOKv == 3)
            OffsetPlay->SetProgress(progress);
    }
}

void maw::FastTimer_FadeEditMode()
{
    if (!Globals::ctab->ShowTransitionEditor())
        return;
    transViewsc& view = *mawra::fadeview;
    if (view.mouseentered)
        view.FadeMode(false, Globals::KeyboardShiftKey());
}
