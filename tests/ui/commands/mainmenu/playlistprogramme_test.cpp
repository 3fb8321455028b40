// The main-menu items of the playlist programme on the main window's real
// decks and main playlist (generated WAV files on the bundle's engine, no
// sound device): start and stop as one toggle, the pause, the fades, the
// fade to the next song with or without a copy left for later, the loop's
// load of an empty deck and the programme from its start.
#include "tests/ui/mainroad/automix/automixtest.h"

#include "ui/main/maw.h"

namespace {

class PlaylistProgramme : public automixtest::Fixture {
protected:
    // The main playlist of the names, deck 0 holding the first entry and
    // deck 1 the second (when asked), deck `onAir` the now-playing deck,
    // playing as asked, in automatic mixing.
    void arrange(const QStringList& names, bool bothLoaded, std::int64_t onAir, bool playing)
    {
        makePlaylist(names);
        preload(0, entries[0]);
        if (bothLoaded)
            preload(1, entries[1]);
        Globals::MixModeValue = 2;
        Globals::NowPlayingSet(onAir);
        setPlaying(std::size_t(onAir), playing);
        mixer->crossfaderslider->Valuev(true, onAir == 0 ? 0.0 : 1.0);
        transport.clear();
    }
    void choose(const char* item) { window->MainMenuSelection(nullptr, QString::fromLatin1(item)); }
    void TearDown() override
    {
        decks[0]->playing = decks[1]->playing = false;
        Globals::Prefs->SetInt(QStringLiteral("fadenow play later"), 0);
        Globals::Prefs->SetInt(QStringLiteral("loop playlist"), 0);
        automixtest::Fixture::TearDown();
    }
};

TEST_F(PlaylistProgramme, StartStopStopsARunningProgrammeAndStartsItAgainAndTheStopTextTogglesAlike)
{
    arrange({"a", "b", "c"}, true, 0, true);
    choose("Start/Stop Playlist");
    ASSERT_FALSE(transport.isEmpty());
    EXPECT_EQ(transport.first(), QStringLiteral("stop 0"));
    EXPECT_FALSE(decks[0]->playing || decks[1]->playing);
    EXPECT_FALSE(maw::ProtectedModeActive());

    transport.clear();
    choose("Start/Stop Playlist");
    EXPECT_EQ(transport, (QStringList{"play 0"}));
    EXPECT_EQ(Globals::MixMode(), 2);
    EXPECT_TRUE(maw::ProtectedModeActive());

    // "Stop Playlist" is the same toggle: on a stopped programme it starts.
    decks[0]->Stop();
    arrange({"a", "b", "c"}, true, 0, false);
    Globals::MixModeValue = 0;
    choose("stop playlist");
    EXPECT_EQ(transport, (QStringList{"play 0"}));
    EXPECT_EQ(Globals::MixMode(), 2) << "manual mixing becomes automatic";
}

TEST_F(PlaylistProgramme, PauseStopsOrPlaysTheNowPlayingDeck)
{
    arrange({"a", "b", "c"}, true, 1, true);
    choose("Pause Playlist");
    EXPECT_EQ(transport, (QStringList{"stop 1"}));
    transport.clear();
    choose("Pause Playlist");
    EXPECT_EQ(transport, (QStringList{"play 1"}));
}

TEST_F(PlaylistProgramme, FadePauseFadesAPlayingProgrammeIntoAFadeOutEntryAndStartsAStoppedOneWithAFadeIn)
{
    arrange({"longa", "b", "c"}, false, 0, false);
    ASSERT_FALSE(decks[0]->ppla::IsPlaying());
    choose("Fade Start Playlist");
    EXPECT_TRUE(decks[0]->ppla::IsPlaying()) << "the engine's player runs, fading in";
    EXPECT_EQ(rows(), (QStringList{"longa", "b", "c"})) << "no Fade Out entry for a stopped deck";

    arrange({"longa", "b", "c"}, false, 0, true);
    choose("Fade Pause Playlist");
    EXPECT_EQ(rows(), (QStringList{"longa", "Fade Out", "b", "c"}));
    EXPECT_EQ(sub->plit(1)->oso->Action, 5);
    EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), 0.5) << "the fade to it has started";
    EXPECT_EQ(transport.filter(QStringLiteral("play")), QStringList{});
}

TEST_F(PlaylistProgramme, FadeNowLeavesACopyForLaterOnlyWhenAskedTo)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"Fade Now", {"longa", "b", "c"}},
        {"Fade Now Continue Later", {"longa", "b", "c", "longa"}},
    };
    for (const auto& [item, after] : cases) {
        SCOPED_TRACE(item);
        arrange({"longa", "b", "c"}, false, 0, true);
        choose(item);
        EXPECT_EQ(rows(), after);
        EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), 0.5) << "the transition has started";
        decks[0]->playing = decks[1]->playing = false;
    }
}

TEST_F(PlaylistProgramme, LoopPlaylistFillsAnEmptyMainDeckFromThePlaylist)
{
    arrange({"a", "b", "c"}, false, 0, true);
    ASSERT_EQ(on(1), QStringLiteral("-"));
    choose("Loop Playlist");
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("loop playlist"), -1), 1);
    EXPECT_EQ(on(0), QStringLiteral("a")) << "the playing deck keeps its song";
    EXPECT_EQ(on(1), QStringLiteral("b"));
}

TEST_F(PlaylistProgramme, FromStartStopsEvenOutsideTheProgrammeAndTakesListAndTransitionViewToTheTop)
{
    arrange({"a", "b", "c", "d"}, true, 0, false);
    preload(0, entries[1]);
    preload(1, entries[2]);
    sub->rTopRow = 1;
    sub->audioNavi = 1;
    choose("Playlist from Start");
    EXPECT_EQ(sub->rTopRow, 0);
    EXPECT_EQ(sub->audioNavi, 0);
    EXPECT_EQ(on(0), QStringLiteral("a"));
    EXPECT_EQ(on(1), QStringLiteral("b"));
}

} // namespace
