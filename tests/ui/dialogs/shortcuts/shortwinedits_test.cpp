// The shortcut editor's commands on the live groups: new, deleted and
// chosen groups, the confirmations of "Defaults" and "Clear All", Clear
// Selected, and the duplicate report that keeps Done from closing.
#include "tests/ui/dialogs/shortcuts/shortwintest.h"

#include "base/common/dictcopy.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/dialogs/hookedcontrols.h"

using platform::Ref;

namespace {

// The commands are mostly given by clicks on the middle of their buttons, and their effect is read
// from the live groups in keybmod::ksdi and the active sets in keybmod::ksdi_user. The window's
// pages share one canvas, and Currentgroup tells which is up: 0 the editor, 1 the "Defaults"
// confirmation, 2 that of "Clear All", 3 the duplicate report. A page's buttons are clicked after
// its page has come up. The question before a group is deleted goes through the fixture's windows
// instead, and a successful Done shows as an action in posted.
const QStringList actions = {"Deck Left: play/pause", "Deck Left: cue", "Lists: remove", "Transition: Longer Fades"};

class ShortcutEditorEdits : public shortwintest::Fixture {
protected:
    // Names in the order of the live groups, which is also the order of the group menu.
    // std::as_const keeps the loop from detaching a shared Qt list.
    QStringList groupNames() const
    {
        QStringList names;
        for (const Ref<ksdict>& group : std::as_const(keybmod::ksdi))
            names.append(group->na);
        return names;
    }
};

TEST_F(ShortcutEditorEdits, PlusNamesNewGroupsFreshlyAndXDeletesAfterTheQuestion)
{
    makeGroups({"Group 1"}, actions);
    // Gives the first group a key, so that the -1 found later in a new group shows that the key
    // was not taken over.
    entry(0, "Deck Left: cue")->KeyCode = 8;
    Globals::Prefs->tsd2 = Globals::DuplicateDict(keybmod::ksdi[0]->dic, 2);
    const Ref<shortwin> window = opened();
    for (int i = 0; i < 3; ++i)
        click(window, window->pnap);
    // The first new group has the plain name and later ones are numbered from 2.
    EXPECT_EQ(groupNames(), (QStringList{"Group 1", "new group", "new group 2", "new group 3"}));
    // Each new group also needs its active set, even while it has no keys.
    EXPECT_EQ(keybmod::ksdi_user.size(), 4);
    EXPECT_EQ(keybmod::curShGroup, 3) << "the new group is current";
    EXPECT_EQ(window->nfie->Text(), QStringLiteral("new group 3"));
    EXPECT_EQ(entry(3, "Deck Left: cue")->KeyCode, -1) << "a new group has no keys";
    EXPECT_EQ(window->KeyList->ListCount(), 4);

    // The second selected and deleted: the one after it becomes current.
    window->gpop->listn(2);
    click(window, window->xnap);
    EXPECT_EQ(windows.asked, QStringList{"Are you sure you want to delete this key group?"});
    // Deleting index 2 of four moves "new group 3" from 3 to 2, so the current index stays 2 and
    // now means the next group.
    EXPECT_EQ(groupNames(), (QStringList{"Group 1", "new group", "new group 3"}));
    EXPECT_EQ(keybmod::curShGroup, 2);
    EXPECT_EQ(window->gpop->Text(), QStringLiteral("new group 3"));
    click(window, window->pnap);
    // The number is the first one free, not a running count: "new group 2" was deleted, so its
    // name is given again.
    EXPECT_EQ(groupNames().last(), QStringLiteral("new group 2"));

    // No: nothing changes; the first group is never deleted, nor asked for.
    windows.yes = false;
    click(window, window->xnap);
    EXPECT_EQ(groupNames().size(), 4);
    window->gpop->listn(0);
    // Drops the questions asked so far, so that the check after the click speaks for the first
    // group alone.
    windows.asked.clear();
    click(window, window->xnap);
    EXPECT_TRUE(windows.asked.isEmpty());
    EXPECT_EQ(groupNames().size(), 4);

    // Renaming follows the field at every change.
    window->nfie->Text(QStringLiteral("Main keys"));
    EXPECT_EQ(keybmod::ksdi[0]->na, QStringLiteral("Main keys"));
    EXPECT_EQ(window->gpop->Text(), QStringLiteral("Main keys"));
    grab(window, QStringLiteral("groups"));
}

TEST_F(ShortcutEditorEdits, DefaultsRestoreOnlyTheFirstGroupAndClearAllReachesHiddenRows)
{
    makeGroups({"Group 1", "Two", "Three"}, actions);
    // The same key in all three groups makes it visible which of them a command has touched.
    for (qsizetype g = 0; g < 3; ++g)
        entry(g, "Lists: remove")->KeyCode = 40;
    // Holding the old record keeps its address in use, so the comparison after the reset can't be
    // misled by a new record placed there.
    const Ref<KeyShortcutContainer> before = entry(0, "Lists: remove");
    const Ref<shortwin> window = opened();
    window->gpop->listn(2);

    click(window, window->RestoreDefaultsButton);
    // The click brings up a confirmation page and changes no keys yet; "Yes" is what acts.
    EXPECT_EQ(window->Main->Currentgroup(), 1);
    grab(window, QStringLiteral("defaults"));
    click(window, window->RestoreYesButton);
    EXPECT_EQ(window->Main->Currentgroup(), 0);
    // Compares the records themselves: the reset puts new ones in place and does not edit the old.
    EXPECT_NE(entry(0, "Lists: remove"), before) << "group 0 has its factory records";
    EXPECT_EQ(entry(0, "Lists: remove")->KeyCode, -1) << "no factory key";
    EXPECT_EQ(entry(1, "Lists: remove")->KeyCode, 40);
    EXPECT_EQ(entry(2, "Lists: remove")->KeyCode, 40);
    // ksd1 has to be the dictionary of the chosen group itself, not a copy. The reset of group 0
    // must not move it away from group 2.
    EXPECT_EQ(keybmod::ksd1, keybmod::ksdi[2]->dic) << "the current group stays current";

    // Escape and Cancel close the confirmation without acting.
    click(window, window->ClearAllButton);
    EXPECT_EQ(window->Main->Currentgroup(), 2);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Escape);
    EXPECT_EQ(window->Main->Currentgroup(), 0);
    click(window, window->ClearAllButton);
    click(window, window->ClearAllCancelButton);
    // Checked once after both ways out, Escape and Cancel: either of them acting would have lost
    // the 40.
    EXPECT_EQ(entry(2, "Lists: remove")->KeyCode, 40);

    // Clear All clears the rows the search hides as well.
    entry(2, "Deck Left: cue")->KeyCode = 8;
    window->filtfie->Text(QStringLiteral("transition"));
    window->tip1_Action();
    // With one row left in view, both "Lists: remove" and "Deck Left: cue" are hidden when "Clear
    // All" runs.
    ASSERT_EQ(window->KeyList->ListCount(), 1);
    click(window, window->ClearAllButton);
    grab(window, QStringLiteral("clearall"));
    click(window, window->ClearAllYesButton);
    EXPECT_EQ(entry(2, "Lists: remove")->KeyCode, -1);
    EXPECT_EQ(entry(2, "Deck Left: cue")->KeyCode, -1);
    EXPECT_EQ(entry(1, "Lists: remove")->KeyCode, 40) << "another group";
}

TEST_F(ShortcutEditorEdits, ClearSelectedUnderUsedFallsBackToNoSelectionAtTheTop)
{
    QStringList many;
    // Two digits with a leading zero, such as "Lists: action 07", keep the order by name the same
    // as the order by number, so many[12] is row 12.
    for (int i = 0; i < 40; ++i)
        many.append(QStringLiteral("Lists: action %1").arg(i, 2, 10, QLatin1Char('0')));
    makeGroups({"Group 1"}, many);
    for (const QString& name : many)
        entry(0, name)->KeyCode = 10;
    const Ref<shortwin> window = opened();
    window->filterpop->listn(19);
    ASSERT_EQ(window->filterpop->Text(), QStringLiteral("Used"));
    ASSERT_EQ(window->KeyList->ListCount(), 40);
    // Scrolled away from the top first, otherwise the 0 expected afterwards would prove nothing.
    window->KeyList->ScrollPosition(true, 10);
    window->KeyList->listn(true, 12);
    click(window, window->ClearSelectedButton);
    EXPECT_EQ(entry(0, many[12])->KeyCode, -1);
    // "Used" lists actions that have a key, so the cleared one drops out and 39 remain.
    EXPECT_EQ(window->KeyList->ListCount(), 39);
    EXPECT_EQ(window->KeyList->listn(), -1) << "no selection";
    EXPECT_EQ(window->KeyList->ScrollPosition(), 0);
    // The selection flags must shrink with the list, or they would no longer match its rows.
    EXPECT_EQ(window->keylistsel.size(), 39);
}

TEST_F(ShortcutEditorEdits, DoneReportsAPairInItsGroupAndClearOlderLetsItClose)
{
    makeGroups({"Group 1", "Two", "Three"}, actions);
    // Group 2: the cue's key was loaded, the play/pause's given in the editor.
    entry(2, "Deck Left: cue")->KeyCode = 8;
    entry(2, "Deck Left: play/pause")->KeyCode = 8;
    // The cue has no time stamp and so counts as the older of the two; this stamp marks the key
    // given later.
    entry(2, "Deck Left: play/pause")->stm = platform::Date::Now();
    const Ref<shortwin> window = opened();
    // The pair is in group 2 while group 0 is current, so Done has to test the other groups too
    // and switch to the one at fault.
    ASSERT_EQ(keybmod::curShGroup, 0);
    // This search would hide both actions of the pair, which is why the report has to empty it.
    window->filtfie->Text(QStringLiteral("lists"));

    click(window, window->donebutton);
    EXPECT_FALSE(window->IsClosed()) << "Done keeps the window";
    EXPECT_TRUE(keybmod::shortwinopen);
    // A refused Done must not tell the main window that the shortcuts were edited.
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(window->Main->Currentgroup(), 3);
    EXPECT_EQ(keybmod::curShGroup, 2);
    EXPECT_EQ(window->gpop->listn(), 2);
    EXPECT_EQ(window->filtfie->Text(), QString()) << "the search emptied";
    const QString report = window->DuplicateText->TextValue;
    EXPECT_TRUE(report.startsWith(
        QStringLiteral("Same keyboard shortcut for at least 2 different actions. Please correct this.\r\r")));
    EXPECT_TRUE(report.contains(QStringLiteral("Deck Left: cue (older)"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("play/pause (older)")));
    grab(window, QStringLiteral("duplicates"));

    // One click does two things: it takes the key from the entry marked "(older)" and then tries
    // Done again, which now finds no pair.
    click(window, window->clearoldb);
    EXPECT_EQ(entry(2, "Deck Left: cue")->KeyCode, -1) << "the older key goes";
    EXPECT_EQ(entry(2, "Deck Left: play/pause")->KeyCode, 8);
    EXPECT_TRUE(window->IsClosed()) << "Done ran again and closed";
    EXPECT_EQ(posted, QStringList{"shortcuts edited"});
    EXPECT_FALSE(keybmod::shortwinopen);
    EXPECT_FALSE(Globals::KeyboardShortcutEditMode);
    // Active sets keep just the actions that have a key: of the four in this group, "play/pause"
    // is left.
    EXPECT_EQ(keybmod::ksdi_user[2]->Count(), 1) << "the active sets rebuilt";
}

TEST_F(ShortcutEditorEdits, TheScrollButtonsShowEitherActionAndLeavingTheWindowReportsOncePerHold)
{
    makeGroups({"Group 1"}, actions);
    entry(0, "Lists: remove")->KeyCode = 8;
    entry(0, "Transition: Longer Fades")->KeyCode = 8;
    const Ref<shortwin> window = opened();
    window->filterpop->listn(1); // "Deck Left": both actions hidden

    window->Event_deactivate();
    EXPECT_EQ(window->Main->Currentgroup(), 3) << "leaving brings the report";
    // duplmode 1 is the hold: the pair has been reported and the next leaving need not report it
    // again.
    EXPECT_EQ(window->duplmode, 1);
    EXPECT_FALSE(Globals::KeyboardShortcutEditMode);
    // Button 1 stands for the second action of the pair. Going to it closes the report and resets
    // the filter that hid the row.
    click(window, window->Duplicatescrollb[1]);
    EXPECT_EQ(window->Main->Currentgroup(), 0);
    EXPECT_EQ(window->filterpop->Text(), QStringLiteral("All")) << "the hidden action shown";
    // Stops the test at -1, which would otherwise be used as an index in the next line.
    ASSERT_GE(window->KeyList->listn(), 0);
    EXPECT_EQ(window->KeyTitleArray[window->KeyList->listn()], QStringLiteral("Transition: Longer Fades"));

    // Back within 40 ticks: the hold stays and leaving again succeeds.
    clock.advanceTicks(20);
    window->Event_activate();
    EXPECT_TRUE(Globals::KeyboardShortcutEditMode);
    window->Event_deactivate();
    EXPECT_EQ(window->Main->Currentgroup(), 0) << "no second report";
    // Back later: the next leaving tests again.
    clock.advanceTicks(40);
    window->Event_activate();
    // Back exactly 40 ticks after the last leaving, the hold is over, so the pair, still in place,
    // is reported once more.
    EXPECT_EQ(window->duplmode, 0);
    window->Event_deactivate();
    EXPECT_EQ(window->Main->Currentgroup(), 3);
    click(window, window->DuplicateOKButton);
    EXPECT_EQ(window->Main->Currentgroup(), 0);

    // FileClose closes all the same, keeping the keys.
    window->_FileClose_Action();
    EXPECT_TRUE(window->IsClosed());
    // Unlike Done, this way of closing neither stops at the pair nor posts the edit.
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(entry(0, "Lists: remove")->KeyCode, 8);
}

} // namespace
