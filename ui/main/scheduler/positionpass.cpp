// The deck position redraw of every timer firing: the alternative,
// composition and preview views refresh themselves, each loaded on-screen
// deck pushes one position reading into its six position displays unless
// the user holds one of them, and the mixer's level meters follow the decks.
#include "ui/main/maw.h"

#include "ui/composition/view/complayerview.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/values/displays/timelinesc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

void maw::mactimer_ActionFastB()
{
    for (std::int64_t k = 0; k < 3; ++k) {
        platform::At(playbackOptions::deckaltviewcomp, k)->timer();
        platform::At(playbackOptions::complview, k)->timer();
    }
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        view->timer();
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten)
        view->timer();
    mawra::previewview[0]->Update();
    mawra::previewview[1]->Update();
    for (std::int64_t i = 0; i < 2; ++i) {
        if (!mawra::GuiPlayer(i)->HasContent())
            continue;
        const Ref<PlayerContainer> panel = mawra::playerbackground(i);
        const Ref<wavedeckbottomsc> strip = platform::At(mawra::wavedeckbottom, i);
        panel->timer();
        strip->timer();
        // A deck whose position the user holds on any of its views keeps the
        // dragged position on all of them.
        if (entwa(i)->isDown || platform::At(mawra::horizontalwave, i)->isDown || panel->Timeline->IsDown ||
            strip->wavedeckdisplay->isDown)
            continue;
        const double pos = mawra::GuiPlayer(i)->Position(0);
        strip->wavedeckdisplay->Position(pos);
        panel->Timeline->Position(pos);
        panel->Elapsed->Time(1, pos);
        panel->Remaining->Time(2, pos);
        mawra::horizontalwave[std::size_t(i)]->Position(pos);
        entwa(i)->Position(pos);
    }
    cfmixersc& mixer = dynamic_cast<cfmixersc&>(*mawra::cfmixerp);
    for (std::int64_t j = 0; j < 2; ++j)
        platform::At(mixer.levelmeter, j)->Value(mawra::GuiPlayer(j)->GetLevel());
}
