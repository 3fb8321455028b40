// The main window's devices on its canvas: every panel is registered once,
// in a fixed order, when the canvas is constructed; the layout pass later
// places and shows those the current tab uses.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "composition/newfeatures.h"
#include "ui/composition/compvocview.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "platform/checked.h"
#include "tools/developer/tasklistsc.h"
#include "tools/developer/ver75add.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawramain.h"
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

using platform::At;
using platform::Ref;

namespace {

// Registers the device with the canvas in the form every registration here
// takes: group 0, at (0, 0), both flags false; the layout pass places and
// shows the devices by name later. A device that does not exist yet is a
// construction error.
void add(pgui& canvas, const Ref<sc>& device)
{
    if (!device)
        platform::throwMissingObject();
    canvas.adder(device);
}

} // namespace

bool maw::interf_adders()
{
    pgui& canvas = *interf;
    const auto reg = [&canvas](const Ref<sc>& device) { add(canvas, device); };

    reg(Bar);
    reg(playbackOptions::ppausermouse);
    reg(smpmod::smpPlayViewp);
    // The five alternative decks, each with its two strips, its loop panel
    // and its tempo-modifier panel.
    for (std::int64_t i = 0; i <= 4; ++i) {
        const Ref<deckaltviewsc> view = At(playbackOptions::deckaltview, i);
        reg(view);
        reg(view->bm);
        reg(view->lpp);
        reg(At(playbackOptions::loopViewAlt, i));
        reg(At(Module2::tempoModifierViewA, i));
    }
    // The transition-sample prelisten decks with their first strip.
    for (std::int64_t i = 0; i <= 1; ++i) {
        const Ref<deckaltviewsc> view = At(playbackOptions::deckaltview_transitionsampleprelisten, i);
        reg(view);
        reg(view->bm);
    }
    // The two main deck panels, then their first strips, then their second.
    reg(mawra::playerbackground(0));
    reg(mawra::playerbackground(1));
    reg(mawra::playerbackground(0)->bm);
    reg(mawra::playerbackground(1)->bm);
    reg(mawra::playerbackground(0)->lpp);
    reg(mawra::playerbackground(1)->lpp);
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(mawra::horizontalwave, i));
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(entwa, i));
    reg(mawra::cfmixerp);
    for (std::int64_t i = 0; i <= 2; ++i)
        reg(At(effChainpSet, i));
    for (std::int64_t i = 0; i <= 2; ++i)
        reg(At(EffectsBottom, i));
    // The only count a setting changes: one panel and its strip per sampler.
    for (std::int64_t i = 0; i <= prefmo::numSamplers - 1; ++i) {
        reg(At(sampmo::disp, i));
        reg(At(sampmo::cnt, i));
    }
    reg(mawra::samplereditor);
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(SpectrumBackground, i));
    reg(mawra::transitionbackground());
    reg(OffsetPlayBackground);
    reg(mawra::playingsonginfo);
    reg(ArtworkModule::artworkbrowserdevp);
    reg(mawra::mainadjustp);
    reg(mawra::maincontrolsp);
    // The wave-deck strips, then their displays.
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(mawra::wavedeckbottom, i));
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(mawra::wavedeckbottom, i)->wavedeckdisplay);
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(DeckArtDrop, i));
    reg(effm::pMainmband->view);
    reg(newfeatures::cdvocviewp);
    reg(mawMenuBar);
    reg(MainTabPanel);
    // Both device tab strips know what they are before either joins.
    const Ref<MainTabPanelsc> devicetabs0 = At(devicetabpanel, 0);
    const Ref<MainTabPanelsc> devicetabs1 = At(devicetabpanel, 1);
    devicetabs0->isdevicetabs = true;
    devicetabs1->isdevicetabs = true;
    reg(devicetabs0);
    reg(devicetabs1);
    reg(mawra::locationslistview);
    reg(mawra::libraryarea->locationslistscrollbar);
    reg(mawra::libraryarea->locationslistcaption);
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(playbackOptions::deckloopview, i));
    reg(mawra::tapcounter);
    reg(mawra::manualshufflep);
    reg(pTransEff);
    for (std::int64_t i = 0; i <= 35; ++i)
        reg(At(CollapseDevice, i));
    for (std::int64_t i = 0; i <= 1; ++i)
        reg(At(DualAdjustBackground, i));
    reg(TransitionNavigator);
    reg(Module2::tempoModifierView);
    reg(ver75add::tasklist);

    mawra::devices_addtomaw();
    Set_as_UIDevices();
    return false;
}

void maw::interf_Open()
{
    // Files of any type dragged onto the canvas arrive as file drops. A
    // window whose canvas is not made yet has none to open.
    if (interf)
        interf->finderDragDrop = true;
}
