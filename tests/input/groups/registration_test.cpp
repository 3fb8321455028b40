// Registering actions into every shortcut group: the stored shortcut with
// the user's key is kept, a group that lacks the action gets a new factory
// shortcut, and the registration's own fields are stamped on both.
#include "shortcutstest.h"

#include <functional>

using platform::New;
using platform::Ref;

using Registration = ShortcutsTest;

TEST_F(Registration, WithoutGroupsNothingHappens)
{
    prefs().kreg(addSelected, -1, -1, 1);
    prefs().kregindfval(addSelected, 1, 2, 3, QStringLiteral("secs"), true);
    EXPECT_TRUE(prefs().lastkreg.IsNull());
    EXPECT_EQ(prefs().tsd1->Count(), 0);
    EXPECT_TRUE(prefs().kreg_(addSelected).IsNull());
    EXPECT_EQ(prefs().tsd1->Count(), 0);
}

TEST_F(Registration, UserKeyIsKeptAndAMissingGroupGetsTheFactoryKey)
{
    makeGroups({"main", "second"});
    // Stored as the file spells it: the registered name differs in case.
    const auto stored = shortcut(99, true, false, false, true);
    stored->repeat = 5;
    stored->notJustMaw = 1;
    stored->grouping = 4;
    keybmod::ksdi[0]->dic->SetValue(QStringLiteral("LISTS: Add Selected to main playlist"), stored);

    prefs().kreggroup = 13;
    prefs().kreg(addSelected, -1, -1, 1);

    // Group 0 reuses its entry under the stored spelling, key and repeat
    // untouched, the registration's fields stamped.
    ASSERT_EQ(keybmod::ksdi[0]->dic->Count(), 1);
    EXPECT_EQ(namesOf(keybmod::ksdi[0]->dic), QStringList{"LISTS: Add Selected to main playlist"});
    EXPECT_EQ(entryOf(0, addSelected), stored);
    EXPECT_EQ(stored->KeyCode, 99);
    EXPECT_TRUE(stored->IsAltKey && stored->isCommandKey);
    EXPECT_EQ(stored->repeat, 5);
    EXPECT_EQ(stored->notJustMaw, 1);
    EXPECT_EQ(stored->grouping, 13);
    EXPECT_EQ(stored->maingroup, 1);

    // Group 1 gets a new shortcut of its own, under the registered
    // spelling, with the factory key; it is the last group's, so lastkreg.
    const Ref<KeyShortcutContainer> fresh = entryOf(1, addSelected);
    ASSERT_FALSE(fresh.IsNull());
    EXPECT_NE(fresh, stored);
    EXPECT_EQ(namesOf(keybmod::ksdi[1]->dic), QStringList{addSelected});
    EXPECT_TRUE(sameKey(*fresh, *prefs().kregdef(addSelected)));
    EXPECT_EQ(fresh->grouping, 13);
    EXPECT_EQ(fresh->maingroup, 1);
    EXPECT_EQ(prefs().lastkreg, fresh);
    EXPECT_TRUE(prefs().tsd1->HasKey(addSelected));

    // Registering again makes no second entry and refreshes the fields.
    prefs().kreggroup = -1;
    prefs().kregcom(addSelected.toUpper(), false);
    EXPECT_EQ(keybmod::ksdi[0]->dic->Count(), 1);
    EXPECT_EQ(keybmod::ksdi[1]->dic->Count(), 1);
    EXPECT_EQ(stored->maingroup, 0);
    EXPECT_EQ(stored->grouping, 13);
    EXPECT_EQ(prefs().tsd1->Count(), 1);
}

TEST_F(Registration, EachOperationStampsItsOwnFields)
{
    const QString name = QStringLiteral("loop +");
    // The stored shortcut as the file brought it: the user's value 4, an
    // old unit, a category and indices; the caller marked it common before.
    auto storedEntry = [] {
        auto key = shortcut(12);
        key->grouping = 7;
        key->maingroup = 1;
        key->ind = {9, 9, 9, 9, 9, 9};
        key->fval[0] = 4;
        key->fvaltypestr[0] = QStringLiteral("old");
        return key;
    };
    struct Case {
        const char* what;
        std::int64_t kreggroup;
        std::function<void(pprefs&)> call;
        std::function<void(const KeyShortcutContainer& stored, const KeyShortcutContainer& fresh)> check;
    };
    const Case cases[] = {
        {"kreg ignores its two integers", -1, [&](pprefs& p) { p.kreg(name, 5, 7, 1); },
         [](const KeyShortcutContainer& s, const KeyShortcutContainer& f) {
             EXPECT_EQ(s.maingroup, 1);
             EXPECT_EQ(s.grouping, 7);
             EXPECT_EQ(s.ind, (std::array<std::int64_t, 6>{9, 9, 9, 9, 9, 9}));
             EXPECT_EQ(f.maingroup, 1);
             EXPECT_EQ(f.grouping, 0);
             EXPECT_EQ(f.ind, (std::array<std::int64_t, 6>{}));
         }},
        {"kregcom false lowers maingroup, kreggroup 19 stamps both", 19, [&](pprefs& p) { p.kregcom(name, false); },
         [](const KeyShortcutContainer& s, const KeyShortcutContainer& f) {
             EXPECT_EQ(s.maingroup, 0);
             EXPECT_EQ(s.grouping, 19);
             EXPECT_EQ(f.grouping, 19);
         }},
        {"kregcomcom is common", -1, [&](pprefs& p) { p.kregcomcom(name); },
         [](const KeyShortcutContainer& s, const KeyShortcutContainer& f) {
             EXPECT_EQ(s.maingroup, 1);
             EXPECT_EQ(f.maingroup, 1);
         }},
        {"kregind sets three indices and maingroup as given", -1, [&](pprefs& p) { p.kregind(name, 5, 0, -1, -1); },
         [](const KeyShortcutContainer& s, const KeyShortcutContainer& f) {
             EXPECT_EQ(s.ind, (std::array<std::int64_t, 6>{5, 0, -1, 9, 9, 9}));
             EXPECT_EQ(s.maingroup, -1);
             EXPECT_EQ(s.grouping, 7);
             EXPECT_EQ(f.ind, (std::array<std::int64_t, 6>{5, 0, -1, 0, 0, 0}));
             EXPECT_EQ(f.maingroup, -1);
         }},
        {"kregindfval keeps the user's value and never lowers maingroup", 13,
         [&](pprefs& p) { p.kregindfval(name, 2, 3, 0.1, QStringLiteral("secs"), false); },
         [](const KeyShortcutContainer& s, const KeyShortcutContainer& f) {
             EXPECT_DOUBLE_EQ(s.fval[0], 4);
             EXPECT_EQ(s.fvaltypestr[0], QStringLiteral("secs"));
             EXPECT_EQ(s.ind, (std::array<std::int64_t, 6>{2, 3, 9, 9, 9, 9}));
             EXPECT_EQ(s.maingroup, 1);
             EXPECT_EQ(s.grouping, 13);
             EXPECT_DOUBLE_EQ(f.fval[0], 0.1);
             EXPECT_EQ(f.fvaltypestr[0], QStringLiteral("secs"));
             EXPECT_EQ(f.ind, (std::array<std::int64_t, 6>{2, 3, 0, 0, 0, 0}));
             EXPECT_EQ(f.maingroup, 0);
             EXPECT_EQ(f.grouping, 13);
         }},
        {"kregindfval common marks both common", -1,
         [&](pprefs& p) { p.kregindfval(name, -1, -1, 2, QStringLiteral("secs"), true); },
         [](const KeyShortcutContainer& s, const KeyShortcutContainer& f) {
             EXPECT_EQ(s.maingroup, 1);
             EXPECT_EQ(f.maingroup, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetShortcutState();
        makeGroups({"stored", "fresh"});
        const auto stored = storedEntry();
        keybmod::ksdi[0]->dic->SetValue(name, stored);
        prefs().kreggroup = c.kreggroup;
        c.call(prefs());
        prefs().kreggroup = -1;
        const Ref<KeyShortcutContainer> fresh = entryOf(1, name);
        ASSERT_FALSE(fresh.IsNull());
        // No registration changes a key, repeat or the not-just-main mark.
        EXPECT_EQ(stored->KeyCode, 12);
        EXPECT_EQ(fresh->repeat, 0);
        EXPECT_EQ(fresh->notJustMaw, 0);
        c.check(*stored, *fresh);
    }
}

TEST_F(Registration, LastkregIsTheLastGroupsEntryWhicheverGroupIsCurrent)
{
    makeGroups({"one", "two", "three"});
    keybmod::removeUnsetshortcutsUser();
    keybmod::curShGroupSet(1);
    prefs().kreg(QStringLiteral("mic"), -1, -1, 0);
    prefs().lastkreg->repeat = 3;
    EXPECT_EQ(prefs().lastkreg, entryOf(2, QStringLiteral("mic")));
    EXPECT_EQ(entryOf(0, QStringLiteral("mic"))->repeat, 0);
    EXPECT_EQ(entryOf(1, QStringLiteral("mic"))->repeat, 0);
    EXPECT_EQ(entryOf(2, QStringLiteral("mic"))->repeat, 3);
    // Registration leaves the current group and the keyed sets alone.
    EXPECT_EQ(keybmod::curShGroup, 1);
    EXPECT_EQ(keybmod::ksdi_user[1]->Count(), 0);
}

TEST_F(Registration, SplitRegistrationHandsOutOneEntryThatGroupsShare)
{
    makeGroups({"one", "two", "three"});
    const QString talk = QStringLiteral("talkover");
    const auto own = shortcut(17);
    keybmod::ksdi[0]->dic->SetValue(talk, own);
    keybmod::ksdi[2]->dic->SetValue(talk, shortcut(18));
    const auto before = prefs().lastkreg = shortcut(1);

    // Only the second group lacks it: a fresh entry that no group holds.
    const Ref<KeyShortcutContainer> handed = prefs().kreg_(talk);
    ASSERT_FALSE(handed.IsNull());
    EXPECT_TRUE(sameKey(*handed, *prefs().kregdef(talk)));
    EXPECT_TRUE(entryOf(1, talk).IsNull());
    EXPECT_TRUE(prefs().tsd1->HasKey(talk));

    // kreg_set stores that one object in every group lacking the name.
    const QString mic = QStringLiteral("mic");
    const auto shared = shortcut(-1);
    keybmod::ksdi[0]->dic->SetValue(mic, own);
    prefs().kreg_set(mic, shared);
    EXPECT_EQ(entryOf(0, mic), own);
    EXPECT_EQ(entryOf(1, mic), shared);
    EXPECT_EQ(entryOf(2, mic), shared);
    shared->paste(46, false, true, false, false);
    EXPECT_EQ(entryOf(2, mic)->KeyCode, 46);
    EXPECT_FALSE(prefs().tsd1->HasKey(mic));
    EXPECT_EQ(prefs().lastkreg, before);

    // Every group holds the name now: kreg_ hands out nothing, marks nothing.
    prefs().tsd1->Clear();
    EXPECT_TRUE(prefs().kreg_(mic).IsNull());
    EXPECT_EQ(prefs().tsd1->Count(), 0);
}
