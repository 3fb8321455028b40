// The MIDI learn window's frame: its size and the placement of its
// controls, the routing of MIDI while it is active, left or closed, the
// hand-back hold of the main window's dispatcher, and its keys.
#include "tests/ui/dialogs/midi/midiwintest.h"

#include "ui/dialogs/midi/midiledwin.h"
#include "ui/dialogs/midi/midioptionswin.h"
#include "ui/dialogs/midi/setuprenamedelay.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/windows/dwindowbar.h"

#include <QFile>

using platform::Ref;

namespace {

// Drives an opened MidiWin by calls to its handlers and by mouse and key events on its canvas,
// then looks at where the result lands: the window's rows and pop-ups, the mappings in
// Globals::MIDIDict and the set-up file on disk. The device slot and the set-up files have to be
// in place before opened(), as opening selects a set-up at once. A message played with note() has
// no effect until Timer1_Action() is called, and it is learned for the row selected at that
// moment. pMidiModule::SendToIndex tells who gets MIDI: 2 while this window has it, 1 once it is
// handed back.
class LearnWindow : public midiwintest::Fixture {};

TEST_F(LearnWindow, OpensAtItsSizeWithItsControlsInPlaceAndTheFirstSetupOpen)
{
    // Without a set-up file the window would open with its set-up pop-up at -1 and an empty action
    // list, so the checks on "Pad" and on ListCount() depend on this line.
    setup(QStringLiteral("Pad"));
    const Ref<MidiWin> window = opened();
    EXPECT_EQ(window->window()->width(), 735);
    EXPECT_EQ(window->window()->height(), 660);
    EXPECT_EQ(window->window()->windowTitle(), QStringLiteral("Hardware Controller"));
    EXPECT_TRUE(keybmod::midiwinopen);
    EXPECT_EQ(pMidiModule::SendToIndex, 2);
    struct Place {
        // Plain pointers are enough because the window, held for the whole test, owns the controls
        // that the table points at.
        const sc* control;
        std::int64_t left, top, width, height;
    };
    // The numbers depend on one another. A scroll bar starts where its list ends: 16 + 242 = 258
    // for the inputs, 16 + 505 = 521 for the actions, 554 + 155 = 709 for the samples. The Done
    // button ends at 613 + 106 = 719 and 622 + 22 = 644, which leaves 16 to the right and bottom
    // edges of 735 by 660. A list made wider needs its bar moved as well.
    const std::vector<Place> places = {
        {window->Bar.get(), 0, 0, 735, 16},
        {window->devpopup.get(), 16, 30, 114, 18},
        {window->inputstatic.get(), 142, 30, 250, 20},
        {window->InputListView.get(), 16, 50, 242, 70},
        {window->InputListScrollbar.get(), 258, 50, 18, 70},
        {window->inputstatic2.get(), 16, 128, 250, 20},
        {window->SelectedInputName.get(), 16, 148, 250, 20},
        {window->outputstatic.get(), 278, 30, 250, 20},
        {window->OutputListView.get(), 278, 50, 242, 70},
        {window->OutputListScrollbar.get(), 520, 50, 18, 70},
        {window->SelectedOutputName.get(), 278, 148, 250, 20},
        {window->donebutton.get(), 613, 622, 106, 22},
        {window->ClearSelectedButton.get(), 16, 622, 128, 22},
        {window->ClearAllButton.get(), 156, 622, 113, 22},
        {window->SetLedButton.get(), 281, 622, 93, 22},
        {window->inputmultiselectpop.get(), 386, 622, 130, 18},
        {window->SetupText.get(), 16, 178, 250, 20},
        {window->SetupPopup.get(), 16, 198, 250, 18},
        {window->NewSetupButton.get(), 278, 198, 62, 22},
        {window->DeleteSetupButton.get(), 348, 198, 74, 22},
        {window->bupbutton.get(), 430, 198, 92, 22},
        {window->OptionsButton.get(), 530, 198, 113, 22},
        {window->SetupNameField.get(), 16, 230, 250, 20},
        {window->maingrouppop.get(), 16, 257, 167, 18},
        {window->filterpop.get(), 16, 288, 167, 18},
        {window->filtfie.get(), 190, 288, 152, 18},
        {window->ListView.get(), 16, 312, 505, 293},
        {window->ListScrollbar.get(), 521, 312, 18, 293},
        {window->samplestatic.get(), 554, 288, 95, 20},
        {window->SampleListView.get(), 554, 312, 155, 293},
        {window->SampleListScrollbar.get(), 709, 312, 18, 293},
        {window->clearsamplesbutton.get(), 655, 288, 72, 22},
    };
    for (const Place& p : places) {
        // The name goes into the failure text, since all rows of the table share the same four
        // checks and the line alone would not tell which control is off.
        const std::string name = p.control->s_name.toStdString();
        EXPECT_EQ(p.control->lef, p.left) << name;
        EXPECT_EQ(p.control->topp, p.top) << name;
        EXPECT_EQ(p.control->wid, p.width) << name;
        EXPECT_EQ(p.control->hei, p.height) << name;
    }
    // The custom value editor exists but is not on the canvas.
    const auto& placed = window->Main->Controls;
    // The controls are turned into Ref<sc> because the canvas keeps its children under that base
    // type, and std::count compares like with like.
    EXPECT_EQ(std::count(placed.begin(), placed.end(), Ref<sc>(window->CustomListView)), 0);
    EXPECT_EQ(std::count(placed.begin(), placed.end(), Ref<sc>(window->CustomPasteButton)), 0);
    EXPECT_EQ(window->SetupPopup->Text(), QStringLiteral("Pad"));
    EXPECT_EQ(window->SetupNameField->Text(), QStringLiteral("Pad"));
    EXPECT_EQ(window->devpopup->Text(), QStringLiteral("Controller A"));
    EXPECT_EQ(window->devpopup->Count(), 10);
    EXPECT_EQ(window->inputmultiselectpop->labeli, QStringLiteral("Multi"));
    EXPECT_GT(window->List->ListCount(), 0);
    grab(window, QStringLiteral("window"));

    // Choosing it again only brings it to the front.
    EXPECT_EQ(MidiWin::open(), window);
    // A second open() that filled the pop-up again would show here as a higher count.
    EXPECT_EQ(window->devpopup->Count(), 10);
}

TEST_F(LearnWindow, LeavingWritesTheSetupAndHandsMidiBackUnlessAToolWindowJustOpened)
{
    padOnSlotA();
    const Ref<platform::FolderItem> file = setup(QStringLiteral("Pad"));
    const Ref<MidiWin> window = opened();
    const std::int64_t row = rowOf(window, QStringLiteral("Deck Left: play/pause"));
    ASSERT_GE(row, 0);
    // The row has to be selected before the note is played, as a message that comes with no row
    // selected is logged but bound to nothing.
    window->List->listn(true, row);
    note(59);
    window->Timer1_Action();
    // Note 59 shows as 60: the learned index is one above the number in the message, which leaves
    // 0 free to mean that nothing is bound.
    EXPECT_EQ(window->ProgrammerRow[row][1], QStringLiteral("60"));

    // The first activation after the build changes nothing.
    window->Event_activate();
    // hidden1 is 1 between a real deactivation and the next activation, so 0 here means that the
    // window does not believe it was left.
    EXPECT_EQ(window->hidden1, 0);

    // A deactivation 39 ticks after a tool window opened is ignored ...
    window->midideactivateoffset();
    // The wait is counted from midideactivateoffset(). 39 ticks is the last value that still
    // counts as a tool window taking the focus, so SendToIndex stays at 2.
    clock.advanceTicks(39);
    window->Event_deactivate();
    EXPECT_EQ(pMidiModule::SendToIndex, 2);
    EXPECT_EQ(window->hidden1, 0);
    EXPECT_GT(window->midideactivateoff, 0) << "an ignored deactivation keeps the mark";
    // ... one at 40 ticks is the user leaving: written, MIDI handed back.
    clock.advanceTicks(1);
    window->Event_deactivate();
    EXPECT_EQ(pMidiModule::SendToIndex, 1);
    EXPECT_EQ(window->hidden1, 1);
    EXPECT_EQ(window->midideactivateoff, 0);
    // The position of the open set-up in the pop-up is remembered for the next opening; with no
    // set-up open it becomes -1.
    EXPECT_EQ(pMidiModule::lastpreset, 0);
    // The hold is a point in time, 30 ticks after the hand-back. The comparison is exact, so the
    // clock must not be moved between the deactivation and this line.
    EXPECT_EQ(stand.main->ignorewait, platform::Ticks() + 30);
    EXPECT_EQ(window->MidiInput->ledscleared, 1);
    // The learned 60 is still in memory and would satisfy the check below without any file.
    // Emptying the dictionary first means the mapping can come from nowhere but the file.
    Globals::MIDIDict->Clear();
    platform::New<MidiSetupWriter>()->Read(file);
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: play/pause"))->ControlIndex(), 60) << "written to the file";
    // The main window's dispatch knows the binding now.
    ASSERT_TRUE(midiMod::mididict_user);
    EXPECT_TRUE(midiMod::mididict_user->HasKey(platform::Variant(QStringLiteral("Deck Left: play/pause"))));

    // Coming back takes MIDI again; the first messages after it are dropped.
    window->Event_activate();
    EXPECT_EQ(window->hidden1, 0);
    EXPECT_EQ(pMidiModule::SendToIndex, 2);
    // The count is taken after the return and before the two notes. The first leaves it unchanged
    // and the second adds one, so a single message is dropped and not all that follow.
    const std::int64_t logged = window->samplemessages.size();
    note(20);
    window->Timer1_Action();
    EXPECT_EQ(window->samplemessages.size(), logged) << "dropped after the LEDs were cleared";
    note(20);
    window->Timer1_Action();
    EXPECT_EQ(window->samplemessages.size(), logged + 1);
}

TEST_F(LearnWindow, ReturnAndEnterCloseThroughTheCanvasBackspaceClearsTheSelectedBinding)
{
    padOnSlotA();
    const Ref<platform::FolderItem> file = setup(QStringLiteral("Pad"), {{QStringLiteral("Deck Left: cue"), 8, 0}});
    const Ref<MidiWin> window = opened();
    // The list opens in the group "Common", which leaves "Deck Left: cue" out; without this switch
    // rowOf() would find no row for it.
    window->maingrouppop->listn(0);
    const std::int64_t row = rowOf(window, QStringLiteral("Deck Left: cue"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(window->ProgrammerRow[row][1], QStringLiteral("8"));
    // Backspace with no row selected changes nothing.
    QTest::keyClick(window->Main->canvas(), Qt::Key_Backspace);
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: cue"))->ControlIndex(), 8);
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, rowPoint(window, row));
    ASSERT_EQ(window->List->listn(), row);
    // Keys typed into the search field are the field's own.
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {},
                      QPoint(int(window->filtfie->lef + 20), int(window->filtfie->topp + 9)));
    // The click gave the field the focus, so "ab" less one Backspace leaves "a", and Return
    // neither closes the window nor clears a binding. The same two keys act on the window again
    // once a list row has been clicked.
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("ab"));
    QTest::keyClick(window->Main->canvas(), Qt::Key_Backspace);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_EQ(window->filtfie->Text(), QStringLiteral("a"));
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: cue"))->ControlIndex(), 8);
    // "Deck Left: cue" has no "a" in it, so that search would take the row out of the list. The
    // empty text is applied by calling the timer handler directly, after which the row number
    // found earlier holds again for the click.
    window->filtfie->Text(QString());
    window->tip1_Action();
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, rowPoint(window, row));
    ASSERT_EQ(window->List->listn(), row);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Backspace);
    // Clearing keeps the mapping object and sets its control index to 0, which the list draws as
    // an empty cell.
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: cue"))->ControlIndex(), 0);
    EXPECT_EQ(window->ProgrammerRow[row][1], QString());
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: cue"))->Type, 5) << "the type stays";

    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_FALSE(keybmod::midiwinopen);
    EXPECT_EQ(pMidiModule::SendToIndex, 1);
    EXPECT_EQ(pMidiModule::lastpreset, 0);
    EXPECT_EQ(stand.main->ignorewait, platform::Ticks() + 30);
    // The window has to let go of itself on closing, or the opened() further down would get the
    // closed window back instead of a new one.
    EXPECT_FALSE(MidiWin::current());
    EXPECT_FALSE(MidiWin::MidiInput) << "the window's dispatcher goes with it";
    Globals::MIDIDict->Clear();
    platform::New<MidiSetupWriter>()->Read(file);
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: cue"))->ControlIndex(), 0) << "the cleared binding was written";

    // Enter closes too.
    const Ref<MidiWin> again = opened();
    // The position comes from pMidiModule::lastpreset, which the close above set to 0.
    EXPECT_EQ(again->SetupPopup->listn(), 0) << "the last set-up is selected again";
    QTest::keyClick(again->Main->canvas(), Qt::Key_Enter);
    EXPECT_TRUE(again->IsClosed());
}

TEST_F(LearnWindow, ChoosingAnotherSetupInItsMenuWritesTheCurrentOneFirst)
{
    padOnSlotA();
    const Ref<platform::FolderItem> first = setup(QStringLiteral("First"));
    setup(QStringLiteral("Second"), {{QStringLiteral("Deck Right: play/pause"), 9, 0}});
    const Ref<MidiWin> window = opened();
    ASSERT_EQ(window->SetupPopup->Item, QStringList({"First", "Second"}));
    ASSERT_EQ(window->SetupPopup->Text(), QStringLiteral("First"));
    const std::int64_t row = rowOf(window, QStringLiteral("Deck Left: play/pause"));
    // Something must be learned but not yet saved before the switch, as an unchanged set-up could
    // not show whether the first file was written.
    window->List->listn(true, row);
    note(59);
    window->Timer1_Action();
    // A click on the pop-up shows its menu on the canvas; the second row.
    click(window, window->SetupPopup);
    const Ref<DMenu> menu = window->Main->CurrentMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("SetupPopup"));
    EXPECT_TRUE(menu->Items[0]->Checked);
    // The reference held in menu keeps it alive after it has left the canvas, so the choice can be
    // set on it and passed to the window's own handler.
    window->Main->StopMenu(false, true);
    menu->SelectedItem(1);
    window->Main_MenuSelection(menu, nullptr);
    EXPECT_EQ(window->SetupPopup->Text(), QStringLiteral("Second"));
    EXPECT_EQ(window->SetupNameField->Text(), QStringLiteral("Second"));
    // Both set-ups pass through the one Globals::MIDIDict, so the order matters: reading the
    // second sets the binding of the left deck back to 0. If the write came after the read, the 60
    // learned for the first set-up would be lost.
    EXPECT_EQ(mapping(QStringLiteral("Deck Right: play/pause"))->ControlIndex(), 9) << "the second one is read";
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: play/pause"))->ControlIndex(), 0);
    Globals::MIDIDict->Clear();
    platform::New<MidiSetupWriter>()->Read(first);
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: play/pause"))->ControlIndex(), 60) << "the first was written";
}

TEST_F(LearnWindow, ClosingWithoutASetupWritesNothingButHandsMidiBack)
{
    const Ref<MidiWin> window = opened();
    EXPECT_EQ(window->SetupPopup->listn(), -1);
    EXPECT_EQ(window->List->ListCount(), 0);
    EXPECT_TRUE(window->SetupNameField->s_disabledget);
    window->closewindow();
    EXPECT_EQ(pMidiModule::SendToIndex, 1);
    EXPECT_EQ(pMidiModule::lastpreset, -1);
    // With no set-up selected there is no file to write to, and closing must not create one.
    EXPECT_EQ(userFolder->Count(), 0);
}

} // namespace

// The set-up buttons run their commands on the window's set-ups: "New"
// selects the new set-up, "Delete" (answered Yes) removes it and opens the
// first remaining one, a typed name renames the file once its delay ran
// out, "Backup..." offers import and export, "Set LED" and "Options" open
// their windows, which write the learn window's set-up when they close.
TEST_F(LearnWindow, TheSetupButtonsRunTheirCommandsOnTheWindowsSetups)
{
    padOnSlotA();
    setup(QStringLiteral("First"));
    const Ref<MidiWin> window = opened();
    click(window, window->NewSetupButton);
    EXPECT_EQ(window->SetupPopup->Text(), QStringLiteral("New Setup"));
    EXPECT_TRUE(userFolder->Child(QStringLiteral("New Setup.zhc"))->Exists());

    // The scripted box answers Yes, and asked collects the questions; a size of 1 also shows that
    // "New" did not ask anything.
    windows.yes = true;
    click(window, window->DeleteSetupButton);
    EXPECT_EQ(windows.asked.size(), 1);
    EXPECT_FALSE(userFolder->Child(QStringLiteral("New Setup.zhc"))->Exists());
    EXPECT_EQ(window->SetupPopup->Item, QStringList({"First"}));
    EXPECT_EQ(window->SetupPopup->Text(), QStringLiteral("First"));

    // The name field edited as typing does; the delay's end renames.
    window->SetupNameField->Text(QStringLiteral("Renamed"));
    window->SetupNameField->changed();
    EXPECT_TRUE(window->renameDelay->armed());
    // This is real time, not ticks of the test clock: the wait runs the event loop so that the
    // delay can end. It is taken from delayMs with 200 ms to spare, so a changed delay needs no
    // change here.
    QTest::qWait(SetupRenameDelay::delayMs + 200);
    EXPECT_FALSE(window->renameDelay->armed());
    EXPECT_TRUE(userFolder->Child(QStringLiteral("Renamed.zhc"))->Exists());
    // The old name has to be gone too, otherwise the set-up was copied and would be listed twice
    // at the next opening.
    EXPECT_FALSE(userFolder->Child(QStringLiteral("First.zhc"))->Exists());
    EXPECT_EQ(window->SetupPopup->Text(), QStringLiteral("Renamed"));

    click(window, window->bupbutton);
    const Ref<DMenu> menu = window->Main->CurrentMenu;
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->Items.size(), 2);
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Import File..."));
    EXPECT_EQ(menu->Items[1]->text, QStringLiteral("Export File..."));
    // The menu lies on the same canvas as the buttons, so it is put away before the next button is
    // clicked.
    window->Main->StopMenu(false, true);

    const Ref<platform::FolderItem> renamed = userFolder->Child(QStringLiteral("Renamed.zhc"));
    click(window, window->SetLedButton);
    ASSERT_TRUE(MidiLedWin::exists());
    EXPECT_TRUE(MidiLedWin::instance()->window()->isVisible());
    MidiLedWin::instance()->CloseWindow();
    click(window, window->OptionsButton);
    ASSERT_TRUE(midioptionswin::exists());
    // The file is deleted while the options window is open, so that finding it afterwards proves a
    // write. The reference stays usable because it stands for the path and not for an open file.
    QFile(renamed->NativePath()).remove();
    midioptionswin::instance()->closeWithSave();
    EXPECT_TRUE(renamed->Exists()) << "the options window wrote the learn window's set-up";
}
