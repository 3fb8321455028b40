// The main window's decks as the construction leaves them, on real deck
// panels, wave deck strips, mixer and master adjust panels over an offscreen
// canvas with the generated skin: two main deck players without engine
// players, two transition preview players and the main playlist list, with
// every registry field and global the binding touches kept and restored.
#pragma once

#include "tests/support/deckslots.h"
#include "tests/ui/songlist/painttest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/smalldisplays/deckletterdisplay.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawpla.h"
#include "model/transitions/ttransiresetlist.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/transviewsc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

namespace deckstest {

using platform::New;
using platform::Ref;

// A main deck player without engine players that plays or not as the test
// says, counts as loaded while it holds an entry, and counts its unloads.
class Deck : public mawpla {
public:
    bool IsPlaying() override { return playing; }
    bool HasContent() override { return TheItem != nullptr || mawpla::HasContent(); }
    bool playing = false;
    // Counted by the wrapper that SetUp puts around events.Resetted, so it rises once for each
    // reset event, before the deck's own handler has run.
    int resets = 0;
};

// An effects panel whose Reload only counts. It doesn't call the base method, so a test can tell
// how often the binding asked for a reload without the panel doing the work.
class CountingTransEff : public transEffDisp {
public:
    void Reload() override { ++reloads; }
    int reloads = 0;
};

class Fixture : public painttest::Fixture {
protected:
    void SetUp() override
    {
        // The base goes first because the canvas used for the window below comes from it. TearDown
        // runs in the opposite order and calls the base last.
        painttest::Fixture::SetUp();
        ProGrophics::LoadColored();
        savedPrefs = Globals::Prefs;
        // Fresh settings are in place before any player is made, since players read the defaults
        // of their mixer state from them.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        // TearDown reads these back by position: 0 is NowPlaying, 1 otherdeck, 2 the mix mode and
        // 3 the layout count. Change the order in both places or not at all.
        savedNumbers = {Globals::NowPlaying, Globals::otherdeck, Globals::MixModeValue, maw::UpdUICount};
        savedManualView = Globals::ismanualdeckview;
        savedCrossfader = mawra::crossfaderslider_value;
        savedTempoView = Module2::tempoModifierView;
        // Only the length is kept. TearDown removes entries from the end until the list is this
        // long again, which relies on new ones being added at the end.
        savedBookmarkers = Globals::bookmarker.size();

        // The list must be longer than the rows the tests reach: with the navigator at 2, the two
        // slots show rows 2 and 3.
        makeList(songs(8), columns({{{"Title"}, 200}}), 1, 1024, 400);
        mawra::sublist = list;
        list->transiResetList = New<ttransiResetList>(list);

        window = New<maw>();
        window->interf = canvas;
        // The binding does nothing while this is false. The last binding test clears it and
        // expects the slots to keep their players.
        window->Constructed = true;
        Globals::mainWindow = window;
        for (std::size_t s = 0; s < 2; ++s) {
            window->entwa[s] = New<wavec>();
            window->entwa[s]->Constructor();
            window->deckletter[s] = New<deckletterdisplay>();
        }
        // The same object serves as the window's effects panel and as the transition view's, so a
        // reload through either one lands in the same counter.
        transEff = New<CountingTransEff>();
        window->pTransEff = transEff;
        // The transition view whose effects panel the window checks after
        // the decks change.
        mawra::fadeview = New<transViewsc>();
        mawra::fadeview->fxmain = transEff;
        window->OffsetPlay = New<OffsetPlaysc>();

        for (std::size_t s = 0; s < 2; ++s) {
            decks[s] = New<Deck>();
            // Main decks get 0 and 1, previews 10 and 11, the same codes the binding test uses for
            // the player it expects in a slot. The number is set before Construct runs.
            decks[s]->indd = std::int64_t(s);
            decks[s]->Construct(QStringLiteral("main"), std::int64_t(s));
            // A plain pointer, because the lambda is stored in the deck itself: a Ref captured
            // there would make the deck hold itself alive.
            Deck* raw = decks[s].get();
            decks[s]->index = std::int64_t(s);
            // Taken after Construct, and later called without a test for empty, so a handler must
            // be set by then. Wrapping it keeps the deck's normal reaction to a reset.
            const auto handler = decks[s]->events.Resetted;
            decks[s]->events.Resetted = [raw, handler] {
                ++raw->resets;
                handler();
            };
            previews[s] = New<Deck>();
            previews[s]->indd = 10 + std::int64_t(s);
            previews[s]->Construct(QString(), 0);
        }
        mawra::pla = {decks[0], decks[1]};
        mawra::transitionpreview = {previews[0], previews[1]};

        mixer = New<cfmixersc>();
        mixer->Construct();
        mawra::cfmixerp = mixer;
        adjust = New<mainadjust>();
        adjust->Construct();
        mawra::mainadjustp = adjust;
        // Both slots get their wave and panel here before the next loop makes any strip, so the
        // registry already holds both sides when the strips are constructed.
        for (std::size_t s = 0; s < 2; ++s) {
            auto wave = New<wavec>();
            wave->Constructor();
            wave->index_for_events = std::int64_t(s);
            mawra::horizontalwave[s] = wave;
            auto panel = New<PlayerContainer>();
            panel->Constructor();
            panel->index_for_events = std::int64_t(s);
            panel->Construct();
            mawra::plaview[s] = panel;
        }
        for (std::size_t s = 0; s < 2; ++s) {
            auto strip = New<wavedeckbottomsc>();
            strip->index_for_events = std::int64_t(s);
            strip->Construct();
            mawra::wavedeckbottom[s] = strip;
            playbackOptions::deckloopview[s] = New<Loopsc>();
        }
        Module2::tempoModifierView = New<tempoModifiersc>();
        Globals::ctab->Constructor(false);
        // Every test starts in manual mixing, mode 0, with the manual deck view off. A test that
        // needs another mode sets it before it binds.
        Globals::SetMixMode(true, 0);
        Globals::ismanualdeckview = false;
        guitest::showDecks(0, 1);
    }
    void TearDown() override
    {
        // The handlers are dropped before Destruct, so an event raised while a player is taken
        // down can't run them against a half-dismantled fixture.
        for (const Ref<Deck>& deck : {decks[0], decks[1], previews[0], previews[1]}) {
            deck->events = {};
            deck->Destruct();
        }
        // The deck strips register themselves; let them go.
        while (Globals::bookmarker.size() > savedBookmarkers)
            Globals::bookmarker.removeLast();
        mawra::pla.clear();
        mawra::transitionpreview = {};
        mawra::PlayerStateGUI = {};
        mawra::plaview = {};
        mawra::wavedeckbottom = {};
        mawra::horizontalwave = {};
        mawra::cfmixerp = mawra::mainadjustp = nullptr;
        list->transiResetList = nullptr;
        mawra::sublist = nullptr;
        mawra::fadeview = nullptr;
        playbackOptions::deckloopview = {};
        Module2::tempoModifierView = savedTempoView;
        Globals::mainWindow = nullptr;
        window = nullptr;
        mixer = nullptr;
        adjust = nullptr;
        Globals::NowPlaying = savedNumbers[0];
        Globals::otherdeck = savedNumbers[1];
        // The mode was read from the plain value but goes back through the setter, the same way
        // the tests change it.
        Globals::SetMixMode(true, savedNumbers[2]);
        maw::UpdUICount = savedNumbers[3];
        Globals::ismanualdeckview = savedManualView;
        mawra::crossfaderslider_value = savedCrossfader;
        Globals::Prefs = savedPrefs;
        painttest::Fixture::TearDown();
    }

    // The row of the main playlist, counted from its top row.
    Ref<::plit> row(std::int64_t n) const { return list->AudioItemT(n, 0); }

    Ref<pprefs> savedPrefs;
    std::array<std::int64_t, 4> savedNumbers{};
    bool savedManualView = false;
    double savedCrossfader = 0.5;
    Ref<tempoModifiersc> savedTempoView;
    qsizetype savedBookmarkers = 0;
    Ref<maw> window;
    Ref<CountingTransEff> transEff;
    // The same objects as in mawra::pla, kept under their test type so that a test can set playing
    // directly.
    std::array<Ref<Deck>, 2> decks;
    std::array<Ref<Deck>, 2> previews;
    Ref<cfmixersc> mixer;
    Ref<mainadjust> adjust;
};

} // namespace deckstest
