// The prelisten players at the end of their track, on the constructed
// window's slow pass: the library prelisten player (an engine deck whose
// position the test sets) with the library list showing three tones, the
// playlist prelisten player with the main playlist, and the sampler
// editor's player.
#include "playerstest.h"

#include "base/settings/prefs.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/sampler/samplereditorsc.h"

using platform::New;
using platform::Ref;

namespace {

// Two constructed decks take the places of the library and playlist prelisten players, and the two
// song lists are filled with short tones. A test loads a row, starts it and seeks into it, then
// writes the deck's position by hand near its end and lets the slow pass run through passAfter.
// What the pass decided is read back from the deck's entry, its play state and the engine's
// position. The editor player and the deck protection are globals, so SetUp keeps their values and
// TearDown puts them back.
class Prelisten : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        savedProtect = Globals::ProtectActiveDeck;
        Globals::ProtectActiveDeck = false;
        mainDecks();
        // A playing main deck would make loads refused once a case turns protection on, so only
        // the case that wants this sets one playing.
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
        mawra::editorplayer = savedEditor;
        Globals::ProtectActiveDeck = savedProtect;
        playerstest::Fixture::TearDown();
    }
    // Returns the very playlist handed to the list, so a test can compare a player's entry with
    // its rows by identity and read back the position the pass writes into it.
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
    // Both prelisten players follow this setting: 1 goes on to the next row, while 0 sends the
    // finished entry back to its start.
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
    // How the pass's own load of the next row is made to fail: notLaunched clears the launched
    // flag, protectedDeck has deck A playing under protection.
    enum Refusal { loads, notLaunched, protectedDeck };
    struct Case {
        const char* what;
        qsizetype row;
        double past; // seconds past the duration
        std::int64_t setting;
        Refusal refusal;
        qsizetype after; // the row loaded after the pass; -1 none
        bool plays;
    };
    // The limit is inclusive: for a duration D the entry plays on at D + 0.99 and has ended at D +
    // 1.0. Row 2 is the last of the three, so it has no next row even with setting 1.
    const Case cases[] = {
        {"at the duration + 0.99 s", 0, 0.99, 1, loads, 0, true},
        {"+ 1 s, setting 0: back to the start", 0, 1.0, 0, loads, 0, false},
        {"+ 1 s, setting 2 as 0", 0, 1.0, 2, loads, 0, false},
        {"+ 1 s, setting 1: the next row plays", 0, 1.0, 1, loads, 1, true},
        {"the last row goes back to its start", 2, 1.0, 1, loads, 2, false},
        // A load refused before it touched the player leaves the finished
        // entry, which goes back to its start; one refused after emptying
        // the player leaves it empty. Neither plays.
        {"a next row not loaded counts as none", 0, 1.0, 1, notLaunched, 0, false},
        {"a load that emptied the player", 0, 1.0, 1, protectedDeck, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setting(c.setting);
        // Each case starts with loads allowed, since its own load has to succeed whatever the case
        // before left switched on.
        Globals::ProtectActiveDeck = false;
        decks[0]->playing = 0;
        app().launcheddone = true;
        // Drops the end position written by the previous case, so that it does not carry over to
        // the newly loaded row.
        player->position = -1;
        ASSERT_TRUE(maw::LoadTrackPreview(row(library, c.row), false));
        player->Play();
        // Seeking to 2 s first makes a later return to 0.0 visible; a player that had never left
        // its start would pass that check for nothing.
        player->Position(false, false, 0, 2.0);
        ASSERT_TRUE(settle([&] { return player->IsPlaying() && player->enginePosition() > 1.9; }));
        // With deck A playing on the one output, protection refuses loads.
        Globals::ProtectActiveDeck = c.refusal == protectedDeck;
        decks[0]->playing = c.refusal == protectedDeck ? 1 : 0;
        // The refusal is set up only after the test's own load, so it meets nothing but the load
        // the pass tries for the next row.
        app().launcheddone = c.refusal != notLaunched;
        player->position = player->Duration() + c.past;
        passAfter(20);
        app().launcheddone = true;
        EXPECT_EQ(player->TheItem, c.after < 0 ? nullptr : row(library, c.after));
        EXPECT_EQ(library->prelpos, player->position) << "the position goes into the shown playlist";
        if (c.plays) {
            EXPECT_TRUE(settle([&] { return player->IsPlaying(); }));
        } else {
            EXPECT_TRUE(settle([&] { return !player->IsPlaying(); })) << "stopped";
            // A player that was emptied has no entry whose start could be checked.
            if (c.after >= 0) {
                EXPECT_NEAR(player->enginePosition(), 0.0, 1e-3) << "at the entry's start";
            }
        }
        player->Stop();
    }
    // Paused, the position is still written on every pass.
    Globals::ProtectActiveDeck = false;
    // The last case ends with deck A playing under protection, so both are undone before this
    // load.
    decks[0]->playing = 0;
    ASSERT_TRUE(maw::LoadTrackPreview(row(library, 0), false));
    // Paused, the position is still written on every pass.
    player->position = 1.25;
    passAfter(20);
    EXPECT_EQ(library->prelpos, 1.25);
}

// Unlike the library player, this one gets no extra second: for a duration D it plays on at D -
// 0.01 and has ended at exactly D. Setting 1 then takes it from row 0 to row 1, and setting 0
// leaves row 0 stopped at its start.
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
        ASSERT_TRUE(settle([&] { return editor->IsPlaying() && editor->enginePosition() > 1.9; }));
        editor->position = editor->Duration() - c.before;
        passAfter(20);
        EXPECT_EQ(editor->TheItem, row(playlist, c.after));
        if (c.plays) {
            EXPECT_TRUE(settle([&] { return editor->IsPlaying(); }));
        } else {
            EXPECT_TRUE(settle([&] { return !editor->IsPlaying(); })) << "stopped";
            EXPECT_NEAR(editor->enginePosition(), 0.0, 1e-3) << "cued at the entry's start";
        }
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
    // The entry is taken away only after opening; the deck still plays the opened audio, so the
    // pass has just the position and the duration to go by.
    sampler->TheItem = nullptr;
    sampler->Play();
    ASSERT_TRUE(settle([&] { return sampler->IsPlaying(); }));
    sampler->position = sampler->Duration() - 0.01;
    passAfter(20);
    render();
    EXPECT_TRUE(sampler->IsPlaying());
    sampler->position = sampler->Duration();
    passAfter(20);
    EXPECT_TRUE(settle([&] { return !sampler->IsPlaying(); }));
    mawra::samplereditor->samplerpreviewplayer = saved;
}

} // namespace
