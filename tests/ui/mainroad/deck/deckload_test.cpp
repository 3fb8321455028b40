// The main window's deck commands on two fake main decks (they play when the
// test says so and count as loaded while they hold an entry) with the real
// deck panels, wave-deck strips, mixer and main playlist list: the load
// road's result codes, the main playlist's repair after a failed load and
// the user's clears in the automatic modes, where the automatic modes' drops
// and loads land in the main playlist, the manual drop on a deck wave view,
// the artwork store and the dragged position of a deck wave view.
#include "tests/ui/mainwindow/deckstest.h"
#include "tests/support/mainplaylist.h"
#include "tests/support/mawrequests.h"

#include "model/lists/openfailed.h"
#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/main/menus/canvasmenurows.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Each test works on the window's commands through three things kept in step here: the two fake
// decks, the main playlist in mawra::sublist and the global deck and mix settings. The order
// matters: freshMain() makes the entries, and loadBoth() then puts two of them on the decks. A
// case that changes the playlist therefore starts with freshMain() again, or it would see the rows
// its predecessor left.
class DeckLoad : public deckstest::Fixture {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the decks that are rewired below.
        deckstest::Fixture::SetUp();
        savedProtect = Globals::ProtectActiveDeck;
        Globals::ProtectActiveDeck = false;
        // These tests provoke failed loads on purpose, so the shared count starts from zero and is
        // zeroed again at the end.
        filemod::FailCount = 0;
        // An unloaded deck no longer plays, as a real one.
        for (const Ref<deckstest::Deck>& deck : decks) {
            // The handler is stored in the deck itself, so it captures a plain pointer and adds no
            // reference to its own owner.
            deckstest::Deck* raw = deck.get();
            // The handler already in place is kept and called from the new one; without that, the
            // base fixture's reaction to an unload would be lost. It is called unconditionally, so
            // the base must have set one.
            const auto handler = deck->events.Resetted;
            deck->events.Resetted = [raw, handler] {
                // Cleared before the old handler runs, so that handler already sees a stopped
                // deck.
                raw->playing = false;
                handler();
            };
        }
        freshMain();
    }
    // A new main playlist of eight entries, all loaded; with textOnTop a
    // text entry stands above them.
    void freshMain(bool textOnTop = false)
    {
        entries.clear();
        for (int n = 0; n < 8; ++n)
            entries.push_back(missing(QStringLiteral("row %1").arg(n)));
        // The helper object was constructed from the old list, so it is detached before that list
        // is let go. TearDown does the same.
        if (main)
            main->transiResetList = nullptr;
        // The text goes into a copy. entries keeps just the eight audio entries, so entries[6] and
        // entries[7] mean the same with or without a text on top.
        std::vector<Ref<::plit>> rows = entries;
        if (textOnTop) {
            const Ref<::plit> text = missing(QStringLiteral("a text"));
            // Action 2 is what makes this row a text. It takes row 0, so "row 0" stands at row 1
            // and "row 7" at row 8, nine rows in all.
            text->Song()->Action = 2;
            rows.insert(rows.begin(), text);
        }
        main = guitest::mainPlaylistOf(rows);
        main->transiResetList = New<ttransiResetList>(main);
        // The window's commands find the playlist through this global, so a new list has no effect
        // on them until it is set here.
        mawra::sublist = main;
    }
    void TearDown() override
    {
        Globals::ProtectActiveDeck = savedProtect;
        filemod::FailCount = 0;
        prefmo::openfailedwin.clear();
        // The base fixture's own list is put back before the test's list is released, so the
        // global does not keep the test's list.
        mawra::sublist = list;
        main->transiResetList = nullptr;
        main = nullptr;
        deckstest::Fixture::TearDown();
    }

    // An entry whose file cannot be found.
    static Ref<::plit> missing(const QString& title)
    {
        // The path leads nowhere, so opening fails. Title and artist are still set, because a
        // failed load shows them: "gone" appears as "Someone - gone".
        auto song = New<Song>();
        song->titlevalue = title;
        song->artist(QStringLiteral("Someone"));
        song->path(QStringLiteral("/nonexistent/") + title + QStringLiteral(".wav"));
        return New<::plit>(song);
    }
    // Both decks hold an entry (of the list's last rows) and stop; deck
    // now is the now-playing deck.
    void loadBoth(std::int64_t now)
    {
        // The entries are set directly, without the load road, which would fail on their missing
        // files. Rows 6 and 7 lie far enough down that the checks on the first three rows do not
        // meet them.
        decks[0]->TheItem = entries[6];
        decks[1]->TheItem = entries[7];
        decks[0]->playing = decks[1]->playing = false;
        Globals::NowPlaying = now;
        Globals::otherdeck = 1 - now;
    }
    void mode(std::int64_t m)
    {
        // The modes are 0 for manual, 1 for semi-automatic and 2 for automatic mixing. The decks
        // are then shown in a fixed arrangement, so a case does not depend on the one before it.
        Globals::SetMixMode(true, m);
        guitest::showDecks(0, 1);
    }
    wavedeckdisplaysc& display(std::size_t slot) { return *mawra::wavedeckbottom[slot]->wavedeckdisplay; }

    // Counts audio entries from the current one: row(0) is the current entry and row(1) the next.
    // A check on row(0) therefore holds whether the list moved its top row on or removed its first
    // row.
    Ref<::plit> row(std::int64_t n) const { return main->AudioItemT(n, 0); }

    bool savedProtect = false;
    std::vector<Ref<::plit>> entries;
    Ref<songListsc> main;
};

// No case can end in a load, because the entries' files do not exist. What differs is the reason,
// the code returned and whether the deck keeps its entry.
TEST_F(DeckLoad, TheLoadRoadAnswersWithItsCodesAndClearsTheDeckUnlessItIsProtected)
{
    mode(0);
    struct Case {
        const char* name;
        bool protect, playing, entry, onOtherDeck;
        std::int64_t code;
        bool cleared;
    };
    // The first two cases differ only in the protection. Playing alone does not refuse a load: the
    // second case gets as far as clearing the deck and then fails on the missing file.
    const Case cases[] = {
        {"a protected playing deck refuses", true, true, true, false, maw::LoadRefused, false},
        {"a playing deck without protection", false, true, true, false, maw::LoadNotLoaded, true},
        {"no entry", false, false, false, false, maw::LoadNoEntry, true},
        {"the other deck holds this very entry", false, false, true, true, maw::LoadNotLoaded, true},
        {"a file that cannot be found", false, false, true, false, maw::LoadNotLoaded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadBoth(0);
        // Kept to prove that a refusal leaves the very same entry object on the deck, not just
        // some entry.
        const Ref<::plit> held = decks[0]->TheItem;
        decks[0]->playing = c.playing;
        Globals::ProtectActiveDeck = c.protect;
        const Ref<::plit> e = c.entry ? missing(QStringLiteral("gone")) : nullptr;
        // Replaces what loadBoth() put on deck B, so both the load and deck B refer to one entry
        // object.
        if (c.onOtherDeck)
            decks[1]->TheItem = e;
        // Switched on beforehand, so an off display afterwards can only come from the load.
        display(0).SetOff(false, 0);

        EXPECT_EQ(window->ZembrioLoadTrackInternal(0, e), c.code);
        EXPECT_EQ(decks[0]->TheItem == nullptr, c.cleared);
        if (!c.cleared) {
            EXPECT_EQ(decks[0]->TheItem, held) << "nothing changed";
            EXPECT_FALSE(display(0).OffMode);
        } else if (e) {
            // The title shows on the display switched off with label 5.
            EXPECT_TRUE(display(0).OffMode);
            EXPECT_EQ(display(0).OffTextindex, 5);
            EXPECT_EQ(display(0).LocalTitleArtist, "Someone - gone");
            EXPECT_EQ(display(0).SongItem, e);
        } else {
            EXPECT_TRUE(display(0).OffMode);
            EXPECT_EQ(display(0).OffTextindex, 0) << "deck A's empty label";
        }
        EXPECT_EQ(decks[1]->TheItem, c.onOtherDeck ? e : entries[7]) << "the other deck is left alone";
        // The deck is stopped and unprotected for the second call, so even the first case now gets
        // past the refusal and fails on its missing file.
        decks[0]->playing = false;
        Globals::ProtectActiveDeck = false;
        EXPECT_FALSE(window->ZembrioLoadTrack(0, e)) << "only code 0 is a load";
    }
}

// A failed load onto the now-playing deck gives up the current entry, and one onto the other deck
// gives up the entry after it. In manual mixing the playlist is independent of the decks and stays
// as it was.
TEST_F(DeckLoad, InTheAutomaticModesAFailedUserLoadTakesTheDecksEntryOutOfTheMainPlaylist)
{
    struct Case {
        const char* name;
        std::int64_t mode, deck;
        std::int64_t topShift; // the current entry moved on by this many
        std::int64_t rowsLost; // rows taken out of the list
    };
    // The -1 is not compared with anything: a topShift of 1 takes the first branch below, which
    // looks only at row(0).
    const Case cases[] = {
        {"automatic, onto the now-playing deck", 2, 0, 1, -1},
        {"semi-automatic, onto the other deck", 1, 1, 0, 1},
        {"manual", 0, 0, 0, 0},
    };
    // The repair alone: the automatic mix's reload after it, which would
    // try (and drop) the list's rows of missing files one by one, waits
    // with a window whose construction has not completed.
    window->Constructed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshMain();
        mode(c.mode);
        loadBoth(0);
        const std::int64_t rows = main->ListCountAudio();
        // Both are taken before the load, as the positions shift afterwards: here they are "row 1"
        // and "row 2".
        const Ref<::plit> second = row(1);
        const Ref<::plit> third = row(2);

        EXPECT_FALSE(window->LoadTrackAsUser(c.deck, missing(QStringLiteral("gone"))));
        if (c.topShift == 1) {
            // The list either moves its top row on or drops its first row.
            EXPECT_EQ(row(0), second) << "the current entry is the next one now";
        } else if (c.rowsLost == 1) {
            // Eight entries become seven, and "row 2" moves up to the place of "row 1". Checking
            // the position as well as the count shows that the right entry left.
            EXPECT_EQ(main->ListCountAudio(), rows - 1);
            EXPECT_EQ(row(1), third) << "the second entry is gone";
        } else {
            EXPECT_EQ(main->ListCountAudio(), rows);
            EXPECT_EQ(row(1), second);
        }
        EXPECT_EQ(Globals::NowPlaying, 0);
        filemod::FailCount = 0;
    }
}

// Automatic mixing is chosen because a single entry that fails to open on the now-playing deck
// would move the playlist on. A group must not, although none of its three items opens.
TEST_F(DeckLoad, AGroupTriesEachItemAndCountsAsLoadedEvenWhenNoneOpens)
{
    mode(2);
    loadBoth(0);
    main->rTopRow = 0;
    const Ref<::plit> first = row(0);
    auto group = New<::plit>(New<Song>());
    for (const char* title : {"one", "two", "three"})
        group->AddItem(missing(QString::fromLatin1(title)));
    // Without all three items in the group, the checks below would say nothing about trying one
    // after another.
    ASSERT_EQ(group->Count, 3);

    EXPECT_TRUE(window->LoadTrackAsUser(0, group));
    EXPECT_FALSE(decks[0]->TheItem) << "the deck was cleared and nothing opened";
    EXPECT_EQ(row(0), first) << "a group repairs no main playlist";
    EXPECT_EQ(Globals::NowPlaying, 0);
}

// Both commands share one table: they must take the same entry out of the playlist as the cleared
// deck stood for, the current one for the now-playing deck and the next one for the other.
TEST_F(DeckLoad, TheUsersClearsKeepTheMainPlaylistInStepInTheAutomaticModes)
{
    enum Op { Eject, BeforeLoad };
    struct Case {
        const char* name;
        std::int64_t mode;
        Op op;
        std::int64_t deck;
        bool otherLoaded, otherPlaying, protect, deckPlaying;
        bool cleared;
        std::int64_t topShift, rowsLost, nowPlaying;
        // The slider starts at 0.2, so 0.5 means the clear centred it and 0.2 that it was left
        // alone. It is centred when an automatic mode clears a deck while the other one stands
        // still.
        double crossfader;
    };
    // The first two cases differ in the other deck: the now-playing role passes to deck B only if
    // that deck holds a track, otherwise it stays with deck A. Protection matters only together
    // with playing, so the protected deck that stands is cleared like an unprotected one.
    const Case cases[] = {
        {"eject the now-playing deck, the other holds a track", 2, Eject, 0, true, false, false, false, true, 1, 0, 1,
         0.5},
        {"eject the now-playing deck, the other is empty", 2, Eject, 0, false, false, false, false, true, 1, 0, 0, 0.5},
        {"eject the other deck", 2, Eject, 1, true, false, false, false, true, 0, 1, 0, 0.5},
        {"clear the other deck before a user load", 1, BeforeLoad, 1, true, false, false, false, true, 0, 1, 0, 0.5},
        {"the other deck plays: the crossfader stays", 2, Eject, 1, true, true, false, false, true, 0, 1, 0, 0.2},
        {"a protected playing deck", 2, Eject, 0, true, false, true, true, false, 0, 0, 0, 0.2},
        {"a protected deck that stands", 2, Eject, 0, false, false, true, false, true, 1, 0, 0, 0.5},
        {"manual mixing", 0, Eject, 1, true, false, false, false, true, 0, 0, 0, 0.2},
    };
    // The clears and the list's repair alone, without the automatic mix's
    // reload of the list's rows of missing files (see above).
    window->Constructed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshMain();
        mode(c.mode);
        loadBoth(0);
        // Everything named other refers to the deck that is not cleared: for deck 1 that is deck
        // 0.
        const std::int64_t other = 1 - c.deck;
        if (!c.otherLoaded)
            decks[std::size_t(other)]->TheItem = nullptr;
        decks[std::size_t(other)]->playing = c.otherPlaying;
        decks[std::size_t(c.deck)]->playing = c.deckPlaying;
        Globals::ProtectActiveDeck = c.protect;
        // An off-centre start is needed, as a slider already at 0.5 could not show whether it was
        // moved.
        mixer->crossfaderslider->Valuev(true, 0.2);
        const std::int64_t rows = main->ListCountAudio();
        const Ref<::plit> second = row(1);
        const Ref<::plit> third = row(2);

        if (c.op == Eject)
            window->ClearDeckUser(c.deck);
        else
            window->ClearDeckBeforeLoadUser(c.deck);

        EXPECT_EQ(decks[std::size_t(c.deck)]->TheItem == nullptr, c.cleared);
        if (c.topShift == 1)
            EXPECT_EQ(row(0), second) << "the first entry went";
        else if (c.rowsLost == 1)
            EXPECT_EQ(row(1), third) << "the second entry went";
        else {
            EXPECT_EQ(main->ListCountAudio(), rows);
            EXPECT_EQ(row(1), second);
        }
        EXPECT_EQ(Globals::NowPlaying, c.nowPlaying);
        EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), c.crossfader);
        decks[0]->playing = decks[1]->playing = false;
        Globals::ProtectActiveDeck = false;
    }
}

// With deck B as the now-playing deck, the left on-screen deck stands for player 1 and the right
// one for player 0, unless the fixed view keeps each player on its own side. Screen deck and
// player are thus different numbers in several cases.
TEST_F(DeckLoad, InTheAutomaticModesDropsAndLoadsGoToTheMainPlaylistAtTheDecksRow)
{
    // Collects the deck loads that are asked for, so the test can show that a command changed only
    // the playlist.
    guitest::MawRequests requests;
    enum Command { Drop, OpenFile, Menu };
    struct Case {
        const char* name;
        Command command;
        std::int64_t target; // the on-screen deck, or for OpenFile the player
        bool nowPlaying, otherPlaying, protect, manualView;
        std::int64_t navi;
        std::int64_t row; // where the entry lands, -1 nowhere
        // Counted by player, not by place on the screen: the drop on on-screen deck 1 in the first
        // case empties player 0.
        std::array<bool, 2> cleared;
    };
    // A protected playing deck turns an entry away only while its place is the playing entry. With
    // the navigator two on, the place is row 2 and the entry is accepted there. A menu load onto
    // the playing now-playing deck is turned away even without protection, whereas a drop clears
    // that deck and lands at row 0.
    const Case cases[] = {
        {"drop on the playing other deck", Drop, 1, false, true, false, false, 0, 1, {true, false}},
        {"drop on the playing now-playing deck", Drop, 0, true, false, false, false, 0, 0, {false, true}},
        {"drop on the protected playing now-playing deck", Drop, 0, true, false, true, false, 0, -1, {false, false}},
        {"the same with the navigator two on", Drop, 0, true, false, true, false, 2, 2, {false, false}},
        {"fixed deck view: the now-playing deck on the right", Drop, 1, false, false, false, true, 0, 0,
         {false, false}},
        {"open file on the protected playing now-playing deck", OpenFile, 1, true, false, true, false, 0, -1,
         {false, false}},
        {"open file on the other deck", OpenFile, 0, true, false, true, false, 0, 1, {false, false}},
        {"menu load onto the left while it plays", Menu, 0, true, false, false, false, 0, -1, {false, false}},
        {"menu load onto the right", Menu, 1, true, false, false, false, 0, 1, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshMain();
        mode(2);
        // Deck B plays now.
        loadBoth(1);
        Globals::ismanualdeckview = c.manualView;
        decks[1]->playing = c.nowPlaying;
        decks[0]->playing = c.otherPlaying;
        Globals::ProtectActiveDeck = c.protect;
        // The current entry is pinned to the first row and the navigator counts onward from it, so
        // the expected rows can be given as plain numbers.
        main->rTopRow = 0;
        main->audioNavi = c.navi;
        const std::int64_t rows = main->ListCountAudio();
        const Ref<::plit> e = missing(QStringLiteral("new"));

        if (c.command == Drop) {
            auto item = New<InternalDragItem>(QStringLiteral("songlist"));
            // The second entry must not arrive: the list may grow by one row only.
            item->plit = {e, missing(QStringLiteral("ignored"))};
            window->LoadToDeckFromDrag(c.target, item, QStringLiteral("wave") + QString::number(c.target));
        } else if (c.command == OpenFile) {
            EXPECT_EQ(window->LoadTrackAsUserT(c.target, e), c.row >= 0);
        } else {
            window->DeckSongLoad(c.target, e);
        }

        if (c.row < 0) {
            EXPECT_EQ(main->ListCountAudio(), rows);
        } else {
            ASSERT_EQ(main->ListCountAudio(), rows + 1);
            // Compares the oso and not the entry object, because a copied entry shares the oso of
            // its source and counts as well.
            EXPECT_EQ(main->plit(c.row)->oso, e->oso) << "the entry itself";
        }
        EXPECT_EQ(decks[0]->TheItem == nullptr, c.cleared[0]);
        EXPECT_EQ(decks[1]->TheItem == nullptr, c.cleared[1]);
        EXPECT_TRUE(requests.userLoads.empty()) << "no deck is loaded";
        decks[0]->playing = decks[1]->playing = false;
        Globals::ProtectActiveDeck = false;
        main->audioNavi = 0;
    }
}

// The commands reach the playlist by different ways but must agree on the row, so most situations
// are repeated for several callers.
TEST_F(DeckLoad, EveryEntryForADeckInTheAutomaticModesGoesToTheDecksPlaceInTheMainPlaylist)
{
    // The list menus' load, the deck panel's open-file load, a drop on a
    // deck and the deck's playlist-entries menu.
    enum Caller { Menu, OpenFile, Drop, DeckMenu };
    // Indexed by Caller, so the order must follow the enum.
    const char* const names[] = {"menu load", "open file", "drop", "deck's entries menu"};
    struct Case {
        Caller caller;
        const char* situation;
        std::int64_t target; // on-screen deck for Menu and Drop, else the player
        std::int64_t nowPlaying;
        bool manualView, textOnTop;
        std::int64_t navi;
        std::int64_t row; // where the entry lands
    };
    // With a text on top, the current entry "row 0" is at row 1 and the next at row 2, so the
    // other deck's place is 2 and the now-playing deck's is 1. With the navigator at 7 the current
    // entry is "row 7" at row 8; the place after it is row 9, the end of a list of nine rows.
    const Case cases[] = {
        // A text entry above the current one keeps its row: the other deck's
        // place is the row of the entry after the current one.
        {Menu, "text on top, the other deck", 1, 0, false, true, 0, 2},
        {OpenFile, "text on top, the other deck", 1, 0, false, true, 0, 2},
        {Drop, "text on top, the other deck", 1, 0, false, true, 0, 2},
        {DeckMenu, "text on top, the other deck", 1, 0, false, true, 0, 2},
        {DeckMenu, "text on top, the now-playing deck", 0, 0, false, true, 0, 1},
        {Menu, "text on top, the now-playing deck, navigator one on", 0, 0, false, true, 1, 2},
        {OpenFile, "text on top, the now-playing deck, navigator one on", 0, 0, false, true, 1, 2},
        {Drop, "text on top, the now-playing deck, navigator one on", 0, 0, false, true, 1, 2},
        // Past the last entry: the end of the list.
        {Menu, "text on top, navigator on the last entry, the other deck", 1, 0, false, true, 7, 9},
        {OpenFile, "text on top, navigator on the last entry, the other deck", 1, 0, false, true, 7, 9},
        {Drop, "text on top, navigator on the last entry, the other deck", 1, 0, false, true, 7, 9},
        // Fixed deck view with deck B now playing: the right deck shows it,
        // so its place is the current entry's.
        {Menu, "fixed view, the right deck plays now", 1, 1, true, false, 0, 0},
        {Drop, "fixed view, the right deck plays now", 1, 1, true, false, 0, 0},
        {OpenFile, "fixed view, deck B plays now", 1, 1, true, false, 0, 0},
        {DeckMenu, "fixed view, deck B plays now", 1, 1, true, false, 0, 0},
        {Menu, "fixed view, the left deck does not play now", 0, 1, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << names[c.caller] << ": " << c.situation);
        freshMain(c.textOnTop);
        mode(2);
        loadBoth(c.nowPlaying);
        Globals::ismanualdeckview = c.manualView;
        main->rTopRow = 0;
        main->audioNavi = c.navi;
        // Counts the text row too, as the expected positions do: nine with a text on top, eight
        // without.
        const std::int64_t rows = main->ListCount();
        const Ref<::plit> e = missing(QStringLiteral("new"));

        switch (c.caller) {
        case Menu:
            window->DeckSongLoad(c.target, e);
            break;
        case OpenFile:
            EXPECT_TRUE(window->LoadTrackAsUserT(c.target, e));
            break;
        case Drop: {
            auto item = New<InternalDragItem>(QStringLiteral("songlist"));
            item->plit = {e};
            window->LoadToDeckFromDrag(c.target, item, QStringLiteral("wave") + QString::number(c.target));
            break;
        }
        case DeckMenu: {
            // The deck holds an entry the list does not have: nothing leaves.
            decks[std::size_t(c.target)]->TheItem = missing(QStringLiteral("elsewhere"));
            // The menu is built by hand as if the user had picked its first row: the entry travels
            // in that row's Tag and the deck in extra.
            auto menu = New<DMenu>();
            menu->name = QStringLiteral("viewplaylistfiles");
            menu->AddItem(QStringLiteral("new"), QString());
            menu->Items[0]->Tag = e;
            menu->SelectedItem(0);
            menu->extra = Ref<ppla>(decks[std::size_t(c.target)]);
            EXPECT_TRUE(canvasmenus::playlistFiles(menu, menu));
            break;
        }
        }

        // Growth by exactly one row also shows that no existing entry was taken out in exchange.
        ASSERT_EQ(main->ListCount(), rows + 1);
        // No other row bears this title, so the index is the new entry's row; it would be -1 if
        // the entry were not there.
        EXPECT_EQ(guitest::rowTitles(main).indexOf(QStringLiteral("new")), c.row);
        main->audioNavi = 0;
    }
    // The view setting is global and the last case leaves it on.
    Globals::ismanualdeckview = false;
}

TEST_F(DeckLoad, InManualMixingADropOnADeckWaveViewLoadsACopyOfTheFirstEntryUnlessItCameFromThere)
{
    guitest::MawRequests requests;
    mode(0);
    struct Case {
        const char* origin;
        bool loads;
    };
    // "wave1" names the wave view that receives the drop, so the second case is a drag let go
    // where it began and must leave the deck loaded.
    for (const Case c : {Case{"songlist", true}, Case{"wave1", false}}) {
        SCOPED_TRACE(c.origin);
        loadBoth(0);
        // The recorder lives through both cases, so the first case's load must not be counted in
        // the second.
        requests.userLoads.clear();
        const Ref<::plit> first = missing(QStringLiteral("first"));
        auto item = New<InternalDragItem>(QString::fromLatin1(c.origin));
        item->plit = {first, missing(QStringLiteral("second")), missing(QStringLiteral("third"))};

        window->entwa_DropObject(window->entwa[1], item);

        // The load is only recorded and not carried out, so the deck stays empty after the clear
        // and the clear can be seen by itself.
        EXPECT_EQ(decks[1]->TheItem == nullptr, c.loads) << "the deck is cleared first";
        EXPECT_TRUE(decks[0]->TheItem);
        // Asserted, because the checks below read the first recorded load.
        ASSERT_EQ(requests.userLoads.size(), c.loads ? 1u : 0u);
        if (c.loads) {
            EXPECT_EQ(requests.userLoads[0].first, 1);
            EXPECT_NE(requests.userLoads[0].second, first) << "a copy";
            EXPECT_EQ(requests.userLoads[0].second->Title(0), "first");
        }
    }
}

TEST_F(DeckLoad, TheArtworkStoreShowsEachPlayersPictureOnItsDeckAndAClearForgetsIt)
{
    mode(0);
    loadBoth(0);
    DeckArt& mini = *mawra::plaview[1]->miniartwork;
    mini.s_Visibleget(true);
    const Ref<Pocture> picture = New<Pocture>(4, 4, 32);

    // The store is kept by player, and setting a picture also passes it on to the panel that shows
    // this player. The checks follow both steps and that the other panel gets nothing.
    window->OriginalArt(1, picture);
    EXPECT_EQ(window->OriginalArtValue[1], picture);
    EXPECT_EQ(mini.lastsetnewpic, picture) << "deck B's panel shows it";
    EXPECT_FALSE(mawra::plaview[0]->miniartwork->lastsetnewpic);

    window->ClearDeck(1, false);
    EXPECT_FALSE(window->OriginalArtValue[1]);
    EXPECT_FALSE(mini.lastsetnewpic) << "the blank picture";
    EXPECT_FALSE(mini.theitem);

    // The store has places for players 0 and 1 only. Setting a picture for player 2 throws, while
    // a mere refresh for it is ignored.
    EXPECT_THROW(window->OriginalArt(2, picture), platform::OutOfRangeException);
    window->UpdateArt(2); // no deck shows player 2: nothing happens
}

TEST_F(DeckLoad, DraggingADeckWaveViewsPositionShowsItOnThatDecksTimesAndDisplay)
{
    mode(0);
    const Ref<PlayerContainer>& panel = mawra::plaview[0];
    // 75.4 seconds are one minute and 15 seconds on the display, which drops the fraction; the
    // panel's elapsed time may differ from the input by up to half a second.
    window->entwa_PositionChange(window->entwa[0], 75.4, true);
    EXPECT_EQ(display(0).thistimeminutes, 1);
    EXPECT_EQ(display(0).thistimeseconds, 15);
    EXPECT_NEAR(panel->Elapsed->lastinput, 75.4, 0.5) << "the elapsed time, at its precision";
    EXPECT_NE(display(1).thistimeseconds, 15) << "the other deck's display is left alone";
}

} // namespace
