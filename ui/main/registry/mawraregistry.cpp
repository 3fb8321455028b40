// The registry's accessors, the creation of its panels and of the two main
// deck players, and the composition editors' devices on the main canvas.
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawramain.h"

#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "ui/effects/mbandlimsc.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/main/maw.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "platform/checked.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/main/editing/horizontalwavemaw.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/manualshufflesc.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/sourcescontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/main/registry/mawpla.h"
#include "ui/main/tapcountersc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/main/transitionview/transviewscra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace mawra {

Ref<PlayerContainer> playerbackground(std::int64_t slot) { return platform::At(plaview, slot); }

Ref<transitioneditormaw> transitionbackground() { return transitioneditormawp; }

namespace {

// A control made as with its class's constructor without arguments.
template <class T>
Ref<T> made()
{
    const Ref<T> control = platform::New<T>();
    control->Constructor();
    return control;
}

} // namespace

void construct()
{
    // Each object is stored at once: a container's Construct publishes its
    // inner lists into the registry as its last step.
    libraryarea = made<LibraryContainer>();
    libraryarea->ssname(QStringLiteral("libraryarea"));
    libraryarea->Construct();
    sourcesarea = made<SourcesContainer>();
    sourcesarea->ssname(QStringLiteral("sourcescontainer"));
    sourcesarea->Construct();
    playlistarea = made<PlaylistContainer>();
    playlistarea->ssname(QStringLiteral("playlistcontainer"));
    playlistarea->Construct();
    const Ref<maincontrolssc> controls = made<maincontrolssc>();
    maincontrolsp = controls;
    controls->Construct();
    playingsonginfo = made<playingsonginfosc>();
    playingsonginfo->Construct();
    samplereditor = made<samplereditorsc>();
    samplereditor->Construct();
    // The main window's construction runs the transition view's Construct.
    fadeview = made<transviewscra>();
    transitioneditormawp = made<transitioneditormaw>();
    transitioneditormawp->Construct();
    transitionpreview[0] = transitioneditormawp->TransitionPreview[0];
    transitionpreview[1] = transitioneditormawp->TransitionPreview[1];
    // The artwork browser builds its inner controls in its own constructor.
    ArtworkModule::artworkbrowserdevp = made<artworkbrowserdev>();
    ArtworkModule::artworkbrowserdevp->view->tlist = libraryarea->tlistp;
    const Ref<cfmixersc> mixer = made<cfmixersc>();
    cfmixerp = mixer;
    mixer->Construct();
    const Ref<mainadjust> master = made<mainadjust>();
    mainadjustp = master;
    master->Construct();
    // The main window's construction runs the tap counter's Construct.
    tapcounter = made<tapcountersc>();
    const Ref<manualshufflesc> shuffle = made<manualshufflesc>();
    manualshufflep = shuffle;
    shuffle->Construct();
    // The slot-indexed panels hand their slot with each of their events.
    for (std::size_t i = 0; i < 2; ++i) {
        horizontalwave[i] = made<horizontalwavemaw>();
        horizontalwave[i]->index_for_events = std::int64_t(i);
        plaview[i] = made<PlayerContainer>();
        plaview[i]->index_for_events = std::int64_t(i);
        plaview[i]->Construct();
    }
    for (std::size_t i = 0; i < 2; ++i) {
        wavedeckbottom[i] = made<wavedeckbottomsc>();
        wavedeckbottom[i]->index_for_events = std::int64_t(i);
        wavedeckbottom[i]->Construct();
    }
}

void pla_create()
{
    pla = {nullptr, nullptr};
    for (qsizetype i = 0; i < 2; ++i) {
        const Ref<mawpla> player = platform::New<mawpla>();
        pla[i] = player;
        player->index = i;
    }
}

void devices_addtomaw()
{
    // The three composition editors' devices, whatever the settings and
    // tabs, in the canvas's one registration form (group 0, at (0, 0), both
    // flags false); a device that does not exist is a construction error.
    pgui& canvas = *Globals::mainWindow->interf;
    const auto reg = [&canvas](const Ref<sc>& device) {
        if (!device)
            platform::throwMissingObject();
        canvas.adder(device);
    };
    for (std::int64_t i = 0; i <= 2; ++i) {
        const Ref<complayerview> editor = platform::At(playbackOptions::complview, i);
        reg(editor);
        reg(editor->eff);
        reg(editor->eff->xydispinfoandnumbersp);
        const Ref<deckaltviewsc> deck = platform::At(playbackOptions::deckaltviewcomp, i);
        reg(deck);
        reg(deck->bm);
        reg(deck->lpp);
        reg(platform::At(playbackOptions::loopViewComp, i));
        if (!editor->clp)
            platform::throwMissingObject();
        reg(editor->clp->pmband->view);
        reg(platform::At(Module2::tempoModifierViewComp, i));
    }
    reg(Globals::mainWindow->pTransEff->xydispinfoandnumbersp);
}

} // namespace mawra
