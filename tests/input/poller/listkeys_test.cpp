// List keys and small helpers: list actions reach the main window's list
// key handler, a song list's first selected entry goes to the prelisten
// player the target and the list choose, deck letters by index, the keys
// that stay ordinary text, and the title case of action names.
#include "ui/main/keys/listkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
#include "model/lists/playlistkinds.h"
#include "input/keys/keybmod.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// A song list showing three entries in row order, with the rows given
// selected.
Ref<songListsc> listWith(const std::vector<Ref<plit>>& entries, std::initializer_list<std::int64_t> selected)
{
    // The list is built from the inside out: the entries go into a playlist, a view wraps it, and
    // the list shows that view.
    auto playlist = Module2::NewEditPlaylist();
    for (const Ref<plit>& entry : entries)
        playlist->itemvalue.append(entry);
    auto list = New<songListsc>();
    list->Current = New<plitlivie>(playlist);
    // Each visible row stands for the entry of the same index, so row 1 always means entries[1] in
    // the tests.
    for (std::int64_t row = 0; row < std::int64_t(entries.size()); ++row)
        list->VisibleItem.push_back(row);
    // Selection is recorded by row. Callers pass the rows in different orders to show that the
    // order of selecting does not matter.
    for (const std::int64_t row : selected)
        list->Current->Selected.insert(row, true);
    return list;
}

// The main window and the settings are globals, so the fixture swaps in fresh ones and puts the
// saved ones back afterwards. The three entries are separate objects, which lets a test tell by
// identity which one was passed on.
class ListKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = Globals::mainWindow;
        Globals::mainWindow = New<maw>();
        // The loaders read the settings.
        savedPrefs = Globals::Prefs;
        // The new settings are made the global ones first and then filled by InitPrefs.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        for (int i = 0; i < 3; ++i)
            entries.push_back(New<plit>(New<Song>()));
    }
    void TearDown() override
    {
        Globals::mainWindow = saved;
        Globals::Prefs = savedPrefs;
        // Nothing was saved for this one. Clearing it releases the list a test put there and keeps
        // later tests from comparing against it.
        mawra::sublist = nullptr;
    }
    Ref<maw> saved;
    Ref<pprefs> savedPrefs;
    std::vector<Ref<plit>> entries;
};

} // namespace

TEST_F(ListKeys, ListActionsReachTheMainWindowsListKeyHandler)
{
    auto record = New<KeyShortcutContainer>(36, false, true, false, false);
    keybmod::listkeyb(QStringLiteral("Lists: add selected to Main Playlist Top"), record);
    EXPECT_EQ(Globals::mainWindow->MlistKeybName, "Lists: add selected to Main Playlist Top");
    // Compares the references, so the handler must receive the caller's own record and not an
    // equal copy.
    EXPECT_EQ(Globals::mainWindow->MlistKeybKey, record);
    Globals::mainWindow = nullptr;
    keybmod::listkeyb(QStringLiteral("Lists: up"), record); // no window: nothing, no crash
}

TEST_F(ListKeys, TheFirstSelectedEntryGoesToThePrelistenPlayerOfTheTarget)
{
    guitest::MawRequests requests;
    // Rows 2 and 1 are selected in that order, yet entries[1] is expected: first means the lowest
    // row. The library list selects the same rows the other way round and gives the same entry.
    const Ref<songListsc> mainPlaylist = listWith(entries, {2, 1});
    const Ref<songListsc> library = listWith(entries, {1, 2});
    // Target 13 decides by this global: a list that is the sublist goes to the playlist's player,
    // another list to the library's.
    mawra::sublist = mainPlaylist;
    struct Case {
        std::int64_t target;
        Ref<songListsc> list;
        Ref<plit> library, playlist;
    };
    // Target 3 uses the library's player even for the main playlist, and target 4 the playlist's
    // player even for the library. Target 5 loads nothing, and neither does target 13 when no row
    // is selected.
    const Case cases[] = {
        {3, library, entries[1], nullptr},      {3, mainPlaylist, entries[1], nullptr},
        {4, library, nullptr, entries[1]},      {13, mainPlaylist, nullptr, entries[1]},
        {13, library, entries[1], nullptr},     {5, library, nullptr, nullptr},
        {13, listWith(entries, {}), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Both records are cleared before the call, so a null afterwards means that no request was
        // made in this case, not that an old one was overwritten.
        requests.lastPreview = nullptr;
        requests.lastSubPreview = nullptr;
        keybmod::functions_loadtrackprelisten(c.target, c.list);
        EXPECT_EQ(requests.lastPreview, c.library) << c.target;
        EXPECT_EQ(requests.lastSubPreview, c.playlist) << c.target;
    }
}

TEST(SmallHelpers, LettersKeysAndTitleCase)
{
    // Indexes 0 to 12 give A to M. An index on either side of that range gives an empty string,
    // not a neighbouring character.
    EXPECT_EQ(keybmod::alphaindex(0), "A");
    EXPECT_EQ(keybmod::alphaindex(12), "M");
    EXPECT_EQ(keybmod::alphaindex(13), "");
    EXPECT_EQ(keybmod::alphaindex(-1), "");

    struct Key {
        QString text;
        bool common;
    };
    // The result is true for text that stays ordinary. Characters 3, 8, 13 and 27 give false,
    // while 28 gives true, so the test is not simply for everything below the blank.
    for (const Key& k : {Key{QString(QChar(13)), false}, Key{QString(QChar(3)), false}, Key{QString(QChar(8)), false},
                         Key{QString(QChar(27)), false}, Key{"a", true}, Key{"7", true}, Key{QString(QChar(28)), true}})
        EXPECT_EQ(keybmod::notcommonmodkey(k.text), k.common) << int(k.text.at(0).unicode());

    // Words are split at blanks only, so "in/out" becomes "In/out". Mixed case is evened out,
    // "mIX" to "Mix", but "BPM" and the single letters "A" and "x" keep theirs. Double blanks
    // survive, and a word starting with a digit is left as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"fade in/out", "Fade In/out"}, {"BPM tap", "BPM Tap"},   {"Deck A", "Deck A"},
        {"x marks", "x Marks"},         {"dJ mIX", "Dj Mix"},     {"two  blanks", "Two  Blanks"},
        {"", ""},                        {"9th loop", "9th Loop"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(keybmod::wordtitlecase(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
