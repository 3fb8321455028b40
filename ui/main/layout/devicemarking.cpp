// The marks that tell the canvas which of its controls are interface
// devices: before each device walk the canvas hides every marked control, so
// after a pass exactly the devices the pass placed again are visible. The
// window's fixed set of device panels is marked once, when the canvas has
// its controls; the list below keeps the order in which the panels are
// marked, and a panel missing on the way stops the marking there.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/view/complayerview.h"
#include "ui/composition/compvocview.h"
#include "composition/newfeatures.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "platform/checked.h"
#include "platform/thread.h"
#include "tools/developer/tasklistsc.h"
#include "tools/developer/ver75add.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/main/controls/droptargsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/main/tapcountersc.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"

using platform::At;
using platform::Ref;

namespace {

// Marks the panel as an interface device; a panel that is not there raises
// the missing-object error and ends the marking.
void mark(const Ref<sc>& panel) { panel->isUIDevice(0, true); }

// A composition editor's panels: its vocoder and analyzer panels, its deck
// with both strips, its loop and tempo-modifier panels, the editor view,
// its multiband panel and its effect panel with the panel's point strip.
void markCompositionView(std::int64_t i)
{
    const Ref<complayerview> view = At(playbackOptions::complview, i);
    if (!view->clp)
        platform::throwMissingObject();
    compLayer& document = *view->clp;
    mark(document.clextp->compvocviewp);
    mark(document.clextp->companalyzerviewp);
    const Ref<deckaltviewsc> deck = At(playbackOptions::deckaltviewcomp, i);
    mark(deck);
    mark(deck->bm);
    mark(deck->lpp);
    mark(At(playbackOptions::loopViewComp, i));
    mark(At(Module2::tempoModifierViewComp, i));
    mark(view);
    mark(document.pmband->view);
    mark(view->eff);
    mark(view->eff->xydispinfoandnumbersp);
}

// An extra deck (C to G): its view, both strips, its loop and its
// tempo-modifier panels.
void markExtraDeck(std::int64_t i)
{
    const Ref<deckaltviewsc> deck = At(playbackOptions::deckaltview, i);
    mark(deck);
    mark(deck->bm);
    mark(deck->lpp);
    mark(At(playbackOptions::loopViewAlt, i));
    mark(At(Module2::tempoModifierViewA, i));
}

} // namespace

void maw::Set_as_UIDevices()
{
    mark(mawra::playerbackground(0));
    mark(mawra::playerbackground(1));
    mark(At(mawra::wavedeckbottom, 0)->wavedeckdisplay);
    mark(At(mawra::wavedeckbottom, 1)->wavedeckdisplay);
    mark(At(mawra::wavedeckbottom, 0));
    mark(At(mawra::wavedeckbottom, 1));
    mark(mawra::cfmixerp);
    mark(smpmod::smpPlayViewp);
    mark(mawra::mainadjustp);
    mark(pTransEff);
    mark(pTransEff->xydispinfoandnumbersp);
    mark(At(mawra::horizontalwave, 0));
    mark(At(mawra::horizontalwave, 1));
    mark(At(entwa, 0));
    mark(At(entwa, 1));
    mark(At(SpectrumBackground, 0));
    mark(At(SpectrumBackground, 1));
    mark(mawra::transitionbackground());
    mark(OffsetPlayBackground);
    mark(mawra::playingsonginfo);
    mark(mawra::maincontrolsp);
    mark(mawra::samplereditor);
    mark(ArtworkModule::artworkbrowserdevp);
    for (std::int64_t i = 0; i <= 2; ++i)
        mark(At(effChainpSet, i));
    for (std::int64_t i = 0; i <= 2; ++i)
        mark(At(EffectsBottom, i));
    mark(At(playbackOptions::deckloopview, 0));
    mark(At(playbackOptions::deckloopview, 1));
    mark(effm::pMainmband->view);
    mark(playbackOptions::droptargview);
    for (std::int64_t i = 0; i <= 2; ++i) {
        markCompositionView(i);
        platform::YieldToNextThread();
    }
    mark(ver75add::tasklist);
    mark(At(DualAdjustBackground, 0));
    mark(At(DualAdjustBackground, 1));
    mark(TransitionNavigator);
    mark(playbackOptions::ppausermouse);
    mark(mawra::tapcounter);
    mark(mawra::manualshufflep);
    for (std::int64_t i = 0; i <= 4; ++i) {
        markExtraDeck(i);
        platform::YieldToNextThread();
    }
    for (std::int64_t i = 0; i <= 1; ++i) {
        const Ref<deckaltviewsc> prelisten = At(playbackOptions::deckaltview_transitionsampleprelisten, i);
        mark(prelisten);
        mark(prelisten->bm);
        platform::YieldToNextThread();
    }
    mark(At(devicetabpanel, 0));
    mark(At(devicetabpanel, 1));
    mark(Module2::tempoModifierView);
    for (std::int64_t i = 0; i <= 1; ++i) {
        mark(mawra::playerbackground(i)->bm);
        mark(mawra::playerbackground(i)->lpp);
        platform::YieldToNextThread();
    }
    // The one count a setting decides: each sampler slot's panel and its
    // controls strip.
    for (std::int64_t k = 0; k <= prefmo::numSamplers - 1; ++k) {
        mark(At(sampmo::disp, k));
        mark(At(sampmo::cnt, k));
        platform::YieldToNextThread();
    }
    mark(newfeatures::cdvocviewp);
}
