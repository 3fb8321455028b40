// The transition sample panel's part of the main window's slow pass. In the
// automatic mix mode it keeps the panel with the sample that plays over the
// transition (the play button, the play line, a changed prelisten chain
// stored into the sample) and marks on the fade-in and fade-out sliders of
// the slot's transition-sample deck how far the sample has come through
// each fade, in the sliders' knob scale; in the other modes it clears the
// marks of decks F and G.
#include "ui/transitions/smpmod.h"

#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"

using platform::Ref;

namespace smpmod {

void smpPlayViewsc::timerslow()
{
    const auto& decks = playbackOptions::deckaltview;
    if (!Globals::mmoAuto()) {
        for (std::size_t k = 3; k < 5; ++k)
            if (const Ref<deckaltviewsc>& deck = decks[k]; deck && deck->bm)
                for (const Ref<HorizontalSliderRA>& slider : deck->bm->slid)
                    if (slider)
                        slider->aidlinev = -1;
        return;
    }
    if (!wave)
        return;
    if (playb)
        playb->Draw(nullptr, false, false);
    wave->timer();
    if (const Ref<plit> sample = wave->tem())
        if (const Ref<effChain> c = chain(30); c && sample->Effp(9) && c->modified() == 1)
            Saveeffects(1);

    const std::int64_t s = std::clamp<std::int64_t>(wave->sind, 0, 1);
    const Ref<deckaltviewsc>& d = decks[std::size_t(s + 3)];
    if (!d || !d->bm)
        return;
    const bool close = amo::IsCloseToTransition(nullptr);
    const Ref<ppla> p = !close && d->placue && d->placue->IsPlaying() ? d->placue : d->pla;
    const double pos = p ? p->secsplayedOverCue(0) : 0;
    const Ref<plit> e = Mainitem();
    const auto& row = e ? std::as_const(e->smpPlay)[std::size_t(s)] : SamplePlayValues::Row{};
    if (const Ref<HorizontalSliderRA>& in = d->bm->slid[0])
        in->AidLine(!e || row[2] == 0 ? -1 : knobFromFade(pos));
    if (const Ref<HorizontalSliderRA>& out = d->bm->slid[1])
        out->AidLine(!e || row[3] == 0 ? -1 : knobFromFade(pos - row[1]));
}

} // namespace smpmod
