// The switch of the now-playing deck, the slow pass's step on the
// constructed window, by "auto clear current": two main decks of the engine
// holding 10 s tones, the now-playing one paused in the engine at a position
// of its file, the other one playing as the test says. (A whole pass would
// also complete the hand-over the engine reports done and unload the paused
// deck.)
#include "playerstest.h"

#include "base/settings/prefmo.h"
#include "ui/lists/views/specialplaylists.h"
#include "model/transitions/mixsettings.h"

namespace {

class CurrentDeck : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        savedSetting = prefmo::autoclearcurrent;
        savedNowPlaying = Globals::NowPlaying;
        mainDecks();
        for (std::size_t d = 0; d < 2; ++d) {
            entries[d] = playerstest::toneEntry(names[d]);
            ASSERT_NO_FATAL_FAILURE(open(*decks[d], names[d], entries[d]));
        }
    }
    void TearDown() override
    {
        prefmo::autoclearcurrent = savedSetting;
        Globals::NowPlayingSet(savedNowPlaying);
        playerstest::Fixture::TearDown();
    }
    const std::array<QString, 2> names{QStringLiteral("a"), QStringLiteral("b")};
    std::array<platform::Ref<plit>, 2> entries;
    std::int64_t savedSetting = 0;
    std::int64_t savedNowPlaying = 0;
};

TEST_F(CurrentDeck, ThePlayingDeckBecomesCurrentAsTheSettingAllows)
{
    enum Mode { manual = 0, semi = 1, automatic = 2 };
    struct Case {
        std::int64_t setting;
        Mode mode;
        std::int64_t current;
        bool cued;
        double at; // seconds of the paused current deck's 10 s file (cued: its start)
        bool otherPlays;
        std::int64_t after;
    };
    const Case cases[] = {
        {0, semi, 0, false, 3, true, 0},       // "Never"
        {1, semi, 0, false, 3, true, 1},       // semi only, current not cued
        {1, automatic, 0, false, 3, true, 0},  //
        {1, semi, 0, true, 0, true, 0},        // a cued current deck stays
        {2, automatic, 0, true, 0, true, 0},   //
        {2, automatic, 1, false, 3, true, 0},  // from deck B to deck A
        {3, automatic, 0, true, 0, true, 1},   // whatever its cue
        {3, semi, 0, false, 3, false, 0},      // the other deck does not play
        {3, manual, 0, false, 3, true, 0},     // never in manual mixing
        {4, automatic, 0, false, 4.9, true, 0}, // before half of its entry
        {4, automatic, 0, false, 5, true, 1},   // at half
        {4, semi, 0, false, 8, true, 1},        // past half
        {6, automatic, 0, true, 0, true, 0},    // above 4 as 2
        {6, automatic, 0, false, 3, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " mode " << c.mode << " current "
                                        << c.current << " cued " << c.cued << " at " << c.at);
        prefmo::autoclearcurrent = c.setting;
        Globals::MixModeValue = manual;
        decks[0]->playing = decks[1]->playing = -1;
        Globals::NowPlayingSet(c.current);
        // After a switch the main playlist's machinery reloads the decks;
        // every case starts from the two tones.
        for (std::size_t d = 0; d < 2; ++d) {
            if (!decks[d]->HasContent() || decks[d]->TheItem != entries[d]) {
                ASSERT_NO_FATAL_FAILURE(open(*decks[d], names[d], entries[d]));
            }
        }
        playerstest::Deck& current = *decks[std::size_t(c.current)];
        playerstest::Deck& other = *decks[std::size_t(1 - c.current)];
        current.playing = -1;
        current.Position(true, false, 0, c.at);
        ASSERT_TRUE(settle([&] { return std::abs(current.Position(0) - c.at) < 1e-3; }));
        current.IsCued = c.cued;
        other.playing = c.otherPlays ? 1 : 0;
        ASSERT_TRUE(current.IsPaused(false));
        Globals::MixModeValue = c.mode;
        main->SlowTimer_CurrentDeckSwitch();
        EXPECT_EQ(Globals::NowPlaying, c.after);
        EXPECT_EQ(Globals::otherdeck, 1 - c.after);
    }
}

} // namespace
