// Choosing the current shortcut group and rebuilding the groups' sets of
// keyed shortcuts.
#include "shortcutstest.h"

using platform::Dictionary;
using platform::New;

using ShortcutGroups = ShortcutsTest;

TEST_F(ShortcutGroups, CurrentGroupIsClampedToTheLastAndFollowsReplacedDictionaries)
{
    makeGroups({"one", "two", "three"});
    keybmod::removeUnsetshortcutsUser();

    keybmod::curShGroupSet(5);
    EXPECT_EQ(keybmod::curShGroup, 2);
    EXPECT_EQ(keybmod::ksd1, keybmod::ksdi[2]->dic);
    EXPECT_EQ(keybmod::ksd1_user, keybmod::ksdi_user[2]);
    EXPECT_EQ(keybmod::curkeyGroupg(), keybmod::ksdi[2]);

    keybmod::curShGroupSet(1);
    EXPECT_EQ(keybmod::curShGroup, 1);
    EXPECT_EQ(keybmod::ksd1, keybmod::ksdi[1]->dic);
    EXPECT_EQ(keybmod::curkeyGroupuser(), keybmod::ksdi_user[1]);

    // The current group's dictionary is read afresh from the group, even
    // when ksd1 was not set again.
    const auto replaced = New<Dictionary>();
    keybmod::ksdi[1]->dic = replaced;
    EXPECT_EQ(keybmod::curkeyGroup(), replaced);
    EXPECT_NE(keybmod::ksd1, replaced);
}

TEST_F(ShortcutGroups, KeyedSetsHoldTheKeyedShortcutsOfEachGroup)
{
    makeGroups({"keys", "none"});
    const auto play = shortcut(49);
    const auto unset = shortcut(-1, true, true, true, true);
    const auto deckSelected = shortcut(0);
    keybmod::ksdi[0]->dic->SetValue(QStringLiteral("play"), play);
    keybmod::ksdi[0]->dic->SetValue(QStringLiteral("unset but with modifiers"), unset);
    keybmod::ksdi[0]->dic->SetValue(QStringLiteral("Deck Selected left"), deckSelected);
    keybmod::ksdi[1]->dic->SetValue(QStringLiteral("play"), shortcut(-1));
    keybmod::removeUnsetshortcutsUser();

    ASSERT_EQ(keybmod::ksdi_user.size(), 2);
    EXPECT_EQ(namesOf(keybmod::ksdi_user[0]), (QStringList{"play", "Deck Selected left"}));
    EXPECT_EQ(keybmod::ksdi_user[1]->Count(), 0);
    EXPECT_EQ(keybmod::deckselectkeybactive, 1);

    // The keyed set holds the group's own objects: a change through the
    // group shows through the current group's keyed set.
    keybmod::curShGroupSet(0);
    play->repeat = 7;
    EXPECT_EQ(keybmod::curkeyGroupuser()->Value(QStringLiteral("play")).ObjectValue<KeyShortcutContainer>()->repeat, 7);

    // A cleared key leaves the set at the next rebuild, and with no keyed
    // "Deck Selected" action left the flag goes back to 0.
    deckSelected->KeyCode = -1;
    keybmod::removeUnsetshortcutsUser();
    EXPECT_EQ(namesOf(keybmod::ksdi_user[0]), (QStringList{"play"}));
    EXPECT_EQ(keybmod::deckselectkeybactive, 0);

    // A group added later gets its keyed set at the next rebuild; a group
    // removed takes its set along.
    makeGroups({"third"});
    keybmod::removeUnsetshortcutsUser();
    EXPECT_EQ(keybmod::ksdi_user.size(), 3);
    keybmod::ksdi.removeLast();
    keybmod::ksdi.removeLast();
    keybmod::removeUnsetshortcutsUser();
    EXPECT_EQ(keybmod::ksdi_user.size(), 1);
}
