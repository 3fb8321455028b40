// The fixture of the display step tests: the slow pass fixture (the main
// window constructed whole over the recording stand-in engine, a manual
// clock far from its start) with the mix mode, the now-playing deck and the
// list clock's idle limit put back after each test.
#pragma once

#include "tests/ui/mainroad/slow/slowpasstest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "platform/clock.h"

namespace displaystest {

class Fixture : public slowpasstest::Fixture {
protected:
    void SetUp() override
    {
        slowpasstest::Fixture::SetUp();
        savedNowPlaying = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
        savedCounterReset = prefmo::manualcounterreset;
        prefmo::manualcounterreset = 5;
    }
    void TearDown() override
    {
        for (const platform::Ref<ppla>& deck : mawra::pla)
            if (deck && deck->HasContent())
                deck->Reset(false);
        Globals::NowPlaying = savedNowPlaying;
        Globals::otherdeck = savedOther;
        prefmo::manualcounterreset = savedCounterReset;
        slowpasstest::Fixture::TearDown();
    }

    // Main deck i holds an entry with that title and artist.
    platform::Ref<ppla> loadTrack(std::int64_t i, const QString& title, const QString& artist)
    {
        const platform::Ref<ppla> deck = loadDeck(i, title);
        deck->TheItem->Artist(artist);
        return deck;
    }
    // What the stand-in engine answers of every player: playing or not.
    static void playing(bool on)
    {
        VortaStandin::result("player_state_playing", on ? 1 : 0);
        VortaStandin::result("player_state_playingf", on ? 1 : 0);
    }

    std::int64_t savedNowPlaying = 0;
    std::int64_t savedOther = 1;
    double savedCounterReset = 5;
};

} // namespace displaystest
