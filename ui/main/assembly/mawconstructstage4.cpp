// The last construction stage of the main window: the shared devices put in
// their starting state, the saved state applied, the prelisten strips and
// the zoom strips bound, the refresh hook installed; only when every step
// went through is the window marked constructed.
#include "ui/main/maw.h"

#include "base/files/blankthread.h"
#include "base/settings/mawpreferences.h"
#include "input/zembriomidi.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"

using platform::At;
using platform::Ref;

namespace {

template <class T>
Ref<T> needed(const Ref<T>& object)
{
    if (!object)
        platform::throwMissingObject();
    return object;
}

template <class T, class U>
Ref<T> neededAs(const Ref<U>& object)
{
    return platform::Cast<T>(needed(object));
}

} // namespace

void maw::ConstructStage4()
{
    const Ref<cfmixersc> mixer = neededAs<cfmixersc>(mawra::cfmixerp);
    // Centred before the saved state is applied.
    mixer->crossfaderslider->value(0.5);
    mawPrefs->Read();

    for (std::int64_t i = 0; i <= 1; ++i)
        needed(At(mawra::wavedeckbottom, i))->wavedeckdisplay->SetOff(true, 0);

    iTunesScripts->StartRun();
    MidiInput->FlushAllLeds();

    // The library panel's strip plays through the prelisten player, the
    // playlist panel's through the editor player.
    needed(At(mawra::previewview, 0))->player = PreviewPlayer;
    needed(At(mawra::previewview, 1))->player = mawra::editorplayer;
    for (std::int64_t i = 0; i <= 1; ++i)
        mawra::previewview[std::size_t(i)]->mawprel = i;
    mawra::pLastPreview = PreviewPlayer;

    // Each deck waveform and its deck panel share one zoom strip; the
    // transition view shows its zoom in the transition editor's strip.
    for (std::int64_t i = 0; i <= 1; ++i)
        needed(At(mawra::horizontalwave, i))->zoomcont[0] = needed(At(mawra::plaview, i))->wavefzoom;
    mawra::fadeview->zoomcont = needed(mawra::transitioneditormawp)->zoomer;
    // The transition view writes its caption into the navigator.
    mawra::fadeview->navigator = TransitionNavigator;

    for (std::int64_t i = 0; i <= 4; ++i)
        needed(At(playbackOptions::deckaltview, i))->Loaded();

    for (std::int64_t i = 0; i <= 1; ++i)
        needed(At(mixer->deckbpm, i))->hasRightClick = true;
    const Ref<mainadjust> adjust = neededAs<mainadjust>(mawra::mainadjustp);
    for (std::int64_t i = 0; i <= 1; ++i)
        needed(At(adjust->masterDeckBPM, i))->hasRightClick = true;

    // The setters' refresh requests reach this window from now on.
    InstallRefreshHook();
    Constructed = true;
}
