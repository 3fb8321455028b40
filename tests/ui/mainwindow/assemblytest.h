// The fixture of the last two construction stages: a main window whose
// controls, registry panels, decks and views stand as the first two stages
// leave them, on the generated skin, with every global the stages set kept
// and restored.
#pragma once

#include "tests/ui/songlist/painttest.h"

#include "base/files/blankthread.h"
#include "base/globals/interfacerefresh.h"
#include "base/settings/mawpreferences.h"
#include "base/settings/prefs.h"
#include "input/zembriomidi.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/effects/effchainpdisplay.h"
#include "input/keys/keybmod.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/sourcescontainer.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlist/sublisttabbuttons.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"

namespace assemblytest {

using platform::New;
using platform::Ref;

// Builds by hand the state the third stage expects, so the last two stages can be tested without
// running the first two. SetUp saves the globals and calls build(); TearDown removes the hook,
// stops the thread, empties the registry and only then lets the window go. The members are public
// because tests reach window through a plain Fixture reference in their lambdas. One test also
// calls TearDown() and SetUp() again for each of its cases, so the pair must work repeatedly on
// one object and leave nothing behind in the globals.
class Fixture : public painttest::Fixture {
public:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        // Held here so the earlier settings survive while the test works on a freshly initialised
        // set.
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedUpdUI = maw::UpdUICount;
        savedMixMode = Globals::MixModeValue;
        // The panels read their list columns from a complete tab.
        savedTab = Globals::ctab;
        // Must be in place before build(), which constructs those panels.
        Globals::ctab = New<TabClass>();
        Globals::ctab->Constructor(false);
        // Comes last, when all saved values have been taken, because it starts to overwrite the
        // registry and the window globals.
        build();
    }
    void TearDown() override
    {
        // The fourth stage installs this hook. It is removed first, so that no refresh reaches the
        // window or the registry while they are emptied.
        maw::RemoveRefreshHook();
        // The fourth stage leaves this thread running, so it is stopped before the window that
        // owns it is dropped. After a test that ran only the third stage the call is made all the
        // same.
        if (window && window->iTunesScripts)
            window->iTunesScripts->StopRun(120);
        // The panels whose children point back at them let them go.
        if (mawra::libraryarea)
            mawra::libraryarea->Release();
        // Release() needs the panel itself, so both calls come before the registry's references
        // are cleared below.
        if (mawra::sourcesarea)
            mawra::sourcesarea->Release();
        mawra::pla.clear();
        mawra::plaview = {};
        mawra::cfmixerp = nullptr;
        mawra::mainadjustp = nullptr;
        mawra::samplereditor = nullptr;
        mawra::fadeview = nullptr;
        mawra::libraryarea = nullptr;
        mawra::playlistarea = nullptr;
        mawra::sourcesarea = nullptr;
        // The assignment runs from right to left, so all four lists end up null.
        mawra::tlist = mawra::sublist = mawra::drawerlist = mawra::requestsbox = nullptr;
        mawra::tlistview = mawra::sublistview = mawra::DrawerListview = mawra::locationslistview = nullptr;
        mawra::playlistmenucview = nullptr;
        mawra::locationslist = nullptr;
        mawra::playlistmenuc = nullptr;
        mawra::editorplayer = nullptr;
        mawra::horizontalwave = {};
        mawra::wavedeckbottom = {};
        mawra::previewview = {};
        mawra::pLastPreview = nullptr;
        mawra::transitioneditormawp = nullptr;
        mawra::PlayerStateGUI = {};
        playbackOptions::deckaltview = {};
        playbackOptions::deckloopview = {};
        // After the third stage this table refers to the decks as well: entries 0 and 1 to the
        // main decks, 2 to 6 to those of the five deck views. Without this line they would outlive
        // the registry that was just cleared.
        keybmod::plal = {};
        maw::PreviewPlayer = nullptr;
        Globals::mainWindow = nullptr;
        // The host is destructed while window still holds it, and after the registry has let its
        // panels go.
        if (window && window->interf)
            window->interf->Destruct(0);
        window = nullptr;
        maw::UpdUICount = savedUpdUI;
        // Assigned directly and not through SetMixMode(), so that restoring the value doesn't ask
        // for a refresh.
        Globals::MixModeValue = savedMixMode;
        Globals::Prefs = savedPrefs;
        Globals::ctab = savedTab;
        painttest::Fixture::TearDown();
    }

    // What the window object and the first two stages leave for the last two.
    void build()
    {
        window = New<maw>();
        // Set before the canvas and the panels are made, so code that looks up the main window
        // during their construction finds this one.
        Globals::mainWindow = window;
        auto host = New<mawcanvas>(window);
        // The width matters to the tests: the third stage's collapse bars are expected to be 1024
        // wide.
        host->canvas()->resize(1024, 700);
        window->interf = host;
        // These loops go by reference to fill the window's own slots; the size of each set is
        // decided by the window class.
        for (auto& panel : window->effChainpSet)
            panel = New<effChainpDisplayClass>();
        for (auto& panel : window->EffectsBottom)
            panel = New<scContainer>();
        for (auto& pad : window->DualAdjustBackground)
            pad = New<DualAdjustsc>();
        window->pTransEff = New<transEffDisp>();
        window->TransitionNavigator = New<TransitionNavigatorSC>();
        window->EditorWave = New<wavec>();
        for (auto& wave : window->entwa)
            wave = New<wavec>();
        window->EditorDisplay = New<EditorDisplayClasssc>();
        window->OffsetPlay = New<OffsetPlaysc>();
        window->mawPrefs = New<mawPreferences>();
        window->iTunesScripts = New<blankthread>();
        window->MidiInput = New<ZembrioMidi>();
        maw::PreviewPlayer = New<ppla>();

        // The two decks are plain objects; tying them to panels, waves and connectors is left to
        // the third stage, which is what the tests check.
        mawra::pla = {New<ppla>(), New<ppla>()};
        for (std::size_t i = 0; i < 2; ++i) {
            auto panel = New<PlayerContainer>();
            panel->Constructor();
            // The index is set between Constructor() and Construct(), so the panel already knows
            // which deck it belongs to while it builds its children. The strip below is treated
            // the same way.
            panel->index_for_events = std::int64_t(i);
            panel->Construct();
            panel->mind = std::int64_t(i);
            mawra::plaview[i] = panel;
            mawra::horizontalwave[i] = New<wavec>();
            auto strip = New<wavedeckbottomsc>();
            strip->index_for_events = std::int64_t(i);
            strip->Construct();
            mawra::wavedeckbottom[i] = strip;
        }
        auto mixer = New<cfmixersc>();
        mixer->Construct();
        mawra::cfmixerp = mixer;
        auto adjust = New<mainadjust>();
        adjust->Construct();
        mawra::mainadjustp = adjust;
        auto sampler = New<samplereditorsc>();
        // The sampler editor is not constructed, so the two parts it needs are given to it
        // directly.
        sampler->samplersource = New<SamplerSourceView>();
        sampler->samplertimeline = New<RemixerTimeline>();
        mawra::samplereditor = sampler;
        mawra::fadeview = New<transViewsc>();
        auto editor = New<transitioneditormaw>();
        // The fourth stage hands this zoomer to the transition view, and its test compares the
        // two.
        editor->zoomer = New<fzoomsubvert>();
        mawra::transitioneditormawp = editor;

        // The library, playlist and sources panels register their lists,
        // hosts and prelisten strips as they are built.
        auto library = New<LibraryContainer>();
        // Registered and given its parent before Construct(), so both can be found while the panel
        // builds its children.
        mawra::libraryarea = library;
        library->Parentx = Ref<pgui>(host);
        library->Construct();
        // The locations list has no class of its own yet; a plain list
        // stands in for it.
        mawra::locationslist = New<plister>();
        auto playlist = New<PlaylistContainer>();
        playlist->Constructor();
        mawra::playlistarea = playlist;
        playlist->Construct();
        // The panel's two tab buttons come with the main window's list tabs.
        playlist->playlisttabbutton = New<playlisttabbuttonsc>();
        playlist->RequestsTabbutton = New<RequestsTabButtonsc>();
        auto sources = New<SourcesContainer>();
        // The qualified name calls the version of the base class sc, whatever SourcesContainer
        // declares under that name.
        sources->sc::Constructor();
        mawra::sourcesarea = sources;
        sources->Construct();

        // Indices 0 to 4 stand for decks C to G, so deckaltview[2] is deck E, the one a failure
        // case leaves without a player.
        for (std::size_t i = 0; i < 5; ++i) {
            auto view = New<deckaltviewsc>();
            view->Constructor(std::int64_t(i), 0, QString(), false);
            view->Construct();
            // Set after Construct(), so the view ends up with this deck whatever its construction
            // put there. Its default state is supplied here too, which build() does for no other
            // deck.
            view->pla = New<ppla>();
            view->pla->DefaultPlayerState = New<pplastate>();
            playbackOptions::deckaltview[i] = view;
        }
    }

    // The order is fixed: the two main decks, the prelisten player, the editor player, then the
    // decks of the views. After build() that makes 2 + 2 + 5 = 9 entries. Empty views are skipped,
    // but a player that is null is added as it stands, so callers have to allow for null entries.
    std::vector<Ref<ppla>> allDecks() const
    {
        std::vector<Ref<ppla>> out(mawra::pla.begin(), mawra::pla.end());
        out.push_back(maw::PreviewPlayer);
        out.push_back(mawra::editorplayer);
        for (const auto& view : playbackOptions::deckaltview)
            if (view)
                out.push_back(view->pla);
        return out;
    }

    // Globals::mainWindow refers to the same window, so TearDown clears both.
    Ref<maw> window;
    Ref<pprefs> savedPrefs;
    Ref<TabClass> savedTab;
    std::int64_t savedUpdUI = 0;
    std::int64_t savedMixMode = 0;
};

} // namespace assemblytest
