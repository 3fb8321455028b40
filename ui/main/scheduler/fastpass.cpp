// The fast pass: the main window's frequent refresh of lamps, meters, loop
// displays, fades and playheads, and the song sampler's move to the next
// entry. Its steps run in a fixed order; every object is looked up again at
// its step, and a missing one ends the pass there (the next pass starts at
// the top again).
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/host/drawnpointer.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/playbackoptions.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "ui/decks/deckcontrols.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/transitions/offsetplaysc.h"

using platform::Ref;

namespace {

// The library panel's artwork strip redraws on every pass while the tab
// shows it, so a running page-turn cross-fade steps on.
void updateArtworkStrip()
{
    const Ref<LibraryContainer>& library = mawra::libraryarea;
    if (library && library->ArtworkBrowser)
        library->ArtworkBrowser->Update();
}

// The element of a fixed array, or the program's out-of-range failure.
template <class T, std::size_t N>
const T& element(const std::array<T, N>& array, std::int64_t index)
{
    return platform::At(array, index);
}

} // namespace

void maw::FastTimer_Action()
{
    FastTimer_PauserMouse();
    ArtworkModule::artworkbrowserdevp->view->timed();
    interf->Timer(0, 0);
    prefmo::uimouserDraw(interf, 0);
    if (effm::pMainmband->view->s_Visibleget())
        effm::pMainmband->view->timer();
    mawra::libraryarea->timer();
    mawra::playlistarea->timer();
    keybmod::destsc_upd();
    FastTimer_DeckLamps(0);
    FastTimer_DeckLamps(1);
    const std::int64_t T = platform::Ticks();
    const std::int64_t samplers = prefmo::numSamplers;
    for (std::int64_t s = 0; s < samplers; ++s)
        element(sampmo::Main, s)->UpdateDisplay();
    if (interf->LastMouseDownTrue)
        interf->ReadPoll();
    OffsetPlay->updateremaining();
    FastTimer_PreviewFlags();
    FastTimer_CollapseFades();
    PreviewPlayer->UpdateLoop();
    mawra::editorplayer->UpdateLoop();
    for (std::int64_t i = 0; i < 2; ++i) {
        mawra::deckPlayer(i)->UpdateLoop();
        element(playbackOptions::deckloopview, i)->update();
    }
    // The transition views' timing runs in every second pass only.
    if (offbb)
        FastTimer_TransitionViews();
    offbb = !offbb;
    FastTimer_EffectMeters();
    FastTimer_MenuUnflash(T);
    FastTimer_Spectrum();
    FastTimer_LimiterMeters();
    FastTimer_CompressorMeter();
    FastTimer_FadeEditMode();
    FastTimer_DeckArtworkFades();
    // In automatic mode with the song sampler on: the next song once the
    // sampled length has played.
    amixModule::MoveOnAfterSample();
    if (Globals::ctab->ShowArtworkBrowser())
        updateArtworkStrip();
    FastTimer_ArtworkReshow(T);
    FastTimer_MasterMeters();
    FastTimer_PitchBends();
    FastTimer_Playheads();
}
