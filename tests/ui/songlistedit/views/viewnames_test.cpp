// The name a view goes by and the line naming its browser selection: which
// column, album, location or playlist name wins, the search in front, and
// the texts of the picked keys in their columns' pools.
#include "tests/ui/songlistedit/views/viewstest.h"

#include <functional>

using namespace viewstest;

namespace {

// Runs tables of cases against plitlivie's nam() and browserInfo(), with a fresh view for each
// row. In the first table each view starts on the playlist "Party" and setUp changes it, so a rule
// that does not apply shows up as "Party". Keys come out of the text pools through key() and go
// into browsel, whose three slots follow the fixture's columns: genre, artist, album, or composer,
// folder, parent folder for a folder listing. The base fixture puts the column settings and the
// current tab back after each test.
class ViewNames : public Fixture {};

TEST_F(ViewNames, TheFirstRuleThatAppliesNamesTheView)
{
    const Ref<plitli> party = named(QStringLiteral("Party"));
    // Cases pick these keys in shuffled order, {b, a} or {c, a, b}, and still expect "A, B": the
    // order in which keys enter the Dict must not show in the name.
    const std::int64_t a = key(artist, QStringLiteral("A"));
    const std::int64_t b = key(artist, QStringLiteral("B"));
    const std::int64_t c = key(artist, QStringLiteral("C"));
    const std::int64_t rock = key(genre, QStringLiteral("Rock"));
    const std::int64_t blue = key(album, QStringLiteral("Blue"));
    const std::int64_t crate = key(folder, QStringLiteral("Crate"));

    const struct Case {
        const char* what;
        // A std::function lets lambdas with and without captures share one table. Those capturing
        // by reference use the keys above, which live until the loop is over.
        std::function<void(plitlivie&)> setUp;
        QString name;
    } cases[] = {
        {"the searched library playlist: the search alone, prefix and all",
         [](plitlivie& v) {
             v.playlist = tabmodule::libraryPlaylist();
             v.SearchString(QStringLiteral("R.Beatles"));
         },
         "R.Beatles"},
        {"the library playlist without a search", [](plitlivie& v) { v.playlist = tabmodule::libraryPlaylist(); },
         "Library"},
        {"an own playlist with a search", [](plitlivie& v) { v.SearchString(QStringLiteral("live")); },
         "live-Party"},
        {"an own playlist", [](plitlivie&) {}, "Party"},
        {"two artists picked", [&](plitlivie& v) { v.browsel[1] = pick({b, a}); }, "A, B"},
        {"three artists picked: two are named", [&](plitlivie& v) { v.browsel[1] = pick({c, a, b}); }, "A, B"},
        {"an album picked hides the artists and the genre",
         [&](plitlivie& v) {
             v.browsel[0] = pick({rock});
             v.browsel[1] = pick({a});
             v.browsel[2] = pick({blue});
         },
         "Blue"},
        {"the genre alone", [&](plitlivie& v) { v.browsel[0] = pick({rock}); }, "Rock"},
        {"the picked values and a search",
         [&](plitlivie& v) {
             v.browsel[1] = pick({a, b});
             v.SearchString(QStringLiteral("live"));
         },
         "live-A, B"},
        {"a picked key without text: the next rule decides", [](plitlivie& v) { v.browsel[1] = pick({0}); },
         "Party"},
        {"the album filter while the artwork browser shows",
         [](plitlivie& v) { v.Albumfilterval = albumFilter(QStringLiteral("Kind of Blue"), 8); }, "Kind of Blue"},
        {"the album filter with the artwork browser hidden",
         [](plitlivie& v) {
             // The same filter as in the row before; only the state of the artwork browser
             // differs, so that state alone turns "Kind of Blue" back into "Party".
             v.Albumfilterval = albumFilter(QStringLiteral("Kind of Blue"), 8);
             Globals::ctab->ShowArtworkBrowser(false);
         },
         "Party"},
        {"the album filter without a current tab",
         [](plitlivie& v) {
             v.Albumfilterval = albumFilter(QStringLiteral("Kind of Blue"), 8);
             Globals::ctab = nullptr;
         },
         "Party"},
        {"a folder listing with a search: its location",
         [](plitlivie& v) {
             v.playlist = listing(QStringLiteral("Crates"));
             v.SearchString(QStringLiteral("x"));
         },
         "x-Crates"},
        {"a folder listing's columns list the folder pools",
         [&](plitlivie& v) {
             // Slot 1 is the artist column for an ordinary playlist but the folder column here, so
             // the key has to be looked up in the folder pool to give "Crate".
             v.playlist = listing(QStringLiteral("Crates"));
             v.browsel[1] = pick({crate});
         },
         "Crate"},
        {"no playlist: no name, whatever is picked or searched",
         [&](plitlivie& v) {
             v.playlist = nullptr;
             v.browsel[1] = pick({a});
             v.SearchString(QStringLiteral("live"));
         },
         ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Rows may hide the artwork browser or set the tab to null, so each row gets its own tab;
        // otherwise one row's change would decide the names in the rows after it.
        Globals::ctab = New<TabClass>();
        Globals::ctab->Constructor(false);
        Globals::ctab->ShowArtworkBrowser(true);
        plitlivie view(party);
        test.setUp(view);
        EXPECT_EQ(view.nam(), test.name);
    }
}

TEST_F(ViewNames, TheBrowserLineNamesThePickedValuesOfTheLastColumnThatHasAny)
{
    const std::int64_t a = key(artist, QStringLiteral("a"));
    const std::int64_t b = key(artist, QStringLiteral("B"));
    const std::int64_t c = key(artist, QStringLiteral("C"));
    const std::int64_t blue = key(album, QStringLiteral("Blue"));
    const std::int64_t rock = key(genre, QStringLiteral("Rock"));
    const std::int64_t crate = key(folder, QStringLiteral("Crate"));

    const struct Case {
        const char* what;
        // One Dict per browser column, in slot order. A key may be present with the value false,
        // which counts as not picked.
        std::array<Dict, 3> picked;
        bool folderListing;
        QString line;
    } cases[] = {
        {"nothing picked", {}, false, ""},
        {"artists sorted, letter case aside", {Dict{}, pick({c, b, a}), Dict{}}, false, "a, B, C"},
        {"the album column hides the artists", {pick({rock}), pick({a, b}), pick({blue})}, false, "Blue"},
        {"keys that are not picked yield nothing",
         {pick({rock}), Dict{{a, false}}, Dict{{blue, false}}},
         false,
         "Rock"},
        {"a folder listing's columns", {Dict{}, pick({crate}), Dict{}}, true, "Crate"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Both arms of the conditional need one type, hence the explicit Ref<plitli> around the
        // listing.
        plitlivie view(test.folderListing ? Ref<plitli>(listing(QStringLiteral("Crates"))) : named("Party"));
        view.browsel = test.picked;
        EXPECT_EQ(view.browserInfo(), test.line);
    }
}

} // namespace
