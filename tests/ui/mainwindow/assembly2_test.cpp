// The last two construction stages on a window left as the first two leave
// it: the wiring of the third, the completion of the fourth, a failing step
// that stops the construction with the window unconstructed, and the
// refresh hook the fourth installs.
#include "tests/ui/mainwindow/assemblytest.h"

#include "base/globals/globalsettings.h"
#include "platform/exceptions.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/platform/pguitimer.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/lists/columnsc.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlist/sublisttabbuttons.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using assemblytest::Fixture;
using Globals::InterfaceRefresh;
using platform::Ref;

using Assembly = Fixture;

TEST_F(Assembly, ThirdStageBuildsThePoolTheListsAndTheDecks)
{
    window->ConstructStage3();

    // The bar pool, sized before its bars were built (the canvas registers
    // them when the whole construction runs); the canvas's own timer is off
    // again.
    ASSERT_EQ(window->CollapseDevice.size(), 36u);
    for (const Ref<CollapseDevicesc>& bar : window->CollapseDevice) {
        EXPECT_EQ(bar->wid, 1024);
        EXPECT_EQ(bar->hei, 18);
        EXPECT_TRUE(bar->isUIDevice_notzoomrelated);
    }
    ASSERT_TRUE(window->interf->pguitimerp);
    EXPECT_EQ(window->interf->pguitimerp->Mode(), platform::TimerMode::Off);
    EXPECT_FALSE(window->Constructed);

    // Loop panels, shared by the deck panel's strip, tied to the deck and
    // the mixer's filter type selector.
    const auto mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    for (std::size_t j = 0; j < 2; ++j) {
        const Ref<Loopsc> loop = playbackOptions::deckloopview[j];
        ASSERT_TRUE(loop) << j;
        EXPECT_EQ(loop->wid, 512);
        EXPECT_EQ(loop->hei, 29);
        EXPECT_EQ(loop->pla.Get(), mawra::pla[qsizetype(j)]);
        EXPECT_EQ(mawra::plaview[j]->lpp->loopview, loop);
        EXPECT_EQ(mixer->filtermodecontrol[j]->pla, mawra::pla[qsizetype(j)]);
        // The pitch buttons repeat while held; the deck uses its panel's slider.
        EXPECT_TRUE(mawra::plaview[j]->pitchaddbutton->AcceptRepeatMouseDrag);
        EXPECT_TRUE(mawra::plaview[j]->pitchremovebutton->AcceptRepeatMouseDrag);
        EXPECT_TRUE(mawra::plaview[j]->AcceptRepeatMouseDrag);
        EXPECT_EQ(mawra::pla[qsizetype(j)]->cont_pitch, mawra::plaview[j]->pitchslider);
    }
    for (std::int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(window->effChainp(i)->_index, i);
        EXPECT_EQ(window->effChainp(i)->hei, 32);
    }

    // The transition view and its effects panel know each other.
    EXPECT_EQ(window->pTransEff->main.Get(), mawra::fadeview);
    EXPECT_EQ(mawra::fadeview->fxmain.Get(), window->pTransEff);
    EXPECT_EQ(window->pTransEff->pxydisp->main.Get(), window->pTransEff);
    EXPECT_EQ(mawra::fadeview->sublist, mawra::sublist);
    EXPECT_EQ(mawra::fadeview->ContentOKv, 1) << "the view's construction leaves nothing to show";

    // Lists in their hosts, the main playlist with its recalculator.
    EXPECT_EQ(mawra::tlistview->Item, Ref<plisterSuper>(mawra::tlist));
    EXPECT_EQ(mawra::sublistview->Item, Ref<plisterSuper>(mawra::sublist));
    EXPECT_EQ(mawra::DrawerListview->Item, Ref<plisterSuper>(mawra::drawerlist));
    EXPECT_EQ(mawra::playlistmenucview->Item, Ref<plisterSuper>(mawra::playlistmenuc));
    EXPECT_EQ(mawra::locationslistview->Item, mawra::locationslist);
    ASSERT_TRUE(mawra::sublist->transiResetList);
    EXPECT_TRUE(mawra::tlist->editableScrollSpeed);
    EXPECT_TRUE(mawra::sublist->editableScrollSpeed);
    EXPECT_FALSE(mawra::drawerlist->editableScrollSpeed);
    const auto locations = platform::Cast<plister>(mawra::locationslist);
    ASSERT_EQ(locations->curColumns->Column.size(), 1);
    EXPECT_EQ(locations->curColumns->Column[0]->Width, 800);
    EXPECT_EQ(locations->DefaultRowHeight(), 16);
    EXPECT_EQ(locations->DefaultTextSize, 10);
    EXPECT_EQ(locations->DefaultFont, QStringLiteral("System"));
    ASSERT_EQ(mawra::playlistmenuc->curColumns->Column.size(), 1);
    EXPECT_EQ(mawra::playlistmenuc->curColumns->Column[0]->Width, 1000);
    EXPECT_TRUE(mawra::playlistarea->playlisttabbutton->Toggle());
    EXPECT_FALSE(mawra::playlistarea->RequestsTabbutton->Toggle());
    EXPECT_TRUE(window->EditorDisplay->OffMode);

    // The decks: "main" 0 and 1; the editor and prelisten players unnamed.
    struct Player {
        const char* name;
        Ref<ppla> deck;
        QString connector;
        std::int64_t index;
    };
    for (const Player& p : {Player{"deck A", mawra::pla[0], QStringLiteral("main"), 0},
                            Player{"deck B", mawra::pla[1], QStringLiteral("main"), 1},
                            Player{"editor", mawra::editorplayer, QString(), 0},
                            Player{"prelisten", maw::PreviewPlayer, QString(), 0}}) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.deck->connector, p.connector);
        EXPECT_EQ(p.deck->connectorInd, p.index);
        EXPECT_TRUE(p.deck->DefaultPlayerState);
    }
    EXPECT_TRUE(mawra::editorplayer->cont_pitch);
    EXPECT_EQ(mawra::editorplayer->wave.Get(), window->EditorWave);
    EXPECT_EQ(window->EditorWave->pla, mawra::editorplayer);
    EXPECT_EQ(maw::PreviewPlayer->wave.Get(), mawra::libraryarea->waver);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(mawra::PlayerStateGUI[i], mawra::pla[qsizetype(i)]->PlayerState());
        EXPECT_EQ(mawra::horizontalwave[i]->pla, mawra::pla[qsizetype(i)]);
        EXPECT_EQ(window->entwa[i]->pla, mawra::pla[qsizetype(i)]);
        EXPECT_EQ(window->entwa[i]->entirec, 1);
        EXPECT_EQ(mawra::wavedeckbottom[i]->wavedeckdisplay->pla, mawra::pla[qsizetype(i)]);
    }

    // The pitch-bend pass walks the main decks, then decks C to G.
    EXPECT_EQ(keybmod::plal[0], mawra::pla[0]);
    EXPECT_EQ(keybmod::plal[1], mawra::pla[1]);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(keybmod::plal[2 + i], playbackOptions::deckaltview[i]->pla) << i;
    for (std::size_t i = 7; i < 10; ++i)
        EXPECT_FALSE(keybmod::plal[i]) << i;
}

TEST_F(Assembly, FourthStageCompletesTheWindow)
{
    const auto mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    double crossfaderWhenRead = -1;
    window->mawPrefs->GetmawState = [&](const Ref<pprefFile>&) {
        crossfaderWhenRead = mixer->crossfaderslider->value();
    };
    window->ConstructStage3();
    mixer->crossfaderslider->value(0.1);
    window->ConstructStage4();

    EXPECT_DOUBLE_EQ(crossfaderWhenRead, 0.5) << "centred before the saved state is applied";
    for (const auto& strip : mawra::wavedeckbottom) {
        EXPECT_TRUE(strip->wavedeckdisplay->OffMode);
        EXPECT_EQ(strip->wavedeckdisplay->OffTextindex, 0);
    }
    EXPECT_EQ(window->iTunesScripts->State(), platform::ThreadState::Running);
    EXPECT_EQ(window->MidiInput->ledscleared, 1) << "every LED switched off";
    EXPECT_EQ(mawra::previewview[0]->player, maw::PreviewPlayer);
    EXPECT_EQ(mawra::previewview[1]->player, mawra::editorplayer);
    EXPECT_EQ(mawra::previewview[0]->mawprel, 0);
    EXPECT_EQ(mawra::previewview[1]->mawprel, 1);
    EXPECT_EQ(mawra::pLastPreview, maw::PreviewPlayer);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(mawra::horizontalwave[i]->zoomcont[0].Get(), mawra::plaview[i]->wavefzoom);
    EXPECT_EQ(mawra::fadeview->zoomcont.Get(), mawra::transitioneditormawp->zoomer);
    const auto adjust = platform::Cast<mainadjust>(mawra::mainadjustp);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(mixer->deckbpm[i]->hasRightClick);
        EXPECT_TRUE(adjust->masterDeckBPM[i]->hasRightClick);
    }
    EXPECT_TRUE(window->Constructed);

}

// A missing object at a step stops the construction there: the failure
// reaches the caller, the window stays unconstructed and no refresh hook is
// installed; steps done before stay done.
TEST_F(Assembly, AFailingStepLeavesTheWindowUnconstructed)
{
    guitest::MawRequests requests;
    struct Case {
        const char* name;
        std::function<void(Fixture&)> breakIt;
        bool poolMade;     // the collapse bars came before the failing step
        bool firstViewsOk; // deck views before the failing one were refreshed
    };
    const Case cases[] = {
        {"no transition effects panel", [](Fixture& f) { f.window->pTransEff = nullptr; }, false, false},
        {"no editor timeline display", [](Fixture& f) { f.window->EditorDisplay = nullptr; }, true, false},
        {"no transition editor panel", [](Fixture&) { mawra::transitioneditormawp = nullptr; }, true, false},
        {"deck E view without a player", [](Fixture&) { playbackOptions::deckaltview[2]->pla = nullptr; }, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.breakIt(*this);
        EXPECT_THROW(
            {
                window->ConstructStage3();
                window->ConstructStage4();
            },
            platform::MissingObjectException);
        EXPECT_FALSE(window->Constructed);
        EXPECT_EQ(window->CollapseDevice.size(), c.poolMade ? 36u : 0u);
        const auto adjust = platform::Cast<mainadjust>(mawra::mainadjustp);
        EXPECT_FALSE(adjust->masterDeckBPM[0]->hasRightClick);
        const std::int64_t before = requests.mixModeSwitches;
        Globals::SetMixMode(false, 2);
        EXPECT_EQ(requests.mixModeSwitches, before) << "no hook installed";
    }
}

TEST_F(Assembly, RefreshHookSendsEachKindToItsOwnerUntilRemoved)
{
    guitest::MawRequests requests;
    window->ConstructStage3();
    window->ConstructStage4();

    const std::int64_t switches = requests.mixModeSwitches;
    // The switch itself may need panels this fixture window lacks (the tempo
    // modifier view among them); here only that the hook reaches it counts.
    try {
        Globals::SetMixMode(false, 2);
    } catch (const platform::MissingObjectException&) {
    }
    EXPECT_EQ(requests.mixModeSwitches, switches + 1);
    Globals::SetMixMode(true, 0);
    EXPECT_EQ(requests.mixModeSwitches, switches + 1) << "a quiet assignment asks for no refresh";

    const std::int64_t layouts = maw::UpdUICount;
    Globals::refreshInterface(InterfaceRefresh::Layout);
    EXPECT_EQ(maw::UpdUICount, layouts + 1);
    const std::int64_t resets = mawra::sublist->listTimeAdd->resets;
    Globals::refreshInterface(InterfaceRefresh::ListTimes);
    EXPECT_EQ(mawra::sublist->listTimeAdd->resets, resets + 1);
    const std::int64_t artwork = mawra::albumArtRefreshes;
    Globals::refreshInterface(InterfaceRefresh::LibraryAlbumArt);
    EXPECT_EQ(mawra::albumArtRefreshes, artwork + 1);

    maw::RemoveRefreshHook();
    const std::int64_t s0 = requests.mixModeSwitches, l0 = maw::UpdUICount;
    const std::int64_t r0 = mawra::sublist->listTimeAdd->resets, a0 = mawra::albumArtRefreshes;
    for (InterfaceRefresh what :
         {InterfaceRefresh::Layout, InterfaceRefresh::SourceList, InterfaceRefresh::LibraryAlbumArt,
          InterfaceRefresh::RealtimeAutolist, InterfaceRefresh::ListTimes, InterfaceRefresh::SyncEQs,
          InterfaceRefresh::LimiterControls, InterfaceRefresh::MixMode})
        Globals::refreshInterface(what);
    Globals::SetMixMode(false, 2);
    EXPECT_EQ(requests.mixModeSwitches, s0);
    EXPECT_EQ(maw::UpdUICount, l0);
    EXPECT_EQ(mawra::sublist->listTimeAdd->resets, r0);
    EXPECT_EQ(mawra::albumArtRefreshes, a0);
}

} // namespace
