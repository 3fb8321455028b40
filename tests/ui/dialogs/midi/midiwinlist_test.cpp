// The learn window's action list, its filters and painting, learning by
// example with the burst pop-up and the received-message log, the type
// menu, and the custom value table with its presets.
#include "tests/ui/dialogs/midi/midiwintest.h"

#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace {

// Follows an action from the filters that list it to the mapping it ends up with. openedOn() gives
// a window with a device on slot A and one set-up, choose() and select() bring up and pick a row,
// and learn() queues a message and runs the timer handler that takes it. Results are read from the
// mappings in Globals::MIDIDict and from ProgrammerRow, the text behind the drawn list. Row
// numbers hold until the list is filtered again, so rows are looked up after a filter change. Time
// limits are counted in ticks that the tests advance themselves.
class LearnList : public midiwintest::Fixture {
protected:
    // The list names the actions that are bound from the start, with their control index as the
    // second entry. Left empty, the window opens with its category "Used" empty as well.
    Ref<MidiWin> openedOn(const QList<std::tuple<QString, std::int64_t, std::int64_t>>& bound = {})
    {
        padOnSlotA();
        setup(QStringLiteral("Pad"), bound);
        return opened();
    }
    static void choose(const Ref<MidiWin>& window, const QString& category)
    {
        // The category is looked up by its text, so the order in the pop-up may change without
        // touching the tests.
        const qsizetype index = window->filterpop->Item.indexOf(category);
        // A failed ASSERT leaves this helper but not the test that called it; the category text in
        // the message is what leads to the wrong call.
        ASSERT_GE(index, 0) << category.toStdString();
        window->filterpop->listn(index);
    }
    static void select(const Ref<MidiWin>& window, const QString& action)
    {
        // The row exists only if the current group and category show the action. "Deck Left: cue",
        // for one, needs the group pop-up at 0 first.
        const std::int64_t row = rowOf(window, action);
        ASSERT_GE(row, 0) << action.toStdString();
        window->List->listn(true, row);
    }
    // The menu that the call shows on the canvas, or none.
    template <class F>
    static Ref<DMenu> shownBy(const Ref<MidiWin>& window, F&& call)
    {
        if (window->Main->CurrentMenu)
            window->Main->StopMenu(false, true);
        // Without the reset, a call that shows nothing would hand back the menu of an earlier
        // call, and the checks that expect no menu could not be relied on.
        window->Main->CurrentMenu = nullptr;
        call();
        return window->Main->CurrentMenu;
    }
    // One message of that controller from slot 0, taken by the next tick.
    static void learn(const Ref<MidiWin>& window, std::int64_t controller, std::int64_t value = 64)
    {
        // 176 is the MIDI status byte of a control change on the first channel. Take() leaves the
        // message waiting, so two of them before one timer call count as a single step.
        pMidiModule::Take(0, 176, controller, value);
        window->Timer1_Action();
    }
};

TEST_F(LearnList, EachCategoryListsItsActionsAndPresetSlotsNeverShow)
{
    // Two actions share index 8 and one has 9 to itself. That is what separates "Used", which
    // lists all three, from "Set to Same", which lists the pair.
    const Ref<MidiWin> window = openedOn({{QStringLiteral("Deck Left: cue"), 8, 0},
                                          {QStringLiteral("Deck Right: play/pause"), 8, 0},
                                          {QStringLiteral("Samples: play 1"), 9, 0}});
    EXPECT_EQ(window->filterpop->Count(), 27);
    window->maingrouppop->listn(0);
    struct Case {
        const char* category;
        QStringList in;
        QStringList out;
    };
    // Names under in must be listed and names under out must not; anything else in the category
    // goes unchecked. "Other" has nothing under in, so it is tested by what it leaves out.
    const Case cases[] = {
        {"Deck Left", {"Deck Left: play/pause", "Deck Left: cue"}, {"Deck Right: play/pause"}},
        {"Deck C", {"Deck C: sync"}, {"Deck Left: cue"}},
        {"Deck Selected", {"Selected Deck: pitch reset"}, {"Deck Left: cue"}},
        {"Decks", {"Deck Left: cue", "Deck C: sync", "Selected Deck: pitch reset"}, {"Prelisten: play"}},
        {"Prelisten", {"Prelisten: play"}, {"Deck Left: cue"}},
        {"Editor A", {"Editor A: record"}, {"Deck Left: cue"}},
        {"Lists", {"Lists: Scroll Up"}, {"Deck Left: cue"}},
        {"Menus", {"__Menu: Open File"}, {"Lists: Scroll Up"}},
        {"Samples", {"Samples: play 1"}, {"Deck Left: cue"}},
        {"Transition", {"Transition: Longer Fades"}, {"Deck Left: cue"}},
        {"Other", {}, {"Deck Left: cue", "Controller Several A", "__Menu: Open File", "Lists: Scroll Up"}},
        {"Used", {"Deck Left: cue", "Deck Right: play/pause", "Samples: play 1"}, {"Deck Left: play/pause"}},
        {"Set to Same", {"Deck Left: cue", "Deck Right: play/pause"}, {"Samples: play 1"}},
    };
    for (const Case& c : cases) {
        choose(window, QString::fromUtf8(c.category));
        const QStringList names = listed(window);
        for (const QString& name : c.in)
            EXPECT_TRUE(names.contains(name)) << c.category << ": " << name.toStdString();
        for (const QString& name : c.out)
            EXPECT_FALSE(names.contains(name)) << c.category << ": " << name.toStdString();
        // Presets are kept in the same dictionary as the actions, under names such as
        // custompreset3, so a category that forgot to leave them out would list them as actions.
        for (const QString& name : names)
            EXPECT_FALSE(name.startsWith(QStringLiteral("custompreset"))) << c.category;
    }
    // Effect and LED actions come from the MIDI-only vocabulary.
    choose(window, QStringLiteral("Leds Decks"));
    // The loop below would pass on an empty list without checking a single name.
    ASSERT_GT(window->List->ListCount(), 0);
    for (const QString& name : listed(window))
        EXPECT_TRUE(name.startsWith(QStringLiteral("Led: Deck"))) << name.toStdString();
    choose(window, QStringLiteral("All"));
    // The chosen position is saved as a preference. The fallback of -1 is no position in the
    // pop-up, so a missing entry cannot pass for the 0 of "All".
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("shortwinmid filterpoplistn last"), -1), 0);
    for (const QString& name : listed(window))
        EXPECT_FALSE(name.startsWith(QStringLiteral("custompreset")));
}

TEST_F(LearnList, CommonHidesOthersAndMenusTheSearchIgnoresCaseAndTheDrawnTitle)
{
    const Ref<MidiWin> window = openedOn();
    EXPECT_EQ(window->maingrouppop->Text(), QStringLiteral("Common")) << "the default group";
    QStringList names = listed(window);
    EXPECT_TRUE(names.contains(QStringLiteral("Deck Left: play/pause")));
    EXPECT_FALSE(names.contains(QStringLiteral("Deck Left: cue")));
    EXPECT_FALSE(names.contains(QStringLiteral("__Menu: Open File"))) << "a menu item is never common";
    // Position 0 lifts the limit to common actions, and "Deck Left: cue" turns up although the
    // category has not changed.
    window->maingrouppop->listn(0);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("midiwin maingroup last"), -1), 0);
    EXPECT_TRUE(listed(window).contains(QStringLiteral("Deck Left: cue")));

    // Two blanks make two words; both must be in the name, case ignored.
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {},
                      QPoint(int(window->filtfie->lef + 20), int(window->filtfie->topp + 9)));
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("deck  left"));
    EXPECT_EQ(window->filtfie->Text(), QStringLiteral("deck  left"));
    clock.advanceTicks(60);
    window->tip1_Action();
    names = listed(window);
    // The search has to find something, or the check on both words would hold for an empty list.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_TRUE(name.contains(QStringLiteral("Deck")) && name.contains(QStringLiteral("Left"))) << name.toStdString();
    const std::int64_t volume = rowOf(window, QStringLiteral("Deck Left: volume"));
    ASSERT_GE(volume, 0) << "the deck slider of the MIDI-only vocabulary";
    // The row keeps the name as the dictionary has it, while ListCellText() changes capitals for
    // drawing only. Looking up a mapping by the drawn "Deck Left: Volume" would miss it.
    EXPECT_EQ(window->ProgrammerRow[volume][0], QStringLiteral("Deck Left: volume"));
    EXPECT_EQ(window->ListCellText(volume, 0), QStringLiteral("Deck Left: Volume"));
    EXPECT_EQ(window->ListCellText(volume, 2), window->ProgrammerRow[volume][2]) << "only the name is title-cased";
    grab(window, QStringLiteral("search"));
    // The drawn title is not searched.
    window->filtfie->Text(QStringLiteral("Volume left"));
    window->tip1_Action();
    EXPECT_GE(rowOf(window, QStringLiteral("Deck Left: volume")), 0);
    // Taken as a search, this text would empty the list, since it is not part of the action names.
    window->filtfie->Text(QStringLiteral("Search..."));
    window->tip1_Action();
    EXPECT_GE(rowOf(window, QStringLiteral("Deck Right: play/pause")), 0) << "the default text is no search";
}

TEST_F(LearnList, TheSelectedRowIsPaintedBevelledInTheSelectedColour)
{
    const Ref<MidiWin> window = openedOn();
    window->maingrouppop->listn(0);
    select(window, QStringLiteral("Deck Left: cue"));
    // Gives the event loop time to repaint the list before the picture is taken.
    QTest::qWait(20);
    const QImage image = grab(window, QStringLiteral("selected"));
    const std::int64_t row = window->List->listn();
    const QPoint selected = rowPoint(window, row, 400);
    const QPoint other = rowPoint(window, row + 1, 400);
    const platform::Color sel = imageModul::ListColor_BackSel();
    const platform::Color back = imageModul::ListColor_Back();
    // The three channel differences are added up, so the limit of 60 applies to their sum: 19 off
    // in each channel gives 57 and passes, 20 in each gives 60 and fails. That leaves some room
    // for the shading of the bevel.
    const auto near = [](QColor c, platform::Color want) {
        return std::abs(c.red() - want.red) + std::abs(c.green() - want.green) + std::abs(c.blue() - want.blue) < 60;
    };
    EXPECT_TRUE(near(image.pixelColor(selected), sel)) << "selected row";
    EXPECT_TRUE(near(image.pixelColor(other), back)) << "other row";
}

TEST_F(LearnList, TheBurstOffersItsDistinctControlsAndBindsTheFirst)
{
    const Ref<MidiWin> window = openedOn();
    const QString action = QStringLiteral("Deck Left: play/pause");
    select(window, action);
    const auto boundIndex = [&] { return mapping(action)->ControlIndex(); };
    // Controllers 7, 8 and 9 are learned as 8, 9 and 10. The index comes from MidiMessage itself,
    // so the test does not repeat how status and number are combined.
    const std::int64_t a = MidiMessage(8, 176, 0, 0).ControlIndex();
    const std::int64_t b = MidiMessage(9, 176, 0, 0).ControlIndex();
    const std::int64_t c = MidiMessage(10, 176, 0, 0).ControlIndex();

    // A, B, C within 120 ticks: rows A, B, C, bound to A.
    learn(window, 7);
    clock.advanceTicks(60);
    learn(window, 8);
    // The limit of 120 ticks runs from the message before, not from the first one: A comes at 0, B
    // at 60 and C at 180, and all three are still one burst.
    clock.advanceTicks(120);
    learn(window, 9);
    EXPECT_EQ(window->inputmultiselectpop->Item,
              QStringList({QString::number(a), QString::number(b), QString::number(c)}));
    EXPECT_EQ(window->inputmultiselectpop->listn(), 0);
    // B and C joined the burst but did not take over the binding. A knob touched by accident after
    // the right one therefore changes nothing until it is picked in the pop-up.
    EXPECT_EQ(boundIndex(), a);
    EXPECT_EQ(mapping(action)->devicestr, midiwintest::pad);
    // The mapping remembers where the message came from, by the name of the device as well as by
    // its slot.
    EXPECT_EQ(mapping(action)->Message->deviceind, 0);
    // Picking row 2 binds C.
    window->inputmultiselectpop->listn(2);
    EXPECT_EQ(boundIndex(), c);

    // 121 ticks later a new burst: one row.
    clock.advanceTicks(121);
    learn(window, 7);
    EXPECT_EQ(window->inputmultiselectpop->Item, QStringList({QString::number(a)}));
    // A, B, B: bound to the second B, with its own value.
    learn(window, 8, 10);
    // The same control twice in a row wins over the first of the burst. A row is added per control
    // and not per message, so the pop-up stays at two rows, while the binding takes the value 99
    // of the later message and not the earlier 10.
    learn(window, 8, 99);
    EXPECT_EQ(window->inputmultiselectpop->Item, QStringList({QString::number(a), QString::number(b)}));
    EXPECT_EQ(boundIndex(), b);
    EXPECT_EQ(mapping(action)->Message->Value, 99);
    // Every message is logged, newest first.
    EXPECT_EQ(window->samplemessages.first(), QString::number(b) + QStringLiteral(": 99"));
    EXPECT_EQ(window->SampleList->ListCount(), window->samplemessages.size());

    // The user selecting another row empties the burst.
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, rowPoint(window, 0));
    EXPECT_TRUE(window->inputmultiselectpop->Item.isEmpty());
}

TEST_F(LearnList, WithNoRowSelectedAMessageIsOnlyLogged)
{
    const Ref<MidiWin> window = openedOn();
    // The rest depends on no row being selected, so a window that opened with one has to end the
    // test here.
    ASSERT_EQ(window->List->listn(), -1);
    learn(window, 12, 33);
    EXPECT_TRUE(window->inputmultiselectpop->Item.isEmpty());
    EXPECT_EQ(window->samplemessages, QStringList({QString::number(MidiMessage(13, 176, 0, 0).ControlIndex()) +
                                                   QStringLiteral(": 33")}));
    choose(window, QStringLiteral("Used"));
    EXPECT_EQ(window->List->ListCount(), 0) << "nothing was bound";
    // Only the newest of two messages in one tick is taken.
    pMidiModule::Take(0, 176, 1, 1);
    // learn() adds a second message before the timer handler runs. The log grows from one entry to
    // two and its newest ends in the value 2, so the waiting message with value 1 was passed over.
    learn(window, 2, 2);
    EXPECT_EQ(window->samplemessages.size(), 2);
    EXPECT_TRUE(window->samplemessages.first().endsWith(QStringLiteral(": 2")));
    QTest::qWait(20);
    grab(window, QStringLiteral("log"));
    window->clearsamplesbutton_UpActionValid();
    EXPECT_EQ(window->SampleList->ListCount(), 0);
}

TEST_F(LearnList, TheTypeMenuOffersSixTypesAndForKeyButtonsValuesAndRepeat)
{
    const Ref<MidiWin> window = openedOn();
    window->maingrouppop->listn(0);
    // A plain control: six items, the current one checked.
    const QString knob = QStringLiteral("Deck Left: volume");
    const std::int64_t knobRow = rowOf(window, knob);
    ASSERT_GE(knobRow, 0);
    window->List->listn(true, knobRow);
    // Column 2 is the type column, the one whose click brings up this menu.
    Ref<DMenu> shown = shownBy(window, [&] { window->List_CellClick(knobRow, 2, 300, 5); });
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->CoUNT(), 6);
    EXPECT_EQ(shown->ItemTexts(), QStringList({"Control", "Control Inverted", "Infinite Control",
                                               "Infinite Control Inverted", "Button", "Toggle Button"}));
    // The position in the menu is the stored type: 0 is "Control", 2 is "Infinite Control", 5 is
    // "Toggle Button". Moving an entry would change what a choice writes into the mapping and so
    // into the set-up.
    for (std::int64_t k = 0; k < 6; ++k)
        EXPECT_EQ(shown->Items[std::size_t(k)]->Checked, k == mapping(knob)->Type) << k;
    shown->SelectedItem(2);
    window->Main_MenuSelection(shown);
    EXPECT_EQ(mapping(knob)->Type, 2);
    EXPECT_TRUE(window->ProgrammerRow[knobRow][2].startsWith(QStringLiteral("Infinite Control ")));

    // A key-bound toggle button: values and repeat after a separator.
    const QString action = QStringLiteral("Deck Left: cue");
    const Ref<KeyShortcutContainer> key = mapping(action)->key;
    // The entries for values and repeat exist for an action with a key shortcut behind it, and the
    // lines below write straight into that object.
    ASSERT_TRUE(key);
    // Places 0 and 2 get a unit. Brackets are put around "secs" but not added to "(0-100)", which
    // brings its own.
    key->fvaltypestr[0] = QStringLiteral("secs");
    key->fvaltypestr[2] = QStringLiteral("(0-100)");
    key->fval[0] = 2.25;
    const std::int64_t row = rowOf(window, action);
    window->List->listn(true, row);
    shown = shownBy(window, [&] { window->List_CellClick(row, 2, 300, 5); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ItemTexts(),
              QStringList({"Control", "Control Inverted", "Infinite Control", "Infinite Control Inverted", "Button",
                           "Toggle Button", "-", "Edit Value (secs)...", "Edit Value (0-100)...", "Repeat"}));
    EXPECT_EQ(shown->Items[7]->Tag.IntegerValue(), 0);
    // The tag carries the place of the value, not the position in the menu: the second value entry
    // stands for place 2. Counting menu entries instead would edit place 1.
    EXPECT_EQ(shown->Items[8]->Tag.IntegerValue(), 2);
    const Ref<DMenu> repeats = shown->Items[9]->SubMenu;
    ASSERT_TRUE(repeats);
    EXPECT_EQ(repeats->CoUNT(), 11);
    EXPECT_TRUE(repeats->Items[0]->Checked);
    // The third interval of the repeat submenu: repeat 3, shown as "(rep)".
    repeats->SelectedItem(3);
    // The submenu is passed along so that the handler can tell the menus apart. Position 3 means a
    // repeat of 3 here, but "Infinite Control Inverted" in the main menu, which is why the type is
    // checked to be 5 still.
    window->Main_MenuSelection(shown, repeats);
    EXPECT_EQ(key->repeat, 3);
    EXPECT_EQ(mapping(action)->Type, 5) << "a repeat choice leaves the type";
    EXPECT_TRUE(window->ProgrammerRow[row][2].endsWith(QStringLiteral(" (rep)")));
    // The value answer stores what was typed.
    window->ListView_valuerectset(QStringLiteral("edit value"), QStringLiteral("3.75"), 0);
    EXPECT_EQ(key->fval[0], 3.75);
    // The list rounds to one decimal, so 3.75 is drawn as 3.8 while the mapping keeps the exact
    // number.
    EXPECT_TRUE(window->ProgrammerRow[row][0].contains(QStringLiteral("3.8 secs")));
    // A click outside the type column shows nothing.
    EXPECT_FALSE(shownBy(window, [&] { window->List_CellClick(row, 1, 100, 5); }));
}

TEST_F(LearnList, ClearAllAsksFirstAndTheLedTestStartsAtTheLearnedControl)
{
    const Ref<MidiWin> window = openedOn({{QStringLiteral("Deck Left: cue"), 8, 0}});
    window->maingrouppop->listn(0);
    windows.yes = false;
    window->ClearAllButton_UpActionValid();
    // Comparing the whole list of questions shows both the wording and that it was asked once.
    EXPECT_EQ(windows.asked, QStringList({"Are you sure you want to clear all set values?"}));
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: cue"))->ControlIndex(), 8) << "answered no";

    // The LED the test starts at: the learned ControlID of a message
    // without second and third identifiers, 0 above 128.
    const QString action = QStringLiteral("Deck Right: play/pause");
    // -1 stands for no selected row and 0 for a row without a usable control, so a caller can tell
    // the two apart.
    EXPECT_EQ(window->ledStartIndex(), -1) << "no row";
    select(window, action);
    EXPECT_EQ(window->ledStartIndex(), 0) << "nothing learned";
    struct Case {
        std::int64_t id, id2, led;
    };
    // 128 is the last identifier that is passed on and 200 lies beyond it. The 5 would be in
    // range, but its second identifier of 176 rules it out.
    for (const Case c : {Case{37, 0, 37}, Case{128, 0, 128}, Case{200, 0, 0}, Case{5, 176, 0}}) {
        mapping(action)->Message = platform::New<MidiMessage>(c.id, c.id2, 0, 0);
        EXPECT_EQ(window->ledStartIndex(), c.led) << c.id << " " << c.id2;
    }

    windows.yes = true;
    window->ClearAllButton_UpActionValid();
    EXPECT_EQ(mapping(QStringLiteral("Deck Left: cue"))->ControlIndex(), 0);
    // The last case above left a message on this action, so the 0 is the work of the clearing and
    // not the state it began with.
    EXPECT_EQ(mapping(action)->ControlIndex(), 0);
    choose(window, QStringLiteral("Used"));
    EXPECT_EQ(window->List->ListCount(), 0);
}

TEST_F(LearnList, CustomValuesAreTypedCopiedPastedAndKeptAsPresets)
{
    const Ref<MidiWin> window = openedOn();
    window->maingrouppop->listn(0);
    const QString a = QStringLiteral("Deck Left: volume");
    const QString b = QStringLiteral("Deck Right: volume");
    select(window, a);
    window->customcontrolbox->Value(true);
    // Custom has a type number of its own, 19, outside the 0 to 5 of the type menu; it is set by
    // ticking the box.
    EXPECT_EQ(mapping(a)->Type, 19);
    EXPECT_TRUE(window->ProgrammerRow[window->List->listn()][2].startsWith(QStringLiteral("Custom")));
    window->Customlist->listn(true, 64);
    for (const char* key : {"2", ".", "5"})
        window->Customlist_KeyDown(QString::fromLatin1(key));
    // Values are stored as whole hundredths: the typed 2.5 becomes 250 and is shown as "2.5"
    // again.
    EXPECT_EQ(mapping(a)->CustomOutput[64], 250);
    window->Customlist->listn(true, 65);
    EXPECT_EQ(window->CustomCellText(64, 1), QStringLiteral("2.5"));
    // Minus, 0, point, 5 gives -0.5; a third decimal is ignored.
    for (const char* key : {"-", "0", "0", ".", "5", "5", "5"})
        window->Customlist_KeyDown(QString::fromLatin1(key));
    // The keys build up -0, where the second 0 adds nothing, then -0.5 and -0.55; the last 5 would
    // be a third decimal and is dropped. In hundredths that is -55. The minus has to survive while
    // the number is still 0.
    EXPECT_EQ(mapping(a)->CustomOutput[65], -55);
    EXPECT_EQ(window->CustomCellText(65, 1), QStringLiteral("-0.55"));

    window->CustomCopyButton_UpActionValid();
    select(window, b);
    // The target must be a custom control before anything can be pasted, as a plain one shows no
    // paste menu.
    window->customcontrolbox->Value(true);
    Ref<DMenu> shown = shownBy(window, [&] { window->CustomPasteButton_MouseDown(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ItemTexts(),
              QStringList({"Paste Copied", "Paste Preset 1 (Empty)", "Paste Preset 2 (Empty)", "Paste Preset 3 (Empty)",
                           "-", "Save as Custom Preset 1...", "Save as Custom Preset 2...",
                           "Save as Custom Preset 3..."}));
    shown->SelectedItem(0);
    window->CustomPasteButton_MenuSelectionev(shown);
    // The whole table is compared, so the entries that were never typed have to match too.
    EXPECT_EQ(mapping(b)->CustomOutput, mapping(a)->CustomOutput);

    // The number at the end of the first text picks the preset, here the third, and the second
    // text is the name given to it.
    window->CustomPasteButton_asknameevent(QStringLiteral("save custom3"), QStringLiteral("Soft"));
    shown = shownBy(window, [&] { window->CustomPasteButton_MouseDown(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ItemTexts().at(3), QStringLiteral("Paste Preset 3 (Soft)"));
    // A preset is stored as a mapping like any action. Its index is 1, where an unbound action has
    // 0.
    EXPECT_EQ(mapping(QStringLiteral("custompreset3"))->ControlIndex(), 1);
    choose(window, QStringLiteral("All"));
    EXPECT_LT(rowOf(window, QStringLiteral("custompreset3")), 0) << "a saved preset is still not listed";

    // Unticking makes a plain control; a plain control has no paste menu.
    select(window, b);
    window->customcontrolbox->Value(false);
    EXPECT_EQ(mapping(b)->Type, 0);
    EXPECT_FALSE(shownBy(window, [&] { window->CustomPasteButton_MouseDown(); }));
}

TEST_F(LearnList, TheSlotPopupShowsItsDevicesAndAClickedRowGoesToTheSlot)
{
    for (const char* name : {"Pad One", "Pad Two", "Lights"}) {
        auto device = platform::New<pMidiModule::pMidiDevice>();
        device->Name = QString::fromUtf8(name);
        // The size is read before the device is appended, which gives the three devices 0, 1 and
        // 2, their places in the list. The exact comparison of InputRow further down needs both
        // device lists to be empty at the start.
        device->TrueIndex = pMidiModule::MidiInputDevice.size();
        pMidiModule::MidiInputDevice.append(device);
        pMidiModule::MidiOutputDevice.append(device);
    }
    // The names are set before the window opens and on a slot it does not show at first, so the
    // rows selected later must come from switching the slot.
    pMidiModule::SelectedInputDeviceName[2] = QStringLiteral("Pad Two");
    pMidiModule::SelectedOutputDeviceName[2] = QStringLiteral("Lights");
    setup(QStringLiteral("Pad"));
    const Ref<MidiWin> window = opened();
    EXPECT_EQ(window->InputRow, QStringList({"Pad One", "Pad Two", "Lights"}));
    EXPECT_EQ(window->InputList->listn(), -1) << "slot A has no device";
    EXPECT_EQ(window->SelectedInputName->TextValue, QStringLiteral("None"));
    window->devpopup->listn(2);
    // The row is the place of the slot's device name in the list: "Pad Two" is row 1 of the inputs
    // and "Lights" row 2 of the outputs.
    EXPECT_EQ(window->InputList->listn(), 1);
    EXPECT_EQ(window->OutputList->listn(), 2);
    EXPECT_EQ(window->SelectedInputName->TextValue, QStringLiteral("Pad Two"));
    EXPECT_EQ(window->SelectedOutputName->TextValue, QStringLiteral("Lights"));
    EXPECT_TRUE(pMidiModule::MidiInputOpened[2]) << "the refresh applies the slot's device again";
    QTest::qWait(20);
    grab(window, QStringLiteral("devices"));
    // A click on the first input row gives slot C that device.
    const QPoint at(int(window->InputListView->lef + 40),
                    int(window->InputListView->topp + window->InputList->DefaultRowHeight() / 2));
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, at);
    EXPECT_EQ(pMidiModule::SelectedInputDeviceName[2], QStringLiteral("Pad One"));
    EXPECT_EQ(window->SelectedInputName->TextValue, QStringLiteral("Pad One"));
    // The click must go to the slot chosen in the pop-up and leave slot A, the one shown on
    // opening, without a device.
    EXPECT_EQ(pMidiModule::SelectedInputDeviceName[0], QString());
}

} // namespace
