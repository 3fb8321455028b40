// Restoring the first group's factory keys, and the clean-up at the end of
// the start-up: unregistered actions leave every group, the groups are
// sorted by name and the new-group template is renewed.
#include "shortcutstest.h"

using platform::Ref;

using RedefClean = ShortcutsTest;

namespace {

const QString mic = QStringLiteral("mic");

} // namespace

TEST_F(RedefClean, RestoreGivesTheFirstGroupFactoryKeysAndKeepsItsSettings)
{
    makeGroups({"main", "second"});
    const auto user = shortcut(99, true, true, true, true);
    user->repeat = 5;
    user->grouping = 13;
    user->maingroup = 1;
    user->ind = {1, 2, 3, 4, 5, 6};
    user->fval = {0.5, 1, 2, 3, 4};
    user->fvaltypestr[0] = QStringLiteral("secs");
    user->notJustMaw = 1;
    keybmod::ksdi[0]->dic->SetValue(mic, shortcut(7));
    keybmod::ksdi[0]->dic->SetValue(addSelected, user);
    const auto secondGroups = shortcut(98);
    keybmod::ksdi[1]->dic->SetValue(addSelected, secondGroups);
    keybmod::removeUnsetshortcutsUser();
    keybmod::curShGroupSet(1);
    const Ref<platform::Dictionary> secondDic = keybmod::ksdi[1]->dic;

    prefs().kregredef();

    const Ref<KeyShortcutContainer> restored = entryOf(0, addSelected);
    ASSERT_FALSE(restored.IsNull());
    EXPECT_NE(restored, user);
    EXPECT_TRUE(sameKey(*restored, *prefs().kregdef(addSelected)));
    EXPECT_FALSE(sameKey(*restored, *user));
    EXPECT_EQ(restored->repeat, 5);
    EXPECT_EQ(restored->grouping, 13);
    EXPECT_EQ(restored->maingroup, 1);
    EXPECT_EQ(restored->ind, user->ind);
    EXPECT_EQ(restored->fval, user->fval);
    EXPECT_EQ(restored->fvaltypestr, user->fvaltypestr);
    EXPECT_EQ(restored->notJustMaw, 0);
    EXPECT_TRUE(sameKey(*entryOf(0, mic), *prefs().kregdef(mic)));
    // Sorted by name, nothing added or removed.
    EXPECT_EQ(namesOf(keybmod::ksdi[0]->dic), (QStringList{addSelected, mic}));

    // The second group, current, is untouched, and ksd1 is its dictionary.
    EXPECT_EQ(keybmod::ksdi[1]->dic, secondDic);
    EXPECT_EQ(entryOf(1, addSelected), secondGroups);
    EXPECT_EQ(secondGroups->KeyCode, 98);
    EXPECT_EQ(keybmod::ksd1, secondDic);
}

TEST_F(RedefClean, CleanUpKeepsTheRegisteredActionsSortedInEveryGroup)
{
    makeGroups({"main", "second", "empty"});
    const QStringList order = {"zoomwavein", "Old Action", "BPM tap", "mic", "another old one"};
    for (qsizetype g = 0; g < 2; ++g)
        for (const QString& name : order)
            keybmod::ksdi[g]->dic->SetValue(name, shortcut(g == 0 ? 10 : -1));
    for (const char* name : {"ZOOMWAVEIN", "bpm tap", "mic"})
        prefs().tsd1->SetValue(QString::fromUtf8(name), true);
    const Ref<KeyShortcutContainer> micEntry = entryOf(0, mic);
    keybmod::removeUnsetshortcutsUser();
    keybmod::curShGroupSet(1);

    prefs().kregclean();

    for (qsizetype g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(namesOf(keybmod::ksdi[g]->dic), (QStringList{"BPM tap", "mic", "zoomwavein"}));
    }
    EXPECT_EQ(entryOf(0, mic), micEntry);
    EXPECT_EQ(keybmod::ksdi[2]->dic->Count(), 0);
    // The keyed sets made before the clean-up lose the same actions.
    EXPECT_EQ(namesOf(keybmod::ksdi_user[0]), (QStringList{"zoomwavein", "BPM tap", "mic"}));
    EXPECT_EQ(keybmod::ksd1, keybmod::ksdi[1]->dic);

    // The template: copies of the first group's shortcuts, without keys,
    // in name order, apart from later changes to the first group.
    const Ref<platform::Dictionary> templ = prefs().tsd2;
    ASSERT_FALSE(templ.IsNull());
    EXPECT_EQ(namesOf(templ), (QStringList{"BPM tap", "mic", "zoomwavein"}));
    const Ref<KeyShortcutContainer> micCopy = templ->Value(mic).ObjectValue<KeyShortcutContainer>();
    EXPECT_NE(micCopy, micEntry);
    EXPECT_EQ(micCopy->KeyCode, -1);
    micEntry->grouping = 21;
    prefs().kregredef();
    EXPECT_EQ(templ->Value(mic).ObjectValue<KeyShortcutContainer>(), micCopy);
    EXPECT_EQ(micCopy->grouping, 0);
}
