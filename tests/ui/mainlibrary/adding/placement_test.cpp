// The decks' entries placed at the head of the main playlist's automatic
// part when the automatic mix takes over, and the slow pass's hand change
// of the now-playing deck that leads there.
#include "tests/ui/mainlibrary/adding/addingtest.h"

#include "base/settings/prefmo.h"
#include "model/songs/song.h"
#include "ui/lists/views/specialplaylists.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using addingtest::Fixture;
using platform::New;
using platform::Ref;

class Placement : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedAutoClear = prefmo::autoclearcurrent;
        // The decks' entries "a" and "b", rows "M0" to "M3", and "a copy":
        // another entry on the song of "a".
        for (const char* name : {"a", "b", "M0", "M1", "M2", "M3"}) {
            auto song = New<Song>();
            song->titlevalue = QString::fromLatin1(name);
            entries[name] = New<plit>(song);
        }
        entries["a copy"] = New<plit>(entries["a"]->oso);
    }
    void TearDown() override
    {
        prefmo::autoclearcurrent = savedAutoClear;
        Fixture::TearDown();
    }

    // The main playlist shows these very entries, as the automatic mix
    // keeps them.
    void mainHolds(const std::vector<std::string>& names, std::int64_t topRow)
    {
        livePlaylist = New<plitli>();
        for (const std::string& name : names)
            livePlaylist->itemvalue.append(entries.at(name));
        live->LoadPlaylist(New<plitlivie>(livePlaylist), -1);
        live->rTopRow = topRow;
    }
    // The rows by name; a row holding another object than the named entry
    // shows as "?".
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (std::int64_t row = 0; row < live->ListCount(); ++row) {
            std::string name = "?";
            for (const auto& [key, entry] : entries)
                if (live->plit(row) == entry)
                    name = key;
            out.push_back(name);
        }
        return out;
    }
    void loadDecks(const char* onA, const char* onB)
    {
        decks[0]->load(onA ? entries.at(onA) : nullptr);
        decks[1]->load(onB ? entries.at(onB) : nullptr);
    }

    std::map<std::string, Ref<plit>> entries;
    std::int64_t savedAutoClear = 0;
};

TEST_F(Placement, TheDecksEntriesGoToTheHeadOfTheAutomaticPartUnlessTheyStandThere)
{
    struct Case {
        const char* name;
        std::int64_t mode;
        std::int64_t nowPlaying;
        const char* onA;
        const char* onB;
        std::vector<std::string> before;
        std::int64_t topRow;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"manual mixing", 0, 0, "a", "b", {"M0", "M1"}, 0, {"M0", "M1"}},
        {"both missing", 2, 0, "a", "b", {"M0", "M1"}, 0, {"a", "b", "M0", "M1"}},
        {"both standing", 1, 0, "a", "b", {"a", "b", "M0"}, 0, {"a", "b", "M0"}},
        {"the now-playing deck's standing", 2, 0, "a", "b", {"M0", "a", "M1"}, 1, {"M0", "a", "b", "M1"}},
        // The song stands once: at the head another entry of it counts as
        // standing there, further down it moves up.
        {"another entry on the same song", 2, 0, "a", "b", {"a copy", "M1"}, 0, {"a copy", "b", "M1"}},
        {"the same song further down", 2, 0, "a", "b", {"M0", "a copy", "M1"}, 0, {"a", "b", "M0", "M1"}},
        {"deck B plays now", 2, 1, "a", "b", {"M0"}, 1, {"M0", "b", "a"}},
        {"an empty now-playing deck", 2, 0, nullptr, "b", {"M0"}, 0, {"b", "M0"}},
        {"fewer audio rows than the start", 2, 0, "a", nullptr, {"M0"}, 2, {"M0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::MixModeValue = c.mode;
        Globals::NowPlaying = c.nowPlaying;
        Globals::otherdeck = 1 - c.nowPlaying;
        loadDecks(c.onA, c.onB);
        mainHolds(c.before, c.topRow);
        live->Selected(live->ListCount() - 1, true, true);
        maw::PlaceLoadedSongsToPlaylist();
        EXPECT_EQ(rows(), c.after);
        // The selection is cleared in every mode; an insert selects the
        // row it made.
        EXPECT_EQ(live->Selcount(), c.after.size() > c.before.size() ? 1 : 0);
    }
}

// Fake decks never play in the engine, so the now-playing deck always
// counts as paused; the other deck's playing flag and the now-playing
// deck's cue decide.
TEST_F(Placement, AHandChangeMakesThePlayingDeckTheNowPlayingDeckAsTheSettingAllows)
{
    struct Case {
        std::int64_t setting;
        std::int64_t mode;
        bool otherPlays;
        bool nowCued;
        std::int64_t nowPlaying;
    };
    const Case cases[] = {
        {0, 2, true, false, 0}, // never
        {1, 2, true, false, 0}, // semi-automatic only
        {1, 1, true, false, 1},
        {2, 2, true, true, 0},  // a cued deck keeps its role
        {2, 2, true, false, 1},
        {3, 2, true, true, 1},  // whatever the cue
        {3, 0, true, false, 0}, // manual mixing never
        {3, 2, false, false, 0},
        {7, 1, true, true, 0},  // above 4 as 2
        {7, 1, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " mode " << c.mode << " other plays "
                                        << c.otherPlays << " cued " << c.nowCued);
        prefmo::autoclearcurrent = c.setting;
        Globals::MixModeValue = c.mode;
        Globals::NowPlayingSet(0);
        loadDecks("a", "b");
        decks[1]->playing = c.otherPlays;
        decks[0]->IsCued = c.nowCued;
        mainHolds({"M0"}, 0);
        window->SlowTimer_CurrentDeckSwitch();
        EXPECT_EQ(Globals::NowPlaying, c.nowPlaying);
        EXPECT_EQ(Globals::otherdeck, 1 - c.nowPlaying);
        // After a change the main playlist follows: deck B's entry now
        // plays, deck A's comes next.
        EXPECT_EQ(rows(), c.nowPlaying == 1 ? (std::vector<std::string>{"b", "a", "M0"})
                                            : (std::vector<std::string>{"M0"}));
    }
}

} // namespace
