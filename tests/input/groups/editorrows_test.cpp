// What the shortcut editor lists under its filters and in which order, the
// name of a new group, and the first pair of actions that share a key.
#include "tests/input/groups/shortcutstest.h"

#include "input/shortcuts/editorrows.h"

#include <vector>

namespace {

using platform::Ref;

// Feeds hand-built shortcuts to the editorrows functions and compares the results with tables of
// expected names. The row test uses a dictionary of its own and turns the returned indices back
// into names; the category test passes plain values. The tests for new names and shared keys fill
// the global group list through makeGroups first, because the functions they call take no
// arguments and work on that shared state.
class EditorRows : public ShortcutsTest {
protected:
    // A group of the names, each with the given key (-1 none), main group
    // and category.
    struct Entry {
        const char* name;
        std::int64_t key = -1;
        std::int64_t maingroup = 0;
        std::int64_t grouping = 0;
    };
    static Ref<platform::Dictionary> groupOf(std::initializer_list<Entry> entries)
    {
        auto dic = platform::New<platform::Dictionary>();
        for (const Entry& e : entries) {
            auto record = shortcut(e.key);
            record->maingroup = e.maingroup;
            record->grouping = e.grouping;
            dic->SetValue(QString::fromUtf8(e.name), record);
        }
        return dic;
    }
    static QStringList listed(const platform::Dictionary& group, const editorrows::Filter& filter)
    {
        QStringList names;
        // Rows returns positions in the dictionary, already in display order, so this loop has to
        // keep that order for the comparison to check the sorting.
        for (const qsizetype index : editorrows::Rows(group, filter))
            names.append(group.Key(index).StringValue());
        return names;
    }
};

TEST_F(EditorRows, TheFiltersAdmitTheirNamesInSortKeyOrderWithTheGroupRowsFirst)
{
    // Volume down is stored before volume up and key group 02 before 01, so rows left in stored
    // order would fail. The two entries with grouping 9 are expected in no case, not even under
    // Used, although one has key 5.
    const Ref<platform::Dictionary> group = groupOf({
        {"Deck Left: volume down", 3, 1},
        {"Deck Left: volume up", -1, 1},
        {"key group 02", 20},
        {"key group 01"},
        {"key group 03"},
        {"Prelisten: play/pause", -1, 1},
        {"Library prelisten: play/pause", -1, 1},
        {"Deck Left: pitch Get value", 5, 1, 9},
        {"Deck Left: pitch set fine", -1, 1},
        {"Deck Left: pitch Set coarse", -1, 1, 9},
        {"Transition: Longer Fades", 8, 1},
        {"Deck Right: play/pause", -1, 1},
    });
    struct Case {
        const char* what;
        std::int64_t mainGroup;
        const char* category;
        const char* search;
        // Index of the last group, so 2 stands for three groups: key group 01 and 02 are expected,
        // 03 is not. With 0 there is no group row.
        std::int64_t lastGroup;
        QStringList rows;
    };
    // Under Used, keys 20, 3 and 8 bring in key group 02, volume down and Longer Fades, while key
    // group 01 has no key and drops out. Categories may overlap: "Prelisten: play/pause" is
    // expected under both Prelisten and Other.
    const std::vector<Case> cases = {
        {"the sort key puts up before down; three groups give 01 and 02 first", 0, "All", "", 2,
         {"key group 01", "key group 02", "Deck Left: pitch set fine", "Deck Left: volume up",
          "Deck Left: volume down", "Deck Right: play/pause", "Library prelisten: play/pause",
          "Prelisten: play/pause", "Transition: Longer Fades"}},
        {"one group: no group rows", 0, "All", "", 0,
         {"Deck Left: pitch set fine", "Deck Left: volume up", "Deck Left: volume down", "Deck Right: play/pause",
          "Library prelisten: play/pause", "Prelisten: play/pause", "Transition: Longer Fades"}},
        {"Common leaves the group rows out", 1, "All", "", 5,
         {"Deck Left: pitch set fine", "Deck Left: volume up", "Deck Left: volume down", "Deck Right: play/pause",
          "Library prelisten: play/pause", "Prelisten: play/pause", "Transition: Longer Fades"}},
        {"Used lists keyed entries only", 0, "Used", "", 2,
         {"key group 02", "Deck Left: volume down", "Transition: Longer Fades"}},
        {"Prelisten is a prefix", 0, "Prelisten", "", 2, {"Prelisten: play/pause"}},
        {"Other is none of the prefixes", 0, "Other", "", 2,
         {"key group 01", "key group 02", "Library prelisten: play/pause", "Prelisten: play/pause"}},
        {"both search words are needed, in any case", 0, "All", "deck  LEFT", 2,
         {"Deck Left: pitch set fine", "Deck Left: volume up", "Deck Left: volume down"}},
        {"the search looks at the action name", 1, "Deck Right", "play", 2, {"Deck Right: play/pause"}},
        {"the hint text filters nothing", 1, "Transition", "search...", 2, {"Transition: Longer Fades"}},
        {"nothing admitted: no rows", 0, "Effects", "", 2, {}},
    };
    for (const Case& c : cases) {
        editorrows::Filter filter;
        filter.mainGroup = c.mainGroup;
        filter.category = QString::fromUtf8(c.category);
        filter.search = QString::fromUtf8(c.search);
        filter.lastGroup = c.lastGroup;
        EXPECT_EQ(listed(*group, filter), c.rows) << c.what;
    }
}

TEST_F(EditorRows, CategoriesMatchTheirPrefixes)
{
    struct Case {
        const char* category;
        const char* name;
        std::int64_t key;
        bool admitted;
    };
    // Deck C needs the colon after it, or Deck Crossfader would slip in, and Lists likewise turns
    // down Listsx. The key decides for Used: the same name passes with 12 and fails with -1.
    const std::vector<Case> cases = {
        {"Deck C", "Deck C: play/pause", -1, true},   {"Deck C", "Deck Crossfader", -1, false},
        {"Editor B", "Deck Editor B: cue", -1, true}, {"Editor B", "Editor B cue", -1, true},
        {"Deck Selected", "Selected Deck play", -1, true},
        {"Decks", "Deck Editor A: cue", -1, true},    {"Decks", "Decks", -1, false},
        {"Menus", "__File Menu: Open", -1, true},     {"Menus", "Menu Open Edit", -1, true},
        {"Lists", "Lists: remove", -1, true},         {"Lists", "Listsx", -1, false},
        {"Samples", "Samples 1 play", -1, true},      {"Other", "Editor A cue", -1, false},
        {"Used", "anything", 12, true},               {"Used", "anything", -1, false},
        {"-", "anything", -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editorrows::CategoryAdmits(QString::fromUtf8(c.category), QString::fromUtf8(c.name), c.key),
                  c.admitted)
            << c.category << " / " << c.name;
}

TEST_F(EditorRows, ANewGroupTakesTheFirstFreeName)
{
    struct Case {
        std::vector<const char*> groups;
        const char* name;
    };
    // Numbering starts at 2 and the first gap is filled: with "new group" and "new group 3" taken,
    // the answer is "new group 2". Case is ignored, so "NEW GROUP" counts as taken.
    const std::vector<Case> cases = {
        {{"Group 1"}, "new group"},
        {{"Group 1", "new group", "new group 2"}, "new group 3"},
        {{"Group 1", "new group", "new group 3"}, "new group 2"},
        {{"Group 1", "NEW GROUP"}, "new group 2"},
        {{"Group 1", "new group", "new group 5"}, "new group 2"},
    };
    for (const Case& c : cases) {
        // The groups are global, so those of the previous case must go first or their names could
        // shift the result.
        resetShortcutState();
        makeGroups(c.groups);
        EXPECT_EQ(editorrows::NewGroupName(), QString::fromUtf8(c.name));
    }
}

TEST_F(EditorRows, TheFirstPairSharesKeyAndModifiersWithinOneGroupAndLeavesVideoActionsOut)
{
    makeGroups({"Group 1", "Two", "Three"});
    const auto set = [](qsizetype group, const char* name, std::int64_t code, bool shift = false) {
        keybmod::ksdi[group]->dic->SetValue(QString::fromUtf8(name), shortcut(code, false, shift));
    };
    EXPECT_FALSE(editorrows::FindDuplicate()) << "no keys";
    set(0, "a", 5);
    set(0, "b", 5, true);
    set(1, "c", 5);
    set(1, "nm Video cue", 7);
    set(1, "d", 7);
    set(1, "unkeyed", -1);
    set(2, "unkeyed too", -1);
    // In group 0 the two 5s differ by Shift, the third 5 is in group 1, and one of the two 7s
    // there belongs to the video action, so no pair is left.
    EXPECT_FALSE(editorrows::FindDuplicate()) << "Shift differs, other groups, a video action";
    set(2, "e", 9);
    set(2, "f", 4);
    set(2, "g", 9);
    set(2, "h", 9);
    // Three entries of group 2 hold key 9, with f on key 4 between them. The earliest two, e and
    // g, are expected, so a pair need not be adjacent.
    const std::optional<editorrows::Pair> pair = editorrows::FindDuplicate();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->group, 2);
    EXPECT_EQ(keybmod::ksdi[2]->dic->Key(pair->first).StringValue(), QStringLiteral("e"));
    EXPECT_EQ(keybmod::ksdi[2]->dic->Key(pair->second).StringValue(), QStringLiteral("g"));
}

} // namespace
