// Shared pieces of the deck player panel's tests: a fixture on the
// generated skin with a manual clock that keeps and restores the main
// window's registry and the settings the panel reads, and a panel built the
// way the main window builds one.
#pragma once

#include "../kit/host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/pplastate.h"
#include "model/decks/ppla.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <array>

namespace deckpaneltest {

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        ProGrophics::LoadColored();
        // Decks read their settings when they are made.
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedLongTime = Globals::isLongTimeval;
        savedKeys = mawra::SwitchDeckKeysv;
        savedPlayers = mawra::pla;
        savedSlots = mawra::PlayerStateGUI;
        savedPanels = mawra::plaview;
        savedWaves = mawra::horizontalwave;
        savedWindow = Globals::mainWindow;
        savedMixMode = Globals::MixModeValue;
        savedNowPlaying = Globals::NowPlaying;
        savedMaster = Globals::MasterPlaylist;
        savedBookmarkers = Globals::bookmarker.size();
    }
    void TearDown() override
    {
        Globals::Prefs = savedPrefs;
        Globals::isLongTimeval = savedLongTime;
        mawra::SwitchDeckKeysv = savedKeys;
        mawra::pla = savedPlayers;
        mawra::PlayerStateGUI = savedSlots;
        mawra::plaview = savedPanels;
        mawra::horizontalwave = savedWaves;
        Globals::mainWindow = savedWindow;
        Globals::MixModeValue = savedMixMode;
        Globals::NowPlaying = savedNowPlaying;
        Globals::MasterPlaylist = savedMaster;
        // The panels' strips register themselves; let them go.
        while (Globals::bookmarker.size() > savedBookmarkers)
            Globals::bookmarker.removeLast();
        skintest::freshSkin();
        inputtest::Fixture::TearDown();
    }
    // A panel for on-screen deck `slot`, made as the main window makes it.
    static platform::Ref<PlayerContainer> panel(std::int64_t slot = 0)
    {
        auto p = platform::New<PlayerContainer>();
        p->Constructor();
        p->index_for_events = slot;
        p->Construct();
        p->mind = slot;
        return p;
    }
    // Binds the panel to the deck as the main window's rebinding does, as
    // far as these tests need: the deck, then the refresh.
    static void bind(const platform::Ref<PlayerContainer>& p, const platform::Ref<ppla>& deck)
    {
        p->pla = deck;
        p->UpdatePlayer();
    }

    platform::Ref<pprefs> savedPrefs;
    std::int64_t savedLongTime = 0;
    std::int64_t savedKeys = 0;
    QList<platform::Ref<ppla>> savedPlayers;
    std::array<platform::Ref<pplastate>, 2> savedSlots{};
    std::array<platform::Ref<PlayerContainer>, 2> savedPanels;
    std::array<platform::Ref<wavec>, 2> savedWaves;
    platform::Ref<maw> savedWindow;
    std::int64_t savedMixMode = 0;
    std::int64_t savedNowPlaying = 0;
    platform::Ref<plitli> savedMaster;
    qsizetype savedBookmarkers = 0;
};

} // namespace deckpaneltest
