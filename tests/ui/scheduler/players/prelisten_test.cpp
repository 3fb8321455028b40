// The prelisten players at the end of their track, on the constructed
// window's slow pass: the library prelisten player (an engine deck whose
// position the test sets) with the library list showing three tones, the
// playlist prelisten player with the main playlist, and the sampler
// editor's player.
#include "playerstest.h"

#include "app/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "ui/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/sampler/samplereditorsc.h"

using platform::New;
using platform::Ref;

namespace {

class Prelisten : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        savedProtect = Globals::ProtectActiveDeck;
        Globals::ProtectActiveDeck = false;
        mainDecks();
        for (const Ref<playerstest::Deck>& d : decks)
            d->playing = 0;
        player = deck(0, false);
        maw::PreviewPlayer = player;
        savedEditor = mawra::editorplayer;
        editor = deck(0, false);
        mawra::editorplayer = editor;
        ASSERT_TRUE(mawra::tlist && mawra::sublist);
        library = fill(mawra::tlist, {"alpha", "beta", "gamma"});
        playlist = fill(mawra::sublist, {"one", "two"});
    }
    void TearDown() override
    {
        mawra::PreviewItem = nullptr;
        maw::lastPreviewRequest = maw::lastSubPreviewRequest = nullptr;
        mawra::editorplayer = savedEditor;
        Globals::ProtectActiveDeck = savedProtect;
        playerstest::Fixture::TearDown();
    }
    static Ref<plitli> fill(const Ref<songListsc>& list, std::initializer_list<const char*> names)
    {
        auto shown = Module2::NewEditPlaylist();
        for (const char* name : names)
            shown->itemvalue.append(playerstest::toneEntry(QString::fromLatin1(name), 4));
        list->lockload[0] = 0;
        list->LoadPlaylist(New<plitlivie>(shown), -1);
        list->UnSelectAll();
        return shown;
    }
    Ref<plit> row(const Ref<plitli>& shown, qsizetype i) const { return shown->itemvalue[i]; }
    void setting(std::int64_t value) { Globals::Prefs->SetInt(QStringLiteral("prel play next"), value); }

    Ref<playerstest::Deck> player;
    Ref<playerstest::Deck> editor;
    Ref<ppla> savedEditor;
    Ref<plitli> library;
    Ref<plitli> playlist;
    bool savedProtect = false;
};

TEST_F(Prelisten, TheLibraryPrelistenEndsOneSecondPastItsDuration)
{
    struct Case {
        const char* what;
        qsizetype row;
        double past; // seconds past the duration
        std::int64_t setting;
        bool refused;
        qsizetype after; // the row loaded after the pass
        bool plays;
    };
    const Case cases[] = {
        {"at the duration + 0.99 s", 0, 0.99, 1, false, 0, true},
        {"+ 1 s, setting 0: back to the start", 0, 1.0, 0, false, 0, false},
        {"+ 1 s, setting 2 as 0", 0, 1.0, 2, false, 0, false},
        {"+ 1 s, setting 1: the next row plays", 0, 1.0, 1, false, 1, true},
        {"the last row goes back to its start", 2, 1.0, 1, false, 2, false},
        {"a next row that does not load counts as none", 0, 1.0, 1, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setting(c.setting);
        Globals::ProtectActiveDeck = false;
        decks[0]->playing = 0;
        player->position = -1;
        ASSERT_TRUE(maw::LoadTrackPreview(row(library, c.row), false));
        player->Play();
        player->Position(false, false, 0, 2.0);
        ASSERT_TRUE(player->IsPlaying());
        // The protected deck A plays on the one output: loads are refused.
        Globals::ProtectActiveDeck = c.refused;
        decks[0]->playing = c.refused ? 1 : 0;
        player->position = player->Duration() + c.past;
        passAfter(20);
        EXPECT_EQ(player->TheItem, row(library, c.after));
        EXPECT_EQ(player->IsPlaying(), c.plays);
        if (!c.plays)
            EXPECT_NEAR(player->enginePosition(), 0.0, 1e-3) << "stopped at the entry's start";
        EXPECT_EQ(library->prelpos, player->position) << "the position goes into the shown playlist";
        player->Stop();
    }
    // Paused, the position is still written on every pass.
    player->position = 1.25;
    passAfter(20);
    EXPECT_EQ(library->prelpos, 1.25);
}

TEST_F(Prelisten, ThePlaylistPrelistenEndsAtItsDuration)
{
    struct Case {
        double before; // seconds before the duration
        std::int64_t setting;
        qsizetype after;
        bool plays;
    };
    const Case cases[] = {
        {0.01, 1, 0, true},
        {0.0, 0, 0, false},
        {0.0, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " s before the end, setting " << c.setting);
        setting(c.setting);
        editor->position = -1;
        ASSERT_TRUE(maw::LoadTrackPreviewSub(row(playlist, 0), false));
        editor->Play();
        editor->Position(false, false, 0, 2.0);
        editor->position = editor->Duration() - c.before;
        passAfter(20);
        EXPECT_EQ(editor->TheItem, row(playlist, c.after));
        EXPECT_EQ(editor->IsPlaying(), c.plays);
        if (!c.plays)
            EXPECT_NEAR(editor->enginePosition(), 0.0, 1e-3) << "cued at the entry's start";
        editor->Stop();
    }
}

TEST_F(Prelisten, TheSamplerEditorsPlayerStopsAtItsDurationWithoutAnEntry)
{
    ASSERT_TRUE(mawra::samplereditor);
    const Ref<playerstest::Deck> sampler = deck(0, false);
    const Ref<ppla> saved = mawra::samplereditor->samplerpreviewplayer;
    mawra::samplereditor->samplerpreviewplayer = sampler;
    ASSERT_NO_FATAL_FAILURE(open(*sampler, QStringLiteral("alpha"), row(library, 0)));
    sampler->TheItem = nullptr;
    sampler->Play();
    sampler->position = sampler->Duration() - 0.01;
    passAfter(20);
    EXPECT_TRUE(sampler->IsPlaying());
    sampler->position = sampler->Duration();
    passAfter(20);
    EXPECT_FALSE(sampler->IsPlaying());
    mawra::samplereditor->samplerpreviewplayer = saved;
}

} // namespace
