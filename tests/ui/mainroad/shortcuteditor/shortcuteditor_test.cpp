// The shortcut editor in the started program, driven by synthetic clicks
// and keys on its real window: opened from the menu bar, the row of deck
// A's play/pause found by the search and given Shift+P, Done; the main
// window is told, Shift+P in the main window plays the tone on deck A (on
// the JACK server), and the settings file "key shortcuts" holds the key.
#include "tests/ui/mainroad/road/loadedtone.h"
#include "tests/support/jackserver.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keychar.h"
#include "input/keys/keybmod.h"
#include "input/shortcuts/shortcutgroups.h"
#include "input/zembriokeycodeclass.h"
#include "model/decks/ppla.h"
#include "platform/gui/keystate.h"
#include "ui/dialogs/shortcuts/shortwin.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenubar.h"

using platform::Ref;

namespace {

// Follows one key assignment from the editor to the main window and into the settings. The link
// between the stages is the action's name, which finds its record in the first shortcut group, its
// row in the filtered list, its call in the main window's key poller and its entry in the groups
// read back. The order matters: the tone is loaded and at rest before the editor opens, and the
// editor must be closed before the main window's keys are tried, since program keys are silenced
// while it is active.
const QString grabs = QStringLiteral("ui-shortcut-editor");
const QString action = QStringLiteral("Deck Left: play/pause");

class ShortcutEditorInTheProgram : public roadtest::ToneProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::ToneProgram::SetUp();
        restartOnJack();
    }
    static QImage grabEditor(const Ref<shortwin>& editor, const QString& name)
    {
        // The wait runs the event loop, so pending repaints land before the picture is taken.
        QTest::qWait(150);
        const QImage image = editor->window()->grab().toImage();
        guitest::saveScreen(grabs, name, image);
        return image;
    }
    static void clickOn(const Ref<shortwin>& editor, QPoint at)
    {
        // The controls are drawn on one canvas, so a click is a point on that canvas; the wait
        // lets its effects run.
        QTest::mouseClick(editor->Main->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(150);
    }
};

TEST_F(ShortcutEditorInTheProgram, AKeyGivenInTheEditorActsInTheMainWindowAndIsWritten)
{
    ASSERT_FALSE(keybmod::ksdi.isEmpty());
    // This is the live record, held here so that the capture's change to it can be watched below.
    const Ref<KeyShortcutContainer> record =
        keybmod::ksdi[0]->dic->Value(action).ObjectValue<KeyShortcutContainer>();
    ASSERT_TRUE(record) << "the action is registered";
    const Ref<ppla> deckA = loadToneOnDeck(0, QStringLiteral("shortcuteditor"));
    ASSERT_TRUE(deckA) << "deck A loaded";
    // At rest now, so that playing at the end can only come after the steps below.
    ASSERT_FALSE(deckA->IsPlaying());
    mainWindowToFront();

    const Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Keyboard Shortcuts...")));
    ASSERT_TRUE(guitest::waitUntil([] { return bool(shortwin::current()); }, 5000)) << "the editor opens";
    const Ref<shortwin> editor = shortwin::current();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    EXPECT_TRUE(keybmod::shortwinopen);
    EXPECT_EQ(editor->maingrouppop->Text(), QStringLiteral("Common"));
    EXPECT_EQ(editor->filterpop->Text(), QStringLiteral("All"));
    EXPECT_EQ(editor->gpop->listn(), 0);
    EXPECT_EQ(editor->gpop->Text() + QLatin1Char(' ') + editor->gpop->firstAddInfo,
              QStringLiteral("Group 1 (always)"));
    EXPECT_TRUE(guitest::waitUntil([] { return Globals::KeyboardShortcutEditMode; }, 3000))
        << "the active editor silences the program's keys";

    // The search, 600 ms after the typing.
    const Ref<shortwinparts::Field>& search = editor->filtfie;
    clickOn(editor, QPoint(int(search->lef + 20), int(search->topp + search->hei / 2)));
    QTest::keyClicks(editor->Main->canvas(), QStringLiteral("play/pause"));
    EXPECT_EQ(search->Text(), QStringLiteral("play/pause"));
    // Longer than the search's 600 ms delay, so the titles read next are the filtered ones and the
    // index is a row of the filtered list.
    QTest::qWait(700);
    const qsizetype row = editor->KeyTitleArray.indexOf(action);
    ASSERT_GE(row, 0) << editor->KeyTitleArray.join(QStringLiteral(", ")).toStdString();
    for (const QString& title : std::as_const(editor->KeyTitleArray))
        EXPECT_TRUE(title.contains(QStringLiteral("play/pause"), Qt::CaseInsensitive)) << title.toStdString();
    editor->KeyList->ScrollPosition(true, row);
    const std::int64_t height = editor->KeyList->DefaultRowHeight();
    // The scroll position is read back because the list may not scroll as far as asked. With row
    // 5, position 3 and height 20 the click falls 2 * 20 + 10 = 50 below the list's top.
    clickOn(editor, QPoint(int(editor->KeyListView->lef + 60),
                           int(editor->KeyListView->topp + (row - editor->KeyList->ScrollPosition()) * height +
                               height / 2)));
    // The prompt names the action once its row is chosen; a key pressed earlier could miss the
    // row.
    EXPECT_TRUE(guitest::waitUntil([&] {
        return editor->presskeyinstructions->TextValue == QStringLiteral("Press key for: ") + action;
    })) << editor->presskeyinstructions->TextValue.toStdString();

    // Shift+P held: the capture gives it to the row.
    QTest::keyPress(editor->Main->canvas(), Qt::Key_P, Qt::ShiftModifier);
    // The result is kept and asserted after the release, so a failed capture doesn't leave the key
    // held down.
    const bool captured = guitest::waitUntil([&] { return record->KeyCode == 35 && record->isShiftKey; }, 3000);
    QTest::keyRelease(editor->Main->canvas(), Qt::Key_P, Qt::ShiftModifier);
    ASSERT_TRUE(captured) << "key " << record->KeyCode;
    EXPECT_EQ(editor->KeyList->KeyText(editor->KeyList->listn()), Globals::KeyChar(*record, false));
    grabEditor(editor, QStringLiteral("list"));

    // Done: the main window hears "shortcuts edited" (its kept menus are
    // let go, to be built anew) and the editor closes.
    ASSERT_TRUE(main()->mawMenuBar);
    // A marker menu is planted in the kept slot; finding anything else there after Done shows that
    // the main window dropped its kept menus.
    const Ref<DMenu> kept = platform::New<DMenu>();
    main()->mawMenuBar->temp[0] = kept;
    QTest::mouseClick(editor->Main->canvas(), Qt::LeftButton, {},
                      QPoint(int(editor->donebutton->lef + 50), int(editor->donebutton->topp + 11)));
    ASSERT_TRUE(guitest::waitUntil([&] { return editor->IsClosed(); }, 3000)) << "Done closes the editor";
    EXPECT_FALSE(keybmod::shortwinopen);
    EXPECT_FALSE(Globals::KeyboardShortcutEditMode);
    EXPECT_NE(main()->mawMenuBar->temp[0], kept) << "\"shortcuts edited\" reached the main window";
    QTest::qWait(100);
    {
        const QImage image = main()->window->grab().toImage();
        guitest::saveScreen(grabs, QStringLiteral("done"), image);
    }
    EXPECT_TRUE(keybmod::ksdi_user[0]->HasKey(action)) << "the active set holds the key";

    // Shift+P in the main window: its poller hands the action on.
    const Ref<ZembrioKeyCodeClass> poller = main()->KeyInput;
    // The handler is copied, then wrapped: the wrapper notes each action's name and passes the
    // call on, so the deck still reacts.
    const auto dispatch = poller->DeckKeyDown;
    QStringList fired;
    poller->DeckKeyDown = [&](const QString& name, bool held, const ZembrioKeyCodeClass::Shortcut& shortcut) {
        fired.append(name);
        if (dispatch)
            dispatch(name, held, shortcut);
    };
    main()->window->activateWindow();
    QTest::qWait(100);
    QTest::keyPress(view(), Qt::Key_P, Qt::ShiftModifier);
    const bool reached = guitest::waitUntil([&] { return fired.contains(action); }, 3000);
    QTest::keyRelease(view(), Qt::Key_P, Qt::ShiftModifier);
    QTest::qWait(100);
    // The wrapper refers to locals of this test, so the old handler goes back before any check
    // that could end the test.
    poller->DeckKeyDown = dispatch;
    EXPECT_TRUE(reached) << fired.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(guitest::waitUntil([&] { return deckA->IsPlaying(); }, 3000)) << "Shift+P plays deck A";

    // Written with the settings: "key shortcuts" holds the key.
    ASSERT_TRUE(Globals::Prefs->Write());
    // The groups are set aside and the list emptied, so what is read next comes from the settings
    // and not from the groups in use.
    const QList<Ref<ksdict>> live = keybmod::ksdi;
    keybmod::ksdi.clear();
    Globals::Prefs->readKeyShortcutGroups();
    const QList<Ref<ksdict>> read = keybmod::ksdi;
    // Put back before the assertions, so that a failure here doesn't leave the program with the
    // groups just read.
    keybmod::ksdi = live;
    ASSERT_FALSE(read.isEmpty());
    ASSERT_TRUE(read[0]->dic->HasKey(action));
    // Looked up in the groups read back, not in the record the capture changed, so this tests the
    // round trip through the settings.
    const Ref<KeyShortcutContainer> stored = read[0]->dic->Value(action).ObjectValue<KeyShortcutContainer>();
    EXPECT_EQ(stored->KeyCode, 35);
    EXPECT_TRUE(stored->isShiftKey);
}

} // namespace
