// The fixture of the assembly tests: the generated skin, fresh settings, the
// current tab and a library, the ten samplers and the five deck playlists
// the start-up makes before the window, and a window object with its
// platform window and named controls, offscreen. construct() runs the whole
// construction; TearDown lets go of everything it registered, breaking the
// links between decks, panels and documents.
#pragma once

#include "tests/app/apptest.h"
#include "tests/ui/kit/host/hosttest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skinmanager/timedigits.h"
#include "base/globals/interfacerefresh.h"
#include "base/settings/prefmo.h"
#include "base/system/macfullscreen.h"
#include "composition/complayer.h"
#include "ui/main/assembly/backgrounddecks.h"
#include "composition/newfeatures.h"
#include "model/decks/ppla.h"
#include "model/lists/plitli.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "tools/developer/ver75add.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/main/controls/droptargsc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/ptabviesc.h"
#include "model/library/tabmodule.h"
#include "ui/lists/columnsc.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/lists/songlistsc.h"
#include "ui/library/panels/editorplayerclass.h"
#include "ui/main/tapcountersc.h"
#include "ui/transitions/transitioneditormaw.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/transitions/offsetplaybackgroundsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

namespace assembly1test {

inline const QString label = QStringLiteral("ui-main-window");

// Stands the main window just short of its construction, so a test can change the surroundings
// before calling construct(). SetUp saves each global it is about to replace, builds the start-up
// objects, then the window, and last fills in what the window and the registry still lack.
// TearDown goes the other way: the refresh hook first, then the links between objects, then the
// window, then the saved values. Much of the state lives in globals and statics, so anything new
// that SetUp or construct() registers needs a matching release here, or it reaches the next test.
class Fixture : public hosttest::Fixture {
protected:
    // The order matters: the base fixture and the skin come first, then settings, tab and library,
    // then samplers and playlists, and the window last, because its layout and controls are made
    // against all of these.
    void SetUp() override
    {
        hosttest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        // The list's scroll bar pieces and the list settings, as the skin and
        // settings passes make them.
        Globals::CreateGrophics2();
        imageModul::CreateTimePics();
        // Each old value is read just before it is overwritten; a save moved below its assignment
        // would make TearDown restore the test's own value.
        savedRowHeight = Globals::ListRowHeight;
        Globals::ListRowHeight = 16;
        // Taken before freshSettings() runs, so that TearDown puts back the settings from before
        // the test.
        savedPrefs = Globals::Prefs;
        freshSettings();
        savedTab = Globals::ctab;
        // Copying the list copies its references too, so the earlier libraries stay alive while
        // the global list holds only the test's own.
        savedLibraries = tabmodule::libraries();
        savedSamplers = prefmo::numSamplers;
        prefmo::numSamplers = 3;
        savedWidth = macfullscreenmodule::mawwidth;
        savedHeight = macfullscreenmodule::mawheight;
        // Fixes the window size before Layout() is called, so that results don't depend on the
        // size an earlier test left behind.
        macfullscreenmodule::mawwidth = 1024;
        macfullscreenmodule::mawheight = 700;
        auto library = platform::New<plitLibrary>();
        library->library->Name(QStringLiteral("Main Library"));
        tabmodule::libraries() = {library};
        // Index 0 is the only valid one here, since the list above holds a single library.
        tabmodule::curlib = 0;
        Globals::ctab = platform::New<TabClass>();
        Globals::ctab->Constructor(false);
        // What the start-up makes before the window: the samplers and the
        // playlists of the five further decks.
        for (std::int64_t bank = 0; bank < 10; ++bank)
            sampmo::Main[std::size_t(bank)] = platform::New<SamplerClass>(bank);
        // The playlist has to exist before its view, which takes it as a constructor argument.
        // Both arrays use the same index, so view 3 shows playlist 3.
        for (std::size_t j = 0; j < 5; ++j) {
            playbackOptions::deckaltPlist[j] = platform::New<plitli>();
            playbackOptions::deckaltPlistview[j] = platform::New<plitlivie>(playbackOptions::deckaltPlist[j]);
        }
        // The main system's vocoder panel, made right after the sound system
        // first starts.
        newfeatures::init();
        // Read after newfeatures::init(), so what TearDown puts back is whatever slot 3 holds at
        // this point. Slots 0 to 2 are not saved; releaseAssembly() clears them.
        savedComplayer3 = Globals::complayerp[3];
        main = platform::New<maw>();
        main->Layout();
        main->CreateControls();
        // Runs after CreateControls() because it fills only the slots still empty; run earlier, it
        // would take the place of controls the window makes itself.
        makeMissingControls();
        fillRegistry();
    }

    // The window's named controls the first stage uses, where the window's
    // own creation does not make them yet.
    void makeMissingControls()
    {
        // This player is a static of the window class and outlives any one window.
        // releaseAssembly() clears it, so each test gets a new one here.
        if (!maw::PreviewPlayer)
            maw::PreviewPlayer = platform::New<ppla>();
        if (!main->MainTabPanel)
            main->MainTabPanel = platform::New<MainTabPanelsc>();
        // The loop goes by reference, so the new container lands in the window's own slot and not
        // in a copy.
        for (auto& background : main->SpectrumBackground)
            if (!background)
                background = platform::New<scContainer>();
        if (!main->OffsetPlayBackground)
            main->OffsetPlayBackground = platform::New<offsetplaybackgroundsc>();
        if (!main->OffsetPlay)
            main->OffsetPlay = platform::New<OffsetPlaysc>();
    }

    // The registry's panels, lists and decks the first stage wires, for as
    // long as the registry's own construction leaves them to the caller;
    // once it makes them it replaces these.
    static void fillRegistry()
    {
        // The panels are only created, not constructed, so the headings are attached by hand
        // before the panel goes into the registry.
        auto library = platform::New<LibraryContainer>();
        library->ListHeading = platform::New<columnsc>();
        library->DrawerListHeading = platform::New<columnsc>();
        mawra::libraryarea = library;
        auto playlists = platform::New<PlaylistContainer>();
        playlists->subListHeading = platform::New<sublistheadersc>();
        mawra::playlistarea = playlists;
        mawra::tlist = platform::New<tlistsc>();
        mawra::sublist = platform::New<sublistsc>();
        mawra::editorplayer = platform::New<editorplayerclass>();
        // One wave and one panel for each main deck; index i matches the deck at the same place in
        // mawra::pla, which is set at the end with two entries.
        for (std::size_t i = 0; i < 2; ++i) {
            mawra::horizontalwave[i] = platform::New<wavec>();
            mawra::plaview[i] = platform::New<PlayerContainer>();
        }
        mawra::transitioneditormawp = platform::New<transitioneditormaw>();
        mawra::fadeview = platform::New<transViewsc>();
        mawra::tapcounter = platform::New<tapcountersc>();
        mawra::pla = {platform::New<ppla>(), platform::New<ppla>()};
    }

    // GoogleTest calls this even when SetUp failed half way, which is why main and its members are
    // tested before use.
    void TearDown() override
    {
        // An empty hook goes in before anything is released, so a refresh asked for during the
        // teardown can't reach a window that is being taken apart.
        Globals::setInterfaceRefreshHook({});
        // Done while the window still exists, so the panels are detached before their host is
        // destructed below.
        releaseAssembly();
        if (main && main->interf)
            main->interf->Destruct(0);
        if (main && main->window)
            main->window->hide();
        // The fixture's reference and the global one both have to go, or the window would stay
        // alive into the next test.
        main = nullptr;
        Globals::mainWindow = nullptr;
        for (auto& sampler : sampmo::Main)
            sampler = nullptr;
        // The view goes before the playlist it was built on, the reverse of SetUp.
        for (std::size_t j = 0; j < 5; ++j) {
            playbackOptions::deckaltPlistview[j] = nullptr;
            playbackOptions::deckaltPlist[j] = nullptr;
        }
        Globals::complayerp[3] = savedComplayer3;
        prefmo::numSamplers = savedSamplers;
        Globals::ListRowHeight = savedRowHeight;
        macfullscreenmodule::mawwidth = savedWidth;
        macfullscreenmodule::mawheight = savedHeight;
        // Drops the test's library, unless something else still refers to it, and brings back the
        // earlier list.
        tabmodule::libraries() = savedLibraries;
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
        // The base fixture goes last, as it was set up first and everything above was built on it.
        hosttest::Fixture::TearDown();
    }

    // Every deck, panel and document the construction registered goes with
    // the registry's references.
    static void releaseAssembly()
    {
        // Destructs the view before the slot is cleared, since afterwards nothing here could reach
        // it to cut its links. The parameter is a reference to the slot itself, so the global is
        // what becomes null, and an empty slot is simply left empty.
        const auto cutView = [](platform::Ref<deckaltviewsc>& view) {
            if (view)
                view->Destruct();
            view = nullptr;
        };
        for (auto& view : playbackOptions::deckaltview)
            cutView(view);
        for (auto& view : playbackOptions::deckaltviewcomp)
            cutView(view);
        for (auto& view : playbackOptions::deckaltview_transitionsampleprelisten)
            cutView(view);
        // These views are only let go, without the Destruct() call the three groups above get.
        for (auto& view : playbackOptions::complview)
            view = nullptr;
        // Cuts the links between the players while the slots still lead to them; the slots
        // themselves are emptied further down, after the background decks are released. Index 3 is
        // left out because TearDown restores it from savedComplayer3.
        for (std::size_t i = 0; i < 3; ++i) {
            if (Globals::complayerp[i])
                Globals::complayerp[i]->subclp = nullptr;
        }
        assembly::releaseBackgroundDecks();
        for (std::size_t i = 0; i < 3; ++i) {
            Globals::complayerp[i] = nullptr;
        }
        for (auto& loop : playbackOptions::loopViewAlt)
            loop = nullptr;
        for (auto& loop : playbackOptions::loopViewComp)
            loop = nullptr;
        // Takes the deck away from the panel before dropping it, so that a panel still referred to
        // elsewhere no longer holds on to a deck.
        const auto cutTempo = [](platform::Ref<tempoModifiersc>& panel) {
            if (panel)
                panel->SetPla(nullptr);
            panel = nullptr;
        };
        cutTempo(Module2::tempoModifierView);
        for (auto& panel : Module2::tempoModifierViewA)
            cutTempo(panel);
        for (auto& panel : Module2::tempoModifierViewComp)
            cutTempo(panel);
        // Covers all ten sampler banks, not just the three that prefmo::numSamplers is set to.
        for (std::size_t i = 0; i < 10; ++i) {
            sampmo::disp[i] = nullptr;
            sampmo::cnt[i] = nullptr;
        }
        // Has to come before releaseRegistry(), which empties mawra::fadeview: after that the test
        // would be false and the view's three references would never be cut.
        if (mawra::fadeview) {
            mawra::fadeview->smpPlay = nullptr;
            mawra::fadeview->list = nullptr;
            mawra::fadeview->sublist = nullptr;
        }
        smpmod::smpPlayViewp = nullptr;
        effm::pMainmband = nullptr;
        playbackOptions::droptargview = nullptr;
        playbackOptions::ppausermouse = nullptr;
        ver75add::tasklist = nullptr;
        ArtworkModule::artworkbrowserdevp = nullptr;
        newfeatures::cdvocviewp = nullptr;
        releaseRegistry();
        maw::PreviewPlayer = nullptr;
    }

    // The registry's panels, lists and players.
    static void releaseRegistry()
    {
        // Empties the list instead of nulling its entries, so no index into it is valid until
        // fillRegistry() or the construction fills it again.
        mawra::pla.clear();
        mawra::editorplayer = nullptr;
        mawra::pLastPreview = nullptr;
        // Assigning an empty value resets the whole group at once, so these lines need no change
        // if the number of entries does.
        mawra::transitionpreview = {};
        mawra::PlayerStateGUI = {};
        mawra::horizontalwave = {};
        mawra::plaview = {};
        mawra::wavedeckbottom = {};
        mawra::previewview = {};
        mawra::sublist = nullptr;
        mawra::tlist = nullptr;
        mawra::drawerlist = nullptr;
        mawra::requestsbox = nullptr;
        mawra::sublistview = nullptr;
        mawra::fadeview = nullptr;
        mawra::libraryarea = nullptr;
        mawra::playlistarea = nullptr;
        mawra::samplereditor = nullptr;
        mawra::transitioneditormawp = nullptr;
        mawra::tapcounter = nullptr;
        mawra::cfmixerp = nullptr;
        mawra::mainadjustp = nullptr;
        mawra::maincontrolsp = nullptr;
        mawra::playingsonginfo = nullptr;
        mawra::manualshufflep = nullptr;
        mawra::browser = {};
        mawra::searchfieldp = nullptr;
    }

    // The whole construction, as the start-up runs it.
    void construct() { main->Construct(); }

    // Set late in SetUp, so it is null if an earlier step there failed.
    platform::Ref<maw> main;
    platform::Ref<pprefs> savedPrefs;
    platform::Ref<TabClass> savedTab;
    QList<platform::Ref<plitLibrary>> savedLibraries;
    platform::Ref<compLayer> savedComplayer3;
    std::int64_t savedSamplers = 3;
    std::int64_t savedRowHeight = 0;
    std::int64_t savedWidth = 0;
    std::int64_t savedHeight = 0;
};

} // namespace assembly1test
