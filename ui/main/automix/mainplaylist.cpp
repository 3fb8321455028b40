// The main window's acts on the main playlist as a whole: following the
// now-playing deck and choosing it in manual mixing.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/decks/nowplayingdeck.h"
#include "model/decks/ppla.h"
#include "model/lists/plitli.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransiresetlist.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/widgets/smalldisplays/deckletterdisplay.h"
#include "model/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

void maw::NowPlayingChanged()
{
    ++NowPlayingChangedCount;
    // Before the main window is built nothing shows the now-playing deck.
    const Ref<maw> window = Globals::mainWindow;
    if (!window || !window->Constructed)
        return;
    const Ref<songListsc> list = mawra::sublist;
    list->Clean();
    // The list's transitions follow the new current entry a second later.
    list->transiResetList->timedReset(60);
    // The letters are the window's named controls; one not made draws nothing.
    for (std::size_t slot = 0; slot < 2; ++slot)
        if (const Ref<deckletterdisplay>& letter = window->deckletter[slot])
            letter->Draw(nullptr, false, false);
    mawra::SetPlayerStateGUI(0);
}

void maw::UpdateNowPlaying()
{
    if (Globals::mmoAS())
        return;
    Globals::NowPlayingSet(
        mawra::NowPlayingFromDecks(platform::Cast<cfmixersc>(mawra::cfmixerp)->crossfaderslider->value()));
}
