// The action vocabulary registered into real shortcut groups: its names in
// their order, the fields each registration and adjustment writes, the
// sampler families by "num samplers", the factory keys it brings and the
// application menus after it.
#include "tests/input/shortcutstate.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "model/effects/efftypes.h"
#include "platform/folderitem.h"
#include "tests/platform/qstring_printer.h"
#include "input/keys/keybmod.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>

using platform::New;
using platform::Ref;

namespace {

// Runs pprefs::kregvocabulary on initialised preferences and checks what it leaves in the groups
// of keybmod::ksdi. The fixture installs a new global pprefs, fixes the number of samplers at 3
// and restores that number at the end. Groups have to be in ksdi before the registration, which
// fills the ones it finds; registerInto does both steps, and names, namedActions and entry read
// the result. The expected positions and the total of 2317 named actions hold for three samplers
// and 17 effects, so the tests that change either number work out their own totals from it.
class Vocabulary : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        // Saved and replaced after InitPrefs, so the count of 3 holds for the test even if the
        // set-up writes this setting.
        savedSamplers = prefmo::numSamplers;
        prefmo::numSamplers = 3;
    }
    void TearDown() override
    {
        inputtest::resetShortcutState();
        Globals::Prefs = nullptr;
        prefmo::numSamplers = savedSamplers;
    }

    // Registers the vocabulary into the given number of new groups.
    void registerInto(int groups)
    {
        // Appends to the groups already there, so a test that registers a second time has to clear
        // ksdi first or index 0 still means the old group.
        for (int g = 0; g < groups; ++g)
            keybmod::ksdi.append(New<ksdict>(QStringLiteral("Group %1").arg(g + 1)));
        Globals::Prefs->kregvocabulary();
    }

    static QStringList names(int group)
    {
        QStringList out;
        for (const platform::Variant& key : keybmod::ksdi[group]->dic->Keys())
            out.append(key.StringValue());
        return out;
    }
    // The names registered by name, without the menu commands.
    static QStringList namedActions(int group)
    {
        QStringList out;
        // The "__" prefix marks menu commands. The rest keep their order, so in a group that
        // started empty and was not sorted an index here is the position of registration.
        for (const QString& name : names(group))
            if (!name.startsWith(QLatin1String("__")))
                out.append(name);
        return out;
    }
    static Ref<KeyShortcutContainer> entry(int group, const QString& name)
    {
        const auto& dic = keybmod::ksdi[group]->dic;
        // Null for an unknown name, which most callers assert on before they use the entry. The
        // lookup ignores letter case but leaves the stored spelling alone.
        return dic->HasKey(name) ? dic->Value(name).ObjectValue<KeyShortcutContainer>() : nullptr;
    }

    std::int64_t savedSamplers = 3;
};

} // namespace

TEST_F(Vocabulary, HoldsItsNamesInTheirOrderDistinctWithoutLetterCase)
{
    registerInto(1);
    const QStringList named = namedActions(0);
    // An assertion rather than an expectation, because the table below indexes up to 2316.
    ASSERT_EQ(named.size(), 2317);

    // Entries are found without regard to letter case, so two actions whose names differ only in
    // case would share one entry and one key.
    QSet<QString> folded;
    for (const QString& name : named)
        folded.insert(name.toLower());
    EXPECT_EQ(folded.size(), 2317);

    // The first and last names of the blocks and families: a name lost or
    // registered twice moves every later one.
    const std::pair<int, const char*> at[] = {
        {0, "key group 01"},
        {19, "key group 20"},
        {20, "Selected Deck left"},
        {33, "pic fullsize viewer"},
        {34, "Deck Left: load"},
        {49, "Deck Left:  tempo preset 1"},
        {124, "Deck Left: fade in/out fast "},
        {132, "Deck Left: fade out slow"},
        {133, "Deck Right: load"},
        {232, "Deck Selected: load"},
        {331, "Deck C: load"},
        {335, "Deck C: Crossfader to Left"},
        {433, "Deck D: load"},
        {739, "Deck G: load"},
        {841, "Deck Editor A: Playlist File Menu"},
        {1037, "Deck Editor C: Playlist File Menu"},
        {1135, "Prelisten: load"},
        {1215, "Prelisten: fade out slow"},
        {1216, "Effects: Deck Left: Current A switch"},
        {1540, "Effects: Deck G: Current A switch"},
        {1576, "Record to New File: Record / Save"},
        {1583, "main fade in/out fast"},
        {1586, "BPM tap"},
        {1601, "BPM save to Editor C Track"},
        {1602, "Interface Other Side"},
        {1603, "Interface Mid  | Top"},
        {1607, "Transition: Play/Stop Preview"},
        {1631, "Transition: Preset n.1"},
        {1690, "Transition: Default Preset n.30"},
        {1700, "Misc Window: Button (from Left) 1"},
        {1737, "Transition: Effects: popup2 up"},
        {1738, "Artwork Browser: play/pause"},
        {1741, "crossfadetoleftslow"},
        {1756, "selectedup"},
        {1758, "Lists: Edit Transition"},
        {1804, "Lists: Sources Common A"},
        {1853, "Lists: Library Sort by Time"},
        {1873, "Lists: Library Sort by Counter"},
        {1874, "Lists: Library Sort by Fold"},
        {1890, "Lists: Library Sort by Type 2"},
        {1891, "Lists: Library Browser 1 Prev"},
        {1974, "Lists: Library Browser 3 Browse by Type 2"},
        {1978, "Lists: Artwork Browser Next Page"},
        {1979, "Pause after current song"},
        {1988, "Samples Visible: Stop All"},
        {2058, "Samples 1: Stop All"},
        {2267, "Samples 3: Play H5"},
        {2268, "Tab 1"},
        {2297, "Sub-Tab B 10"},
        {2298, "Lists: Marked As: None"},
        {2309, "Menu Open: File"},
        {2316, "Menu Open: List Right-Click"},
    };
    for (const auto& [index, name] : at)
        EXPECT_EQ(named[index].toStdString(), name) << index;
    // The effect families follow the effects model's menu order.
    ASSERT_EQ(effm::count, 17);
    // A chain has two switches, then two enables for each effect. Deck Left starts at 1216, so its
    // first enable is 1218; Deck G starts at 1540, so its last is 1540 + 2 + 34 - 1 = 1575.
    EXPECT_EQ(named[1218], "Effects: Enable Deck Left: " + effm::efnames[0] + " 1");
    EXPECT_EQ(named[1575], "Effects: Enable Deck G: " + effm::efnames[16] + " 2");
    // One action per effect here, so the last is at 1717 + 16 = 1733.
    EXPECT_EQ(named[1717], "Transition: Effects: Add " + effm::efnames[0]);
    EXPECT_EQ(named[1733], "Transition: Effects: Add " + effm::efnames[16]);

    // The menu commands come after every named action.
    const QStringList all = names(0);
    // The same index in the full list as among the named actions, which means that no menu command
    // comes before it.
    EXPECT_EQ(all.indexOf(QStringLiteral("Menu Open: List Right-Click")), 2316);
    for (const char* menu : {"File", "Edit", "Mix", "Main List", "Decks", "Devices", "View"})
        EXPECT_TRUE(std::any_of(all.begin() + 2317, all.end(),
                                [&](const QString& n) { return n.startsWith("__" + QLatin1String(menu) + " Menu: "); }))
            << menu;
    EXPECT_EQ(Globals::Prefs->tsd1->Count(), all.size()) << "every registered name is marked";
    // Back at -1, so the category of the last block does not carry over into a later registration.
    EXPECT_EQ(Globals::Prefs->kreggroup, -1);
}

namespace {

// What a registration and its adjustments leave in a new entry. Indices a
// registration does not write stay 0.
struct Fields {
    const char* name;
    // The three indices are compared with the first three of the six slots in an entry's ind
    // array.
    std::int64_t grouping, maingroup, ind0, ind1, ind2;
    // Value and unit are compared with slot 0 of fval and fvaltypestr.
    double value;
    const char* unit;
    std::int64_t repeat, notJustMaw;
};

// Numbers in a name become indices from 0: "Default Preset n.30" has 29, "Button (from Left) 5"
// has 4 and "Samples 3: Play H5" has 2 for its sampler. A -1 is really written by the
// registration, while a 0 may be either a written index or an untouched slot. The rows take
// samples from the blocks, with neighbours such as back step a and b showing where one field
// differs.
const Fields fields[] = {
    // name                                      grp main  ind0 ind1 ind2  value unit   rep njm
    {"key group 07",                               0,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Deck Left: load",                            0,  1,    0,   0,   0,    0,  "",      0, 0},
    {"Deck F: load",                               0,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Prelisten: play/pause",                      0,  1,    0,   0,   0,    0,  "",      0, 0},
    {"Prelisten: whole wave",                      0,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Deck E: whole wave",                         0,  1,    0,   0,   0,    0,  "",      0, 0},
    {"Deck C: Crossfader to Mid",                 26, -1,    5,   1,  -1,    0,  "",      0, 0},
    {"Deck Right: tempo Modifier Btn 3",           0, -1,    2,  -1,  -1,    0,  "",      0, 0},
    {"Deck Left: back step a",                     0,  1,   -1,  -1,   0,    2,  "secs",  0, 0},
    {"Deck Left: back step b",                     0,  0,   -1,  -1,   0,    5,  "secs",  0, 0},
    {"Deck Selected: forward step c",              0,  0,   -1,  -1,   0,   30,  "secs",  0, 0},
    {"Deck Left: loop in",                        19,  1,    0,   0,   0,    0,  "",      0, 0},
    {"Deck G: loop - _",                          19,  0,    9,   3,   0,  0.5,  "secs",  3, 0},
    {"Deck Editor B: loop right _",               19,  0,   11,   7,   0,  0.5,  "secs",  3, 0},
    {"Deck Left: loop go",                        19,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Deck Left: Controller Scroll 1x/2.5x",       0,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Deck D: volume up",                          0,  0,   -1,  -1,   0,   10,  "(0-100)", 3, 0},
    {"Deck D: volume 0",                           0, -1,   -1,  -1,  -1,    0,  "",      0, 0},
    {"Deck C: fade in fast ",                      0,  0,    1,  -1,   0,    3,  "secs",  0, 0},
    {"Deck C: fade out slow",                      0,  0,    3,  -1,   0,   12,  "secs",  0, 0},
    {"Effects: Deck G: Current B switch",          0, -1,    9, 700,   1,    0,  "",      0, 0},
    {"Record to New File: Close",                 27,  0,    0,   0,   0,    0,  "",      0, 1},
    {"main fade in/out med",                       0,  0,   -1,  -1,   0,   12,  "secs",  0, 0},
    {"BPM tap",                                   20,  1,    0,   0,   0,    0,  "",      0, 0},
    {"BPM save to Deck G",                        20, -1,    1,   4,  -1,    0,  "",      0, 0},
    {"BPM save to Editor C Track",                20, -1,    3,   2,  -1,    0,  "",      0, 0},
    {"Interface Bottom | Mid",                    23,  0,    0,   0,   0,    0,  "",      0, 1},
    {"Transition: Play/Stop Preview",             24,  1,    0,   0,   0,    0,  "",      0, 0},
    {"Transition: Shift Right",                   24,  0,    1,  -1,   0,  0.2,  "n",     3, 0},
    {"Transition: View Scroll Center _",          24,  0,    0,  -1,   0,    1,  "n",     0, 0},
    {"Transition: Longer Fade Out M",             24,  0,    1,  -1,   0, 0.25,  "secs",  3, 0},
    {"Transition: Default Preset n.30",           24, -1,   29,  -1,  -1,    0,  "",      0, 0},
    {"Misc Window: Button (from Left) 5",         25, -1,    4,  -1,  -1,    0,  "",      0, 1},
    {"Transition: Effects: popup1 up",            24,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Artwork Browser: play/pause",                0,  1,    0,   0,   0,    0,  "",      0, 0},
    {"crossfadetoleftmid",                        10,  0,    0,   0,   0,    0,  "",      0, 0},
    {"selecteddown",                               0,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Lists: list up",                            13,  0,    0,   0,   0,    0,  "",      3, 0},
    {"Lists: Sources Common E Set",               18, -1,    1,   4,  -1,    0,  "",      0, 0},
    {"Lists: clear search",                       13,  1,    0,   0,   0,    0,  "",      0, 0},
    {"Lists: Set Focus Library / Browser 3",      13, -1,    2,  -1,  -1,    0,  "",      0, 0},
    {"Lists: Library Sort None",                  13, -1,   -1,  -1,  -1,    0,  "",      0, 0},
    {"Lists: Library Sort by Fold",               14, -1,   33,  -1,  -1,    0,  "",      0, 0},
    {"Lists: Library Browser 2 Last",             15, -1,    1,   2,  -1,    0,  "",      0, 0},
    {"Lists: Library Browser 3 Browse by Type 2", 15, -1,    2,  -2,  24,    0,  "",      0, 0},
    {"Lists: Artwork Browser Next",               13,  0,    0,   0,   0,    0,  "",      0, 0},
    {"splitter split",                             0,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Samples Visible: Stop All",                 17,  1,    0,   0,   0,    0,  "",      0, 0},
    {"Samples Visible: Selected Bank: Play 5",    17,  1,   -1,   4,  -1,    0,  "",      0, 0},
    {"Samples 2: Selected Bank: Play/Pause 1",    17, -1,    1,   0,  -1,    0,  "",      0, 0},
    {"Samples 3: Play H5",                        17,  1,    2,  39,  -1,    0,  "",      0, 0},
    {"Samples 1: Multi",                          17,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Sub-Tab A 4",                                0,  0,    0,   0,   0,    0,  "",      0, 0},
    {"Lists: Marked As: Hidden",                  22, -1,   10,  -1,  -1,    0,  "",      0, 0},
    {"Menu Open: View",                           21,  0,    0,   0,   0,    0,  "",      0, 0},
};

} // namespace

TEST_F(Vocabulary, EachActionGetsItsCategoryIndicesValueAndAdjustments)
{
    registerInto(1);
    for (const Fields& row : fields) {
        // Many rows run through the same checks, so the trace is what names the failing action.
        SCOPED_TRACE(row.name);
        const auto e = entry(0, QString::fromUtf8(row.name));
        // A missing name ends the whole test here, since the lines below go through the pointer.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->grouping, row.grouping);
        EXPECT_EQ(e->maingroup, row.maingroup);
        EXPECT_EQ(e->ind[0], row.ind0);
        EXPECT_EQ(e->ind[1], row.ind1);
        EXPECT_EQ(e->ind[2], row.ind2);
        EXPECT_DOUBLE_EQ(e->fval[0], row.value);
        EXPECT_EQ(e->fvaltypestr[0], QString::fromLatin1(row.unit));
        EXPECT_EQ(e->repeat, row.repeat);
        EXPECT_EQ(e->notJustMaw, row.notJustMaw);
    }

    // Effect e of the effects model's menu is index 1 of its actions.
    for (std::int64_t effect = 0; effect < effm::count; ++effect) {
        SCOPED_TRACE(effm::efnames[effect].toStdString());
        const auto enable = entry(0, "Effects: Enable Main: " + effm::efnames[effect] + " 2");
        const auto add = entry(0, "Transition: Effects: Add " + effm::efnames[effect]);
        ASSERT_TRUE(enable && add);
        // Comparing the whole array also proves that the last three slots stay 0. For Main the
        // first index is 2, and the trailing 1 belongs to the enable numbered 2.
        EXPECT_EQ(enable->ind, (std::array<std::int64_t, 6>{2, effect, 1, 0, 0, 0}));
        EXPECT_EQ(enable->maingroup, -1);
        // The first index is 100 for each of these actions, so only the second tells the effects
        // apart.
        EXPECT_EQ(add->ind, (std::array<std::int64_t, 6>{100, effect, 0, 0, 0, 0}));
        EXPECT_EQ(add->grouping, 11);
        EXPECT_EQ(add->maingroup, 0);
    }
}

TEST_F(Vocabulary, ListActionsBringTheirFactoryKeys)
{
    registerInto(1);
    // The second name is the first plus " Top", and both have key code 36. A factory lookup that
    // matched by the beginning of a name would give the two the same modifiers; shift is the
    // difference.
    const auto add = entry(0, QStringLiteral("Lists: add selected to Main Playlist"));
    const auto top = entry(0, QStringLiteral("Lists: add selected to Main Playlist Top"));
    ASSERT_TRUE(add && top);
    EXPECT_EQ(add->KeyCode, 36);
    EXPECT_FALSE(add->isShiftKey || add->isCommandKey || add->IsAltKey || add->IsControlkey);
    EXPECT_EQ(top->KeyCode, 36);
    EXPECT_TRUE(top->isShiftKey);
    EXPECT_FALSE(top->isCommandKey || top->IsAltKey || top->IsControlkey);
    // indexOf minds letter case, so this finds the name only in exactly this spelling.
    EXPECT_EQ(names(0).indexOf(QStringLiteral("Lists: add selected to Main Playlist")), 1830)
        << "stored as registered, not as the factory table writes it";
    // An action without a factory key holds -1, because 0 is itself a usable key code.
    EXPECT_EQ(entry(0, QStringLiteral("Menu Open: File"))->KeyCode, -1);
}

TEST_F(Vocabulary, TheSamplerFamiliesFollowTheNumberOfSamplers)
{
    // There are 70 names for the visible sampler and 70 for each numbered one, so the total is 70
    // * (samplers + 1): 70, 280 and 420.
    const std::pair<std::int64_t, int> cases[] = {{0, 70}, {3, 280}, {5, 420}};
    for (const auto& [samplers, expected] : cases) {
        SCOPED_TRACE(samplers);
        // registerInto appends, so without this the names read from group 0 would still be those
        // of the previous count.
        keybmod::ksdi.clear();
        // Has to be set before the registration, which reads it to decide how many families to
        // make.
        prefmo::numSamplers = samplers;
        registerInto(1);
        const QStringList named = namedActions(0);
        const auto count = [&](const char* prefix) {
            return std::count_if(named.begin(), named.end(),
                                 [&](const QString& n) { return n.startsWith(QLatin1String(prefix)); });
        };
        // This prefix also matches the "Samples Visible: " names, which is why no samplers still
        // gives 70.
        EXPECT_EQ(count("Samples "), expected);
        EXPECT_EQ(count("Samples Visible: "), 70);
        EXPECT_EQ(count("Samples 1: "), samplers >= 1 ? 70 : 0);
        EXPECT_EQ(count("Samples 5: "), samplers >= 5 ? 70 : 0);
        // Takes out the 280 sampler names contained in 2317 and adds those of this case: 2107,
        // 2317 and 2457.
        EXPECT_EQ(named.size(), 2317 - 280 + expected);
        EXPECT_EQ(named.last(), "Menu Open: List Right-Click");
    }
}

TEST_F(Vocabulary, StoredEntriesKeepTheUsersKeyAndValueAndEveryGroupGetsTheFixedFields)
{
    // Group 1 as read from the file: a user key and value, a stored repeat
    // and category; group 2 empty.
    keybmod::ksdi = {New<ksdict>(QStringLiteral("Group 1")), New<ksdict>(QStringLiteral("Group 2"))};
    auto step = New<KeyShortcutContainer>(12, false, false, false, true);
    // Differs from the program's own value of 2, so an overwritten value would show.
    step->fval[0] = 4;
    step->fvaltypestr[0] = QStringLiteral("old");
    // Stored in lower case on purpose, so the registration has to find it under its own spelling
    // "Deck Left: back step a".
    keybmod::ksdi[0]->dic->SetValue(QStringLiteral("deck left: back step a"), step);
    auto listUp = New<KeyShortcutContainer>(126, false, true, false, false);
    // Unlike the key, the repeat of this action is fixed by the program: the table below expects 3
    // in both groups, so the 7 has to give way.
    listUp->repeat = 7;
    keybmod::ksdi[0]->dic->SetValue(QStringLiteral("Lists: list up"), listUp);
    Globals::Prefs->kregvocabulary();

    // The same object is still in the group, so step and listUp can be read directly below to see
    // what the registration changed.
    EXPECT_EQ(entry(0, QStringLiteral("Deck Left: back step a")), step);
    EXPECT_EQ(step->KeyCode, 12);
    EXPECT_DOUBLE_EQ(step->fval[0], 4) << "the user's value stays";
    EXPECT_EQ(step->fvaltypestr[0], "secs") << "the unit is the program's";
    EXPECT_EQ(step->maingroup, 1);
    // The second group had no entry for this action and therefore gets the program's value.
    EXPECT_DOUBLE_EQ(entry(1, QStringLiteral("Deck Left: back step a"))->fval[0], 2);
    EXPECT_EQ(listUp->KeyCode, 126);
    EXPECT_TRUE(listUp->isShiftKey);

    // The fields fixed after a registration reach the entry of every group,
    // not only the last group's: the first group's keys act whichever group
    // is current.
    const std::tuple<const char*, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t> fixed[] = {
        // name                                  grouping ind0 ind1 repeat notJustMaw
        {"Lists: list up",                          13,    0,   0,   3,    0},
        {"Misc Window: Button (from Left) 2",       25,    1,  -1,   0,    1},
        {"Deck C: Crossfader to Right",             26,    5,   2,   0,    0},
        {"Lists: Library Sort by Type 1",           14,   48,  -1,   0,    0},
        {"Lists: Sources Common B",                 18,    0,   1,   0,    0},
        {"Record to New File: Delete",              27,    0,   0,   0,    1},
        {"Deck Left: volume down",                   0,   -1,  -1,   3,    0},
    };
    // Group 0 holds the stored list up entry and group 1 a new one; both have to end with the same
    // fixed fields.
    for (int group : {0, 1}) {
        for (const auto& [name, grouping, ind0, ind1, repeat, notJustMaw] : fixed) {
            SCOPED_TRACE(QStringLiteral("%1 in group %2").arg(name).arg(group).toStdString());
            const auto e = entry(group, QString::fromUtf8(name));
            ASSERT_TRUE(e);
            EXPECT_EQ(e->grouping, grouping);
            EXPECT_EQ(e->ind[0], ind0);
            EXPECT_EQ(e->ind[1], ind1);
            EXPECT_EQ(e->repeat, repeat);
            EXPECT_EQ(e->notJustMaw, notJustMaw);
        }
    }
    for (int group : {0, 1}) {
        // The effect families are built from a list of names, so one of them is checked in both
        // groups as well.
        const auto add = entry(group, "Transition: Effects: Add " + effm::efnames[3]);
        ASSERT_TRUE(add);
        EXPECT_EQ(add->grouping, 11) << group;
        EXPECT_EQ(add->ind[0], 100) << group;
        EXPECT_EQ(add->ind[1], 3) << group;
    }
    EXPECT_NE(entry(0, QStringLiteral("Tab 1")), entry(1, QStringLiteral("Tab 1"))) << "each group has its own entry";
    // Had the lower-case name not been matched, the first group would hold 2318.
    EXPECT_EQ(namedActions(0).size(), 2317);
    EXPECT_EQ(namedActions(1).size(), 2317);
    // It comes first because it was stored before the registration, which adds new names behind
    // the existing ones.
    EXPECT_EQ(names(0).first(), "deck left: back step a") << "a stored name keeps its spelling";
}

TEST_F(Vocabulary, TheApplicationMenusFollowWithSelectAllActingEverywhere)
{
    registerInto(1);
    const auto selectAll = entry(0, QStringLiteral("__Edit Menu: Select All"));
    ASSERT_TRUE(selectAll);
    // Select All is the exception among the menu commands; Copy from the same menu, checked at the
    // end, keeps 0.
    EXPECT_EQ(selectAll->notJustMaw, 1);
    EXPECT_EQ(selectAll->maingroup, 1);
    // Code 0 together with command is a real key here, not an empty one.
    EXPECT_EQ(selectAll->KeyCode, 0);
    EXPECT_TRUE(selectAll->isCommandKey);
    const auto newPlaylist = entry(0, QStringLiteral("__File Menu: New Playlist"));
    ASSERT_TRUE(newPlaylist);
    EXPECT_EQ(newPlaylist->KeyCode, 45);
    // The named actions registered just before, "Menu Open: ...", have category 21; it must not
    // reach the menu commands.
    EXPECT_EQ(newPlaylist->grouping, 0);
    EXPECT_EQ(entry(0, QStringLiteral("__Edit Menu: Copy"))->notJustMaw, 0);
}

TEST_F(Vocabulary, AStartWithoutStoredShortcutsHasOneGroupOfEveryActionWithItsFactoryKey)
{
    // Removes the file from the settings folder, so the start below has nothing stored to read.
    // The result is ignored because the file need not exist.
    QFile::remove(prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/key shortcuts"));
    // No group is made by the test: these two calls, in this order, have to produce the group,
    // fill it and tidy it.
    Globals::Prefs->GetKeyShortCuts(nullptr);
    Globals::Prefs->kregclean();

    ASSERT_EQ(keybmod::ksdi.size(), 1);
    EXPECT_EQ(keybmod::ksdi[0]->na, "Group 1");
    const QStringList all = names(0);
    // tsd1 marks each registered name once, so equal sizes mean that the clean-up neither dropped
    // an action nor left a foreign one.
    EXPECT_EQ(all.size(), Globals::Prefs->tsd1->Count()) << "every registered action, and nothing else";
    EXPECT_EQ(namedActions(0).size(), 2317);
    QStringList sorted = all;
    // No two names differ only in letter case, so this order is unique and the lists can be
    // compared element by element.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(all, sorted) << "the clean-up leaves the group in name order";

    int keyed = 0;
    for (const QString& name : all) {
        const auto e = entry(0, name);
        // Asks the factory table for each name instead of repeating its keys here, so the test
        // follows changes to that table.
        const auto factory = Globals::Prefs->kregdef(name);
        ASSERT_TRUE(e) << name.toStdString();
        EXPECT_EQ(e->KeyCode, factory->KeyCode) << name.toStdString();
        EXPECT_EQ(e->isShiftKey, factory->isShiftKey) << name.toStdString();
        EXPECT_EQ(e->isCommandKey, factory->isCommandKey) << name.toStdString();
        EXPECT_EQ(e->IsAltKey, factory->IsAltKey) << name.toStdString();
        // The comparison adds 1 for an action with a key and 0 for one holding -1.
        keyed += e->KeyCode != -1;
    }
    // As many entries as actions with a key, so the ones without a key take no place in ksdi_user.
    EXPECT_EQ(keybmod::ksdi_user[0]->Count(), keyed);
    // Only a lower bound, because the menu commands bring factory keys of their own.
    EXPECT_GE(keyed, 9) << "the named actions' factory keys at least";
    EXPECT_EQ(entry(0, QStringLiteral("Lists: add selected to Main Playlist Top"))->KeyCode, 36);
    EXPECT_EQ(entry(0, QStringLiteral("__Edit Menu: Select All"))->notJustMaw, 1);
    EXPECT_EQ(Globals::Prefs->kreggroup, -1);
}

TEST_F(Vocabulary, TheEffectFamiliesFollowTheEffectsModelsNames)
{
    // Called before the save, so that the names and count put back later are the filled ones.
    effm::efNamesSet();
    const QStringList savedNames = effm::efnames;
    const std::int64_t savedCount = effm::count;
    // The names and the count have to change together, since effects are looked up in the list by
    // an index below the count.
    effm::efnames = {QStringLiteral("Delay"), QStringLiteral("Echo"), QStringLiteral("Lo-Fi")};
    effm::count = 3;
    registerInto(1);
    // Put back before the checks, so later tests see the real effects however these checks turn
    // out.
    effm::efnames = savedNames;
    effm::count = savedCount;

    const QStringList named = namedActions(0);
    const auto count = [&](const QString& prefix) {
        return std::count_if(named.begin(), named.end(), [&](const QString& n) { return n.startsWith(prefix); });
    };
    // Two switches and two enables per effect in each of the ten chains.
    EXPECT_EQ(count(QStringLiteral("Effects: ")), 10 * (2 + 2 * 3));
    EXPECT_EQ(count(QStringLiteral("Effects: Enable Deck G: ")), 6);
    EXPECT_EQ(count(QStringLiteral("Effects: Enable Editor")), 0) << "the editor chains have none";
    EXPECT_EQ(count(QStringLiteral("Transition: Effects: Add ")), 3);
    // Echo is second in the replaced list, so its index is 1.
    EXPECT_EQ(entry(0, QStringLiteral("Transition: Effects: Add Echo"))->ind[1], 1);
    // There are 14 effects fewer than 17. Each takes away two enables in ten chains and one Add
    // action, so 2317 - 280 - 14 = 2023 remain.
    EXPECT_EQ(named.size(), 2317 - 10 * 2 * 14 - 14);
}
