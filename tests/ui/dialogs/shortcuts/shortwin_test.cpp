// The shortcut editor's window, list and key capture: what it shows when
// it opens, how its rows are painted, and which keys the capture gives to
// the current row.
#include "tests/ui/dialogs/shortcuts/shortwintest.h"

#include "base/system/frontwindow.h"
#include "input/keys/keycapture.h"
#include "input/zembriokeycodeclass.h"
#include "platform/gui/keystate.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/mainwindowview.h"

using platform::Ref;

namespace {

// The tests build shortcut groups in the global keybmod state, open the editor on them and then
// drive it with real mouse and key events or by calling its timer actions directly. Results are
// read from the window's own lists and from the records in keybmod::ksdi, which the editor changes
// in place. Groups and their values are set up before opened(), so that the list is filled from
// them. Time comes from the fixture's manual clock, so tick limits are reached by advancing it,
// not by waiting.
const QStringList fiveActions = {"Deck Left: play/pause", "Deck Left: cue", "Deck Left: volume up",
                                 "Deck Left: volume down", "Transition: Longer Fades"};

// Adds nothing to the fixture; it gives these tests a suite name of their own while SetUp and
// TearDown reset skin, settings and shortcut state around each one.
class ShortcutEditor : public shortwintest::Fixture {};

// Distance of two colours, channel by channel.
int distance(QColor a, platform::Color b)
{
    // Sum of the three absolute differences, alpha left out. (10, 20, 30) against (12, 19, 30)
    // gives 2 + 1 + 0 = 3, the largest distance the row test accepts as the same colour.
    return std::abs(a.red() - b.red) + std::abs(a.green() - b.green) + std::abs(a.blue() - b.blue);
}

TEST_F(ShortcutEditor, OpensOnTheFirstGroupWithCommonAndAllAndItsControlsInPlace)
{
    makeGroups({"Group 1", "Second"}, fiveActions);
    // makeGroups leaves group 0 current, so group 1 is chosen here; otherwise the check for 0
    // below would pass even if opening reset nothing.
    keybmod::curShGroupSet(1);
    const Ref<shortwin> window = opened();
    EXPECT_TRUE(keybmod::shortwinopen);
    EXPECT_TRUE(Globals::KeyboardShortcutEditMode);
    EXPECT_EQ(keybmod::curShGroup, 0) << "opening makes the first group current";
    EXPECT_EQ(window->maingrouppop->Text(), QStringLiteral("Common"));
    EXPECT_EQ(window->filterpop->Text(), QStringLiteral("All"));
    // Rows 0 to 19. Other tests choose filters by position, such as row 1 for "Deck Left" and row
    // 19 for "Used", so a row added in between shifts them too.
    EXPECT_EQ(window->filterpop->Count(), 20);
    EXPECT_EQ(window->gpop->listn(), 0);
    EXPECT_EQ(window->gpop->Text(), QStringLiteral("Group 1"));
    EXPECT_EQ(window->gpop->firstAddInfo, QStringLiteral("(always)"));
    EXPECT_EQ(window->nfie->Text(), QStringLiteral("Group 1"));
    EXPECT_TRUE(window->igncheck->Value());
    // makeGroups puts every record in main group 1, so all five actions pass "Common" together
    // with "All".
    EXPECT_EQ(window->KeyList->ListCount(), 5);
    // No row is current after opening, which means that a key pressed now has no action to go to.
    EXPECT_EQ(window->KeyList->listn(), -1);
    // The placement: top row, filters, list, check box and the bottom row.
    struct Place {
        // A plain pointer to the shared base type lets controls of different classes stand in one
        // table; the window reference held by the test keeps them alive.
        const sc* control;
        std::int64_t left, top, width;
    };
    // Columns are left, top, width. The right edges can be checked by adding: the search field
    // ends at 210 + 276 = 486, as does the check box at 14 + 472, while Done ends at 382 + 106 =
    // 488.
    const std::vector<Place> places = {
        {window->gpop.get(), 14, 30, 250},          {window->xnap.get(), 268, 30, 54},
        {window->pnap.get(), 325, 30, 54},          {window->nfie.get(), 14, 52, 250},
        {window->maingrouppop.get(), 14, 83, 189},  {window->filterpop.get(), 14, 114, 189},
        {window->filtfie.get(), 210, 114, 276},     {window->KeyListView.get(), 14, 136, 454},
        {window->igncheck.get(), 14, 535, 472},     {window->RestoreDefaultsButton.get(), 14, 620, 106},
        {window->ClearAllButton.get(), 128, 620, 106}, {window->ClearSelectedButton.get(), 242, 620, 118},
        {window->donebutton.get(), 382, 620, 106},
    };
    // The checks in this loop don't stop the test, so one run reports every misplaced control,
    // each with its name.
    for (const Place& p : places) {
        EXPECT_EQ(p.control->lef, p.left) << p.control->s_name.toStdString();
        EXPECT_EQ(p.control->topp, p.top) << p.control->s_name.toStdString();
        EXPECT_EQ(p.control->wid, p.width) << p.control->s_name.toStdString();
    }
    EXPECT_EQ(window->window()->width(), 500);
    EXPECT_EQ(window->window()->height(), 657);
    grab(window, QStringLiteral("editor"));

    // Opening again only brings it to the front.
    EXPECT_EQ(shortwin::open(), window);
    // A second open that filled the filter menu again would show here as more than 20 rows.
    EXPECT_EQ(window->filterpop->Count(), 20);
}

TEST_F(ShortcutEditor, RowsAlternateInTheListColoursAndASelectedRowIsTheBevelledTile)
{
    makeGroups({"Group 1"}, fiveActions);
    const Ref<shortwin> window = opened();
    ASSERT_EQ(window->KeyList->ListCount(), 5);
    QImage image = grab(window, QStringLiteral("rows"));
    const std::int64_t height = window->KeyList->DefaultRowHeight();
    const int left = int(window->KeyListView->lef);
    const int top = int(window->KeyListView->topp);
    // Seven rows are sampled though the list holds five entries: the stripes have to go on through
    // the empty space below the last one.
    for (int row = 0; row < 7; ++row) {
        // Samples two pixels above the row's lower edge. With a row height of 20, row 2 is read at
        // top + 58, and row 3 begins at top + 60.
        const int y = int(top + row * height + height - 2);
        const platform::Color expected =
            row % 2 == 0 ? imageModul::ListColor_Mod() : imageModul::ListColor_Back();
        EXPECT_LE(distance(image.pixelColor(left + 300, y), expected), 3) << "row " << row;
        // The separator at column 0's right edge differs from the row.
        EXPECT_GT(distance(image.pixelColor(left + 315, y), expected), 3) << "row " << row;
    }
    // Making row 2 current through listn also selects it, and keylistsel, which has one flag for
    // each row, follows.
    window->KeyList->listn(true, 2);
    EXPECT_EQ(window->keylistsel, (QList<bool>{false, false, true, false, false}));
    // The earlier image is a snapshot from before the selection, so the window has to be grabbed
    // again.
    image = grab(window, QStringLiteral("selected"));
    // Read at half height here, away from the tile's bevelled edges.
    const int y = int(top + 2 * height + height / 2);
    const platform::Color tile = imageModul::ListColor_BackSel();
    // The tile is not one flat colour, so the test compares distances: the pixel must lie nearer
    // to the selection colour than to ListColor_Mod, the colour row 2 has when it is not selected.
    EXPECT_LT(distance(image.pixelColor(left + 300, y), tile), distance(image.pixelColor(left + 300, y),
                                                                       imageModul::ListColor_Mod()));
    // The same column where the unselected rows showed their separator. The limit of 60 leaves
    // room for the tile's shading.
    EXPECT_LT(distance(image.pixelColor(left + 315, y), tile), 60) << "no separator on a selected row";
}

TEST_F(ShortcutEditor, TitlesCarryValuesAndKeysTheirRepeat)
{
    // The number in "key group 01" is a zero-based group index, so its title takes the name of the
    // group at index 1 and reads "Sel Second".
    makeGroups({"Group 1", "Second"}, {"key group 01", "Deck Left: fade in slow", "Deck Left: volume up"});
    const Ref<KeyShortcutContainer> fade = entry(0, "Deck Left: fade in slow");
    fade->fvaltypestr[0] = QStringLiteral("secs");
    fade->fval[0] = 2.5;
    const Ref<KeyShortcutContainer> volume = entry(0, "Deck Left: volume up");
    // A unit in brackets is a range and is left out of the title, whereas "secs" is shown after
    // its value. The space that follows the number stays, hence the expected "10 " with a blank at
    // its end.
    volume->fvaltypestr[0] = QStringLiteral("(0-100)");
    // The small fraction checks the rounding: 10.0004 has to appear as 10, while 2.5 keeps its
    // decimal.
    volume->fval[0] = 10.0004;
    volume->KeyCode = 35;
    volume->isShiftKey = true;
    volume->repeat = 3;
    // This record alone leaves "Common"; the menu's row 0, chosen below, has to list it together
    // with the two that stay in main group 1.
    entry(0, "key group 01")->maingroup = 0;
    const Ref<shortwin> window = opened();
    window->maingrouppop->listn(0);
    // KeyTitleArray holds the action names as stored and TitleText the text as painted. The order
    // is asserted first because the row numbers below depend on it.
    ASSERT_EQ(window->KeyTitleArray,
              (QStringList{"key group 01", "Deck Left: fade in slow", "Deck Left: volume up"}));
    EXPECT_EQ(window->KeyList->TitleText(0), QStringLiteral("Sel Second"));
    EXPECT_EQ(window->KeyList->TitleText(1), QStringLiteral("Deck Left: Fade In Slow 2.5 Secs"));
    EXPECT_EQ(window->KeyList->TitleText(2), QStringLiteral("Deck Left: Volume Up 10 "));
    // A record whose KeyCode is -1 has no key and gives an empty text.
    EXPECT_EQ(window->KeyList->KeyText(1), QString());
    EXPECT_EQ(window->KeyList->KeyText(2), QStringLiteral("Shift+P (repeat)"));
    // The record is changed while the window is open and nothing is reloaded: KeyText has to read
    // the live record. Any repeat above 0 would need the suffix, so 0 must drop it.
    volume->repeat = 0;
    EXPECT_EQ(window->KeyList->KeyText(2), QStringLiteral("Shift+P"));
    grab(window, QStringLiteral("titles"));
}

TEST_F(ShortcutEditor, ARightClickShowsTheRowMenuAndItsRepeatChoiceSetsEverySelectedRow)
{
    makeGroups({"Group 1"}, fiveActions);
    // The list has its own order, not that of fiveActions: "cue" is row 0, the row clicked below,
    // and "play/pause" is row 1.
    const Ref<KeyShortcutContainer> first = entry(0, "Deck Left: cue");
    first->fvaltypestr[0] = QStringLiteral("secs");
    // Each filled value slot gives one "Edit Value" entry, in slot order.
    first->fvaltypestr[1] = QStringLiteral("(0-100)");
    const Ref<shortwin> window = opened();
    QTest::mouseClick(window->Main->canvas(), Qt::RightButton, {}, rowPoint(window, 0));
    // The reference keeps the menu usable after StopMenu, since its choice is handed to the window
    // by hand further down.
    const Ref<DMenu> menu = window->Main->CurrentMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("rightclick key"));
    EXPECT_EQ(menu->ItemTexts(), (QStringList{"Clear Selected", "-", "Edit Value (secs)...",
                                              "Edit Value (0-100)...", "Repeat"}));
    const Ref<DMenu> repeats = menu->LastItem()->SubMenu;
    ASSERT_TRUE(repeats);
    EXPECT_EQ(repeats->name, QStringLiteral("repeatmenu"));
    // "Off" at index 0 and ten rates after it. The index itself is what a record stores as its
    // repeat, so choosing item 4 must give repeat 4.
    EXPECT_EQ(repeats->ItemTexts().size(), 11);
    EXPECT_EQ(repeats->ItemTexts().first(), QStringLiteral("Off"));
    EXPECT_EQ(repeats->ItemTexts().last(), QStringLiteral("1.0 sec"));
    grab(window, QStringLiteral("rowmenu"));
    window->Main->StopMenu(false, true);

    // Rows 0 and 1 selected; repeat 4 on both, the selection kept.
    window->keylistsel = {true, true, false, false, false};
    // The choice is marked on the submenu, and the handler then gets both menus, as it would after
    // a real click.
    repeats->SelectedItem(4);
    window->KeyInterface_MenuSelection(menu, repeats);
    EXPECT_EQ(entry(0, "Deck Left: cue")->repeat, 4);
    EXPECT_EQ(entry(0, "Deck Left: play/pause")->repeat, 4);
    EXPECT_EQ(entry(0, "Deck Left: volume up")->repeat, 0);
    EXPECT_EQ(window->keylistsel, (QList<bool>{true, true, false, false, false}));
    // The value window's answer for slot 1 goes to the first selected row.
    window->KeyListView_valuerectset(QStringLiteral("edit value"), QStringLiteral("4"), 1);
    EXPECT_EQ(entry(0, "Deck Left: cue")->fval[1], 4.0);
    // Slot 0 must stay untouched, which shows that the slot number is used as it stands.
    EXPECT_EQ(entry(0, "Deck Left: cue")->fval[0], 0.0);
    // The answer is matched by the name it carries: one that is not "edit value" must leave the 4
    // in place.
    window->KeyListView_valuerectset(QStringLiteral("other"), QStringLiteral("7"), 1);
    EXPECT_EQ(entry(0, "Deck Left: cue")->fval[1], 4.0);
}

// The main window's poller as the capture asks it: it acts on the keys of
// its own keyed set.
class PollerView : public mainWindowView {
public:
    // Empty answers to satisfy the interface: this view has no window, canvas or menus, and what
    // the test needs from it is keyInput().
    bool present() override { return true; }
    windowm* window() override { return nullptr; }
    Ref<pgui> canvas() override { return nullptr; }
    Ref<ZembrioKeyCodeClass> keyInput() override { return poller; }
    void HandleWinMouse(std::int64_t, std::int64_t, std::int64_t, bool, std::int64_t) override {}
    void Osxmenu(const Ref<DMenu>&) override {}
    void MainMenuSelection(const QString&) override {}
    void UpdUI(bool) override {}
    void SearchNow() override {}
    bool searchHeld() override { return false; }
    Ref<ZembrioKeyCodeClass> poller = platform::New<ZembrioKeyCodeClass>();
};

TEST_F(ShortcutEditor, TheHeldKeyWithItsModifiersGoesToTheCurrentRowUnlessAnExceptionHolds)
{
    makeGroups({"Group 1"}, fiveActions);
    const Ref<shortwin> window = opened();
    QWidget* canvas = window->Main->canvas();
    ASSERT_EQ(Globals::fwindow(0), window->window());
    // Key capture follows the current row; nothing without one.
    QTest::keyPress(canvas, Qt::Key_P, Qt::ShiftModifier);
    // A key press by itself assigns nothing. The timer action looks at the keys held at that
    // moment, so it has to run between press and release.
    window->Timer1_Action();
    QTest::keyRelease(canvas, Qt::Key_P, Qt::ShiftModifier);
    for (const QString& action : fiveActions)
        EXPECT_EQ(entry(0, action)->KeyCode, -1) << "no current row";

    QTest::mouseClick(canvas, Qt::LeftButton, {}, rowPoint(window, 0));
    ASSERT_EQ(window->KeyList->listn(), 0);
    // Read from the list, because row 0 is not the first name in fiveActions.
    const QString row0 = window->KeyTitleArray[0];
    // The instruction need not be there as soon as the click returns, so the test waits for it.
    EXPECT_TRUE(guitest::waitUntil([&] {
        return window->presskeyinstructions->TextValue == QStringLiteral("Press key for: ") + row0;
    })) << window->presskeyinstructions->TextValue.toStdString();

    // A value just confirmed: for 40 ticks no key is taken.
    keybmod::valuesetticks = platform::Ticks();
    QTest::keyPress(canvas, Qt::Key_P, Qt::ShiftModifier);
    // The key stays down across both timer calls. At 39 ticks it is refused, and one tick more,
    // exactly 40, lets it through, so the limit itself no longer blocks.
    clock.advanceTicks(39);
    window->Timer1_Action();
    EXPECT_EQ(entry(0, row0)->KeyCode, -1) << "within 40 ticks of the value window";
    clock.advanceTicks(1);
    window->Timer1_Action();
    EXPECT_EQ(entry(0, row0)->KeyCode, 35);
    EXPECT_TRUE(entry(0, row0)->isShiftKey);
    // Capture stamps the record with a time. The duplicate report uses this to tell which of two
    // equal keys is the older.
    EXPECT_TRUE(entry(0, row0)->stm.has_value());
    EXPECT_EQ(window->KeyList->KeyText(0), QStringLiteral("Shift+P"));
    QTest::keyRelease(canvas, Qt::Key_P, Qt::ShiftModifier);
    grab(window, QStringLiteral("captured"));

    // Ticked, the arrows are not taken and Backspace clears the selected rows.
    ASSERT_TRUE(window->igncheck->Value());
    for (const Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyPress(canvas, arrow);
        window->Timer1_Action();
        // Forgets the held key without a release event, so that the next timer call sees just the
        // key pressed after it.
        platform::KeyState::Clear();
        EXPECT_EQ(entry(0, row0)->KeyCode, 35) << "arrow";
    }
    // Backspace works on the selected rows, so the selection is set here and not left to what the
    // arrow steps did.
    window->KeyList->listn(true, 0);
    QTest::keyPress(canvas, Qt::Key_Backspace);
    window->Timer1_Action();
    platform::KeyState::Clear();
    EXPECT_EQ(entry(0, row0)->KeyCode, -1) << "Backspace clears";
    // Clear, the arrows are keys like any other.
    window->igncheck->Value(false);
    window->KeyList->listn(true, 0);
    QTest::keyPress(canvas, Qt::Key_Up);
    window->Timer1_Action();
    platform::KeyState::Clear();
    // 126 is the code under which the Up arrow arrives. The row's name is read again, as the list
    // may have been refilled since.
    EXPECT_EQ(entry(0, window->KeyTitleArray[0])->KeyCode, 126);

    // A key the main window's poller acts on is never taken.
    entry(0, "Transition: Longer Fades")->KeyCode = 3; // F
    // The poller looks in the active sets, not in the records edited here. Without this rebuild it
    // would not know F and the capture would be free to take it.
    keybmod::removeUnsetshortcutsUser();
    PollerView view;
    view.poller->AllowKeys = [] { return true; };
    // The view lives on the stack, so the global pointer to it has to be cleared before the test
    // ends.
    Globals::setMainView(&view);
    // Row 1 has not been given a key in the earlier steps, so -1 at the end proves that F was
    // refused.
    window->KeyList->listn(true, 1);
    const QString row1 = window->KeyTitleArray[1];
    QTest::keyPress(canvas, Qt::Key_F);
    window->Timer1_Action();
    platform::KeyState::Clear();
    Globals::setMainView(nullptr);
    EXPECT_EQ(entry(0, row1)->KeyCode, -1) << "the poller's own key";
}

TEST_F(ShortcutEditor, SearchWaitsForItsTimerAndSelNamFindsTheActionInAnyCase)
{
    makeGroups({"Group 1"}, fiveActions);
    const Ref<shortwin> window = opened();
    window->filtfie->Text(QStringLiteral("volume"));
    EXPECT_EQ(window->KeyList->ListCount(), 5) << "not before the timer";
    // Runs the search timer's action by hand; typing just changes the field and leaves the old
    // rows standing.
    window->tip1_Action();
    EXPECT_EQ(window->KeyTitleArray, (QStringList{"Deck Left: volume up", "Deck Left: volume down"}));
    window->SelNam(QStringLiteral("DECK LEFT: VOLUME DOWN"));
    EXPECT_EQ(window->KeyList->listn(), 1);
    // "cue" exists but is hidden by the search, so the current row must neither move nor be lost.
    window->SelNam(QStringLiteral("Deck Left: cue"));
    EXPECT_EQ(window->KeyList->listn(), 1) << "a hidden action changes nothing";
}

} // namespace
