// The edit field's keys, clipboard, mouse and focus where they differ from
// the general field: Escape takes the focus, Delete does nothing, Command
// keys are left to the menus, Caps Lock holds shortcut keys back, the
// first click can select all, Enabled false ignores presses, and the focus
// count follows focus moves and a freed field.
#include "editfieldtest.h"

#include "input/keytests.h"
#include "input/zembriokeycodeclass.h"
#include "input/keys/keybmod.h"
#include "platform/gui/clipboard.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/main/maw.h"

#include <QTest>

using edittest::Edit;
using edittest::edit;
using platform::New;
using platform::Ref;

namespace {

// Keys and clicks go to the canvas widget as Qt events, so a field gets them only by the canvas's
// focus and hit handling. Where a test needs the return value, it calls KeyDown or MouseDown on
// the field itself.
class EditFieldInput : public edittest::Fixture {
protected:
    // A canvas with one focused field at (10, 10).
    Ref<Edit> focusedField(const QString& text)
    {
        makeCanvas(300, 100);
        auto f = edit(200, 22, text);
        canvas->adder(0, f, 10, 10, false, false);
        f->SetFocusUp();
        EXPECT_TRUE(f->mehasfocus);
        // Drops what the setup caused, so heard holds only what the test's own input brings about.
        f->heard.clear();
        return f;
    }
    QWidget* view() const { return canvas->canvas(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(view(), k, mods); }
    void type(char c) { QTest::keyClick(view(), c); }
    // Coordinates are the canvas's: for a field placed at x 10, a boundary from CharMap needs 10
    // added.
    void click(std::int64_t x, std::int64_t y, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(view(), Qt::LeftButton, mods, QPoint(int(x), int(y)));
    }
    using Sel = std::pair<std::int64_t, std::int64_t>;
    static Sel selection(const Ref<Edit>& f) { return {f->SelStart(), f->SelLength()}; }
};

} // namespace

TEST_F(EditFieldInput, KeysEditTheTextAndShiftArrowsSelect)
{
    const auto f = focusedField("abcdefgh");
    f->SelStart(false, 5);
    // Shift goes down as a key of its own and stays down over the arrows, which share the anchor
    // 5. The two Lefts move the free end to 4 and then 3, giving (3, 2); the Right brings it back
    // to 4, giving (4, 1).
    QTest::keyPress(view(), Qt::Key_Shift, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(selection(f), Sel(3, 2));
    EXPECT_EQ(f->InitialSelStartValue, 5);
    key(Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyRelease(view(), Qt::Key_Shift, {});
    EXPECT_EQ(selection(f), Sel(4, 1));

    // Without Shift the selection from 4 to 5 collapses to a bare caret at 5, so the X lands
    // between e and f and Backspace takes it out again.
    key(Qt::Key_Right);
    EXPECT_EQ(selection(f), Sel(5, 0));
    type('X');
    EXPECT_EQ(f->Text(), "abcdeXfgh");
    key(Qt::Key_Backspace);
    EXPECT_EQ(f->Text(), "abcdefgh");
    EXPECT_EQ(f->SelStart(), 5);
}

TEST_F(EditFieldInput, DeleteEscapeUpDownAndCommandKeys)
{
    struct Case {
        const char* name;
        QString key;
        bool command;
        // What KeyDown returns; false leaves the key to the caller.
        bool used;
        const char* text;
        // Whether the keyDown hook is called, which is separate from used: Delete and Enter reach
        // the hook and are still returned unused, while the up and down arrows and the Command
        // keys never get to it.
        bool raisesKeyDown;
    };
    const Case cases[] = {
        {"Delete", QString(QChar(127)), false, false, "abc", true},
        {"up arrow", QString(QChar(30)), false, false, "abc", false},
        {"down arrow", QString(QChar(31)), false, false, "abc", false},
        {"Command-x", "x", true, false, "abc", false},
        {"Command-Backspace", QString(QChar(8)), true, false, "abc", false},
        {"Command-left", QString(QChar(28)), true, false, "abc", false},
        {"Enter", QString(QChar(3)), false, false, "abc", true},
        {"a letter", "x", false, true, "abcx", true},
    };
    // Counts the hook's calls. Returning false lets the field go on with the key, which is why the
    // letter row still ends as abcx.
    struct Heard : Edit {
        bool keyDown(const QString&) override
        {
            ++keys;
            return false;
        }
        int keys = 0;
    };
    for (const Case& c : cases) {
        auto f = New<Heard>();
        f->wid = 200;
        f->hei = 22;
        f->Text("abc");
        f->SelStart(true, 3);
        f->heard.clear();
        // Injected by address, so the injection is taken back before held goes out of scope at the
        // end of the round.
        Keyboard::Modifiers held;
        held.command = c.command;
        Keyboard::SetInjectedModifiers(&held);
        EXPECT_EQ(f->KeyDown(c.key), c.used) << c.name;
        Keyboard::SetInjectedModifiers(nullptr);
        EXPECT_EQ(f->Text(), QString(c.text)) << c.name;
        EXPECT_EQ(f->keys, c.raisesKeyDown ? 1 : 0) << c.name;
        if (!c.used)
            EXPECT_TRUE(f->heard.isEmpty()) << c.name << ": no change notification";
    }
}

TEST_F(EditFieldInput, EscapeTakesTheFocusAndTheClipboardKeysWork)
{
    const auto f = focusedField("abcd");
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    // Selects "bc". The paste replaces these two characters and leaves the three new ones
    // selected, unlike typed text, which leaves a bare caret behind it.
    f->SelStart(true, 1);
    f->SelLength(false, 2);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::clipboard::Text(), "bc");
    platform::clipboard::SetText("XYZ");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->Text(), "aXYZd");
    EXPECT_EQ(selection(f), Sel(1, 3));
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection(f), Sel(0, 5));

    key(Qt::Key_Escape);
    EXPECT_FALSE(f->mehasfocus);
    EXPECT_FALSE(f->HasFocus);
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);
    EXPECT_EQ(selection(f), Sel(0, 0)) << "losing the focus collapses the selection";
}

TEST_F(EditFieldInput, WithCapsLockAShortcutKeyIsNotTyped)
{
    const auto f = focusedField("");
    auto window = New<maw>();
    // A shortcut on k in group 0, which the main window's poller acts on.
    keybmod::ksdi_user = {New<platform::Dictionary>()};
    keybmod::ksdi_user[0]->SetValue(platform::Variant(QStringLiteral("Deck Left: cue")),
                                    platform::Variant(New<KeyShortcutContainer>(MoreGlobals::CharToKeyCode("k"),
                                                                                false, false, false, false)));
    // Lets the window's key input accept keys here, so that whether a key is typed depends on Caps
    // Lock and the shortcut list alone.
    window->KeyInput->AllowKeys = [] { return true; };
    const Ref<maw> saved = Globals::mainWindow;
    Globals::mainWindow = window;
    // Pressed and not released, so Caps Lock counts as held while k and j are typed. Only k has a
    // shortcut, so j still gets through.
    QTest::keyPress(view(), Qt::Key_CapsLock);
    ASSERT_TRUE(FileBrowserModule::capskeyand());
    type('k');
    type('j');
    QTest::keyRelease(view(), Qt::Key_CapsLock);
    EXPECT_EQ(f->Text(), "j");
    type('k');
    EXPECT_EQ(f->Text(), "jk") << "without Caps Lock the shortcut holds nothing back";
    Globals::mainWindow = saved;
    keybmod::ksdi_user.clear();
}

TEST_F(EditFieldInput, ClicksPlaceTheCaretSelectAllOrExtend)
{
    const auto f = focusedField("hello world");
    // Two clicks at one pixel: 10 ticks apart select all, 16 apart not.
    const std::int64_t x = 10 + f->CharMap(6);
    // The fixture sets DoubleClickTime to 16, and the gap must be below it: 10 selects all 11
    // characters, 16 already counts as a new click. That click puts the caret at 5, because map
    // entry 6 is the boundary after five characters.
    for (const auto& [gap, expected] : {std::pair{10, Sel(0, 11)}, {16, Sel(5, 0)}}) {
        // Keeps the first click of a round from pairing with the last one of the round before.
        clock.advanceTicks(100);
        click(x, 20);
        clock.advanceTicks(gap);
        click(x, 20);
        EXPECT_EQ(selection(f), expected) << gap << " ticks";
    }
    // Shift-click after character 5 from the caret at 0.
    click(10 + f->CharMap(1), 20);
    clock.advanceTicks(100);
    QTest::keyPress(view(), Qt::Key_Shift, Qt::ShiftModifier);
    click(x, 20, Qt::ShiftModifier);
    QTest::keyRelease(view(), Qt::Key_Shift, {});
    EXPECT_EQ(selection(f), Sel(0, 5));
    EXPECT_EQ(f->InitialSelStartValue, -1) << "the release drops the anchor";
}

TEST_F(EditFieldInput, SelectAllOnClickAndDisabledPresses)
{
    makeCanvas(300, 100);
    const auto f = edit(200, 22, "hello");
    f->selectAllOnClick = true;
    canvas->adder(0, f, 10, 10, false, false);
    // The field has no focus yet, so this click both gives it the focus and selects all. Entry 3
    // is the boundary after two characters, where the second click puts the caret.
    click(10 + f->CharMap(3), 20);
    EXPECT_TRUE(f->mehasfocus);
    EXPECT_EQ(selection(f), Sel(0, 5)) << "the first click selects all";
    // Well past the double-click time; a quicker second click would select all again and hide the
    // difference.
    clock.advanceTicks(100);
    click(10 + f->CharMap(3), 20);
    EXPECT_EQ(selection(f), Sel(2, 0)) << "the next one places the caret";

    const auto off = edit(200, 22, "hello");
    canvas->adder(0, off, 10, 50, false, false);
    off->Enabled(false);
    // Called directly, with coordinates inside the field, so the result shows the field's own
    // refusal and not what the canvas does with a click.
    EXPECT_FALSE(off->MouseDown(off->CharMap(3), 10, false));
    EXPECT_EQ(selection(off), Sel(0, 0));
    EXPECT_FALSE(off->mehasfocus) << "the press itself asks for no focus";
}

TEST_F(EditFieldInput, TheFocusCountFollowsMovesAndAFreedField)
{
    makeCanvas(300, 100);
    auto a = edit(100, 22, "one");
    auto b = edit(100, 22, "two");
    canvas->adder(0, a, 10, 10, false, false);
    canvas->adder(0, b, 10, 50, false, false);
    a->SetFocusUp();
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    // The loss in a and the gain in b must balance, or the count would end at 0 or 2.
    b->SetFocusUp();
    EXPECT_FALSE(a->mehasfocus);
    EXPECT_TRUE(b->mehasfocus);
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    b->GotFocus();
    EXPECT_EQ(Globals::TextAreaHasFocus, 1) << "a repeated gain counts once";
    // Freed while focused, however its last reference goes.
    canvas->Destruct(0);
    // The test never calls LostFocus on b, so its share of the count has to be given back while
    // the canvas and the fields are torn down.
    canvas = nullptr;
    a = nullptr;
    b = nullptr;
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);
    {
        auto loose = edit(100, 22, "x");
        // This field is on no canvas, so GotFocus is called by hand and nothing else can take the
        // focus away: the count returns to 0 only because the field is destroyed at the end of the
        // block.
        loose->GotFocus();
        EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    }
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);
}
