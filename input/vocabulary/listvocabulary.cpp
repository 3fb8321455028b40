// The "Lists: " actions: list navigation and focus, the sources, the
// playlist commands, the library's sort columns and its three browsers.
#include "input/vocabulary/vocabularyblocks.h"
#include "input/vocabulary/vocabularyrows.h"

#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/tagmo.h"
#include "input/keys/keybmod.h"
#include "model/lists/columns.h"

namespace vocabulary {

namespace {

// The category the block registers under. Entries that go through kregindAs are moved on to 18, 14
// or 15 afterwards.
constexpr std::int64_t listCategory = 13;

// Ends where the "Sources Common" names begin: those are built in a loop, and the table is cut
// there so that the registration order holds.
const Row listFirstRows[] = {
    {.names = {"Lists: Edit Transition"}},
    {.op = Op::kregcomcom, .names = {"Lists: Main Playlist/Requests"}},
    {.names = {"Lists: Library Tab Prev", "Lists: Library Tab Next", "Lists: Library Tab 1", "Lists: Library Tab 2",
               "Lists: Library Tab 3", "Lists: Library Tab 4", "Lists: Library Tab 5", "Lists: Library Tab 6",
               "Lists: Library Tab 7", "Lists: Library Tab 8", "Lists: Library Tab 9", "Lists: Library Tab 10"}},
    {.repeat = 3, .names = {"Lists: list up", "Lists: list down"}},
    {.names = {"Lists: Select For Later: First Select", "Lists: Select For Later: Select",
               "Lists: Select For Later: Move Here", "Lists: Select For Later: Move Here After",
               "Lists: Select For Later: Duplicate Here", "Lists: Load to Editor A", "Lists: Load to Editor B",
               "Lists: Load to Editor C", "Lists: set focus sources", "Lists: set focus Library",
               "Lists: set focus Playlist", "Lists: Switch Between Library/Playlist", "Lists: Switch Between Lists",
               "Lists: iTunes Playlists", "Lists: iTunes Library", "Lists: iTunes Library/Other",
               "Lists: Multiple Libraries Other", "Lists: Multiple Libraries Previous",
               "Lists: Multiple Libraries Next", "Lists: Controller Scroll 1x/10x", "Lists: Sources Down",
               "Lists: Sources Up", "Lists: Library Copy All", "Lists: Playlist Copy All",
               "Lists: Sources Open/Close Folder", "Lists: Sources Library", "Lists: Sources Play Log",
               "Lists: Sources File Browser", "Lists: Sources Archive", "Lists: Sources Previously Open"}},
};

// A new row starts wherever the kind of registration changes, because one row applies its op to
// all its names while the order of the names must stay. The counter starts again at 0 in each row,
// so "Lists: Set Focus Library / Browser 1" to "3" get the first indices 0, 1 and 2.
const Row playlistRows[] = {
    {.op = Op::kregcomcom,
     .names = {"Lists: auto size columns", "Lists: scroll to top of list", "Lists: scroll to Last of list"}},
    {.names = {"Lists: scroll to top/Last of list", "Lists: remove selected", "Lists: Move Down", "Lists: Move Up",
               "Lists: Move To Top"}},
    {.op = Op::kregcomcom, .names = {"Lists: clear search"}},
    {.names = {"Lists: search select", "Lists: search for selected artist", "Lists: search for selected album",
               "Lists: search for selected genre", "Lists: search for selected composer",
               "Lists: search for selected grouping", "Lists: selected to end of Main Playlist",
               "Lists: add selected to Main Playlist", "Lists: add selected to Main Playlist Before Last",
               "Lists: add selected to Main Playlist Top", "Lists: add selected to Main Playlist (Edit)",
               "Lists: add selected to Main Playlist Before Last (Edit)",
               "Lists: add selected to Main Playlist Top (Edit)", "Lists: add all to Main Playlist",
               "Lists: add all to Main Playlist Top"}},
    {.op = Op::kregcomcom, .names = {"Lists: Library Back", "Lists: Library Open File/Folder"}},
    {.op = Op::kregind,
     .i0 = counter(0),
     .names = {"Lists: Set Focus Library / Browser 1", "Lists: Set Focus Library / Browser 2",
               "Lists: Set Focus Library / Browser 3"}},
    {.names = {"Lists: Set Focus Browser 1,2,3", "Lists: Set Focus Library Browser 1",
               "Lists: Library browser reset all", "Lists: Library browser 1 reset", "Lists: Library browser 2 reset",
               "Lists: Library browser 3 reset", "Lists: Library sort Ascending", "Lists: Library sort Descending"}},
    {.op = Op::kregcomcom, .names = {"Lists: Library sort Ascending/Descending"}},
    {.op = Op::kregind, .names = {"Lists: Library Sort None"}},
};

// A table of its own because these names follow the sort and browser actions, which are built in
// loops.
const Row artworkRows[] = {
    {.names = {"Lists: Artwork Browser Previous", "Lists: Artwork Browser Next", "Lists: Artwork Browser Previous Page",
               "Lists: Artwork Browser Next Page"}},
};

// Registers through kregind and files the entry under another category.
void kregindAs(pprefs& prefs, const QString& name, std::int64_t a, std::int64_t b, std::int64_t c,
               std::int64_t grouping)
{
    // Must come before eachEntry, which passes over every group that does not hold the name yet.
    prefs.kregind(name, a, b, c, -1);
    // Overwrites the category in every shortcut group that holds the name, whether the entry is
    // new or was there before.
    eachEntry(name, [grouping](KeyShortcutContainer& entry) { entry.grouping = grouping; });
}

} // namespace

// Alternates between fixed tables and names built in loops, in the order in which the actions are
// registered. Moving a part changes that order for everything after it.
void registerLists(pprefs& prefs)
{
    const Block block{.kreggroup = listCategory};
    registerRows(prefs, listFirstRows, block);

    // registerRows leaves kreggroup at -1 when it returns, so the category has to be set again
    // before the direct registrations of each loop.
    prefs.kreggroup = listCategory;
    for (std::int64_t j = 0; j < 5; ++j) {
        const QString name = "Lists: Sources Common " + keybmod::alphaindex(j);
        // The first index tells the plain action (0) from its "Set" partner (1), and j is the
        // second index of both. For j = 2 the pair passes 0, 2, -1 and 1, 2, -1.
        kregindAs(prefs, name, 0, j, -1, 18);
        kregindAs(prefs, name + " Set", 1, j, -1, 18);
    }
    registerRows(prefs, playlistRows, block);

    // One sort action per column id with a title; ids without one are
    // skipped, so the indices jump from 21 to 33.
    prefs.kreggroup = listCategory;
    // The column id itself is the index, not a running count, so a skipped id leaves a gap and
    // does not shift the ids after it.
    for (int tag = 0; tag < tagmo::TagCount(); ++tag) {
        const QString title = tagmo::TagIndexToString(tag);
        if (!title.isEmpty())
            kregindAs(prefs, "Lists: Library Sort by " + title, tag, -1, -1, 14);
    }

    // Names count the browsers from 1, indices from 0. The second index tells the commands apart:
    // for browser 1, "Lists: Library Browser 2 Prev" passes 1, -1, -1, "Next" passes 1, 1, -1 and
    // "Last" passes 1, 2, -1.
    for (std::int64_t browser = 0; browser < 3; ++browser) {
        const QString prefix = "Lists: Library Browser " + QString::number(browser + 1);
        kregindAs(prefs, prefix + " Prev", browser, -1, -1, 15);
        kregindAs(prefs, prefix + " Next", browser, 1, -1, 15);
        kregindAs(prefs, prefix + " Last", browser, 2, -1, 15);
        // The -2 as second index keeps these apart from Prev, Next and Last, which use -1, 1 and
        // 2; the column moves to the third index. That makes 25 actions for each browser, 75 in
        // all.
        for (std::int64_t column = 0; column < 25; ++column)
            kregindAs(prefs, prefix + " Browse by " + columns_t::asString(column), browser, -2, column, 15);
    }
    // Sets the category itself and puts kreggroup back to -1, so nothing of this block's state
    // reaches the next one.
    registerRows(prefs, artworkRows, block);
}

} // namespace vocabulary
