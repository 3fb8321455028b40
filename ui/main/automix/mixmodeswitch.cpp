// The interface's part of a change of the mix mode: Globals::SetMixMode
// stores the mode and announces it through the refresh hook, which lands
// here; afterwards the setter hands the mode to the engine.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "model/decks/nowplayingdeck.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/controls/genbutra.h"
#include "ui/main/window/mawwatch.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

void maw::MixModeSwitch()
{
    mawWatch().mixModeSwitch();
    const std::int64_t mode = Globals::MixMode();
    const std::int64_t old = Globals::PreviousMixMode();
    const Ref<songListsc> list = mawra::sublist;
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    const Ref<crossfadersliderra> crossfader = mixer->crossfaderslider;
    const Ref<ppla> deckA = mawra::deckPlayer(0);
    const Ref<ppla> deckB = mawra::deckPlayer(1);

    // A top row past the list's end goes back to the first row.
    if (list->ListCount() < list->rTopRow)
        list->ClearNonRealTime();
    // The playlist clock starts with a running mix, and again with a new mode.
    if (ProtectedModeActive() && PlaylistElapsed == 0)
        PlaylistElapsed = platform::Microseconds();
    if (mode != old)
        PlaylistElapsed = platform::Microseconds();

    Globals::NowPlayingSet(mawra::NowPlayingFromDecks(crossfader->value()));
    if (Globals::mmoAS() && mawra::deckPlayer(Globals::NowPlaying)->IsPlaying())
        crossfader->value(double(Globals::NowPlaying));
    if ((mode == 1 || mode == 2) && old == 0)
        PlaceLoadedSongsToPlaylist();

    const Ref<transitioneditormaw> editor = mawra::transitioneditormawp;
    editor->StopTransitionPreview();
    amo::SetOffsetPlayParametes(0, 0, -1, 0);
    amo::SetOffsetPlayParametes(1, 1, -1, 0);
    OffsetPlay->Reset();
    OffsetPlay->Draw(nullptr, false, false);
    mawra::fadeview->Navi(0, -1);
    UpdTransPlay(0);

    const Ref<maincontrolssc> controls = platform::Cast<maincontrolssc>(mawra::maincontrolsp);
    controls->manualbutton->Toggle(mode == 0);
    controls->semibutton->Toggle(mode == 1);
    controls->autobutton->Toggle(mode == 2);
    editor->TransitionSolo(true, editor->TransitionSolo());
    if (mode == 2) {
        deckA->crossfaderfiltermode = false;
        deckB->crossfaderfiltermode = false;
        for (const auto& button : mixer->crossfaderfiltermodecontrol)
            button->Draw(nullptr, false, false);
    }

    list->InvalidateCell(-1, -1);
    AutoLoad(false);
    NowPlayingChanged();
    if (Globals::mmoMan())
        crossfader->value(0.5);
    if (mode != old && prefmo::autoheaddisab == 0)
        UpdUI(true, 0, 0);
    CheckLoadTransitionPlayers(0);
    list->TimeEvent(0, 90);
    pTransEff->SetChains();

    if (Globals::mmoMan()) {
        smpmod::resetprelisten();
        // The chains of the slots named "Deck F" and "Deck G" take input again.
        for (std::size_t i = 0; i < 2; ++i)
            for (std::size_t j = 0; j < 2; ++j)
                effm::Container[8 + i][j]->setNoInput(false);
    }
}
