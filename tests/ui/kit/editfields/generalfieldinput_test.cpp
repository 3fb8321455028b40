// The general edit field driven by QTest on an offscreen canvas: keys with
// the modifiers read from the key-state table, the Edit menu's clipboard
// verbs through the host, clicks, double clicks, shift-clicks and drags,
// the clear area at its right end, and the shared focus count.
#include "editfieldtest.h"

#include "platform/gui/clipboard.h"

#include <QTest>

using edittest::field;
using edittest::Field;
using platform::New;
using platform::Ref;

namespace {

class GeneralFieldInput : public edittest::Fixture {
protected:
    // A canvas with one focused field at (10, 10).
    Ref<Field> focusedField(const QString& text, std::int64_t w = 200)
    {
        makeCanvas(300, 100);
        auto f = field(w, 22, text);
        canvas->adder(0, f, 10, 10, false, false);
        f->SetFocusUp();
        EXPECT_TRUE(f->mehasfocus);
        f->heard.clear();
        return f;
    }
    QWidget* view() const { return canvas->canvas(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(view(), k, mods); }
    // The modifier is held in the key-state table while the keys go in.
    void withHeld(Qt::Key modifier, Qt::KeyboardModifier flag, const std::function<void()>& keys)
    {
        QTest::keyPress(view(), modifier, flag);
        keys();
        QTest::keyRelease(view(), modifier, {});
    }
    void click(std::int64_t x, std::int64_t y, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(view(), Qt::LeftButton, mods, QPoint(int(x), int(y)));
    }
    static std::pair<std::int64_t, std::int64_t> selection(const Ref<Field>& f)
    {
        return {f->SelStart(), f->SelLength()};
    }
    using Sel = std::pair<std::int64_t, std::int64_t>;
};

} // namespace

TEST_F(GeneralFieldInput, ShiftArrowsMoveTheEndAwayFromTheAnchor)
{
    const auto f = focusedField("abcdefgh");
    f->SelStart(false, 5);
    withHeld(Qt::Key_Shift, Qt::ShiftModifier, [&] {
        key(Qt::Key_Left, Qt::ShiftModifier);
        key(Qt::Key_Left, Qt::ShiftModifier);
    });
    EXPECT_EQ(selection(f), Sel(3, 2));
    EXPECT_EQ(f->InitialSelStartValue, 5);
    withHeld(Qt::Key_Shift, Qt::ShiftModifier, [&] { key(Qt::Key_Right, Qt::ShiftModifier); });
    EXPECT_EQ(selection(f), Sel(4, 1));

    // From the start: Shift-left does nothing, three Shift-rights select
    // 1 to 3, one Shift-left takes one back.
    f->InitialSelStartValue = -1;
    key(Qt::Key_Left); // collapses the selection first
    f->SelStart(false, 0);
    withHeld(Qt::Key_Shift, Qt::ShiftModifier, [&] {
        key(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(selection(f), Sel(0, 0));
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(selection(f), Sel(0, 3));
        key(Qt::Key_Left, Qt::ShiftModifier);
    });
    EXPECT_EQ(selection(f), Sel(0, 2));
}

TEST_F(GeneralFieldInput, PlainCommandAndOptionArrows)
{
    const auto f = focusedField("abc def  ghijk");
    struct Case {
        const char* name;
        Sel before;
        Qt::Key key;
        Qt::Key modifier; // Qt::Key_unknown: none
        Sel after;
    };
    const Case cases[] = {
        {"left collapses to the start", {1, 3}, Qt::Key_Left, Qt::Key_unknown, {1, 0}},
        {"right collapses to the end", {1, 3}, Qt::Key_Right, Qt::Key_unknown, {4, 0}},
        {"left steps", {5, 0}, Qt::Key_Left, Qt::Key_unknown, {4, 0}},
        {"Command-left to the start", {6, 2}, Qt::Key_Left, Qt::Key_Control, {0, 0}},
        {"Command-right to the end", {2, 0}, Qt::Key_Right, Qt::Key_Control, {14, 0}},
        {"Option-right to the word's end", {0, 0}, Qt::Key_Right, Qt::Key_Alt, {3, 0}},
        {"Option-right past the last word", {7, 0}, Qt::Key_Right, Qt::Key_Alt, {14, 0}},
        {"Option-left to the word's start", {14, 0}, Qt::Key_Left, Qt::Key_Alt, {9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->SelStart(false, c.before.first);
        f->SelLength(false, c.before.second);
        if (c.modifier == Qt::Key_unknown)
            key(c.key);
        else
            withHeld(c.modifier, c.modifier == Qt::Key_Control ? Qt::ControlModifier : Qt::AltModifier,
                     [&] { key(c.key); });
        EXPECT_EQ(selection(f), c.after);
        EXPECT_EQ(f->InitialSelStartValue, -1);
    }
    // Shift with Command only extends by one character.
    f->SelStart(false, 5);
    f->SelLength(false, 0);
    QTest::keyPress(view(), Qt::Key_Control, Qt::ControlModifier);
    withHeld(Qt::Key_Shift, Qt::ShiftModifier, [&] { key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier); });
    QTest::keyRelease(view(), Qt::Key_Control, {});
    EXPECT_EQ(selection(f), Sel(4, 1));
}

TEST_F(GeneralFieldInput, TypingBackspaceAndTheKeysItLeavesAlone)
{
    const auto f = focusedField("ac");
    f->SelStart(false, 1);
    key(Qt::Key_B);
    EXPECT_EQ(f->Text(), "abc");
    EXPECT_EQ(f->SelStart(), 2);
    key(Qt::Key_Backspace);
    EXPECT_EQ(f->Text(), "ac");

    // Delete types nothing and deletes nothing; Tab and the up and down
    // arrows reach the derived control and are not used.
    f->heard.clear();
    for (const Qt::Key k : {Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down})
        key(k);
    EXPECT_EQ(f->Text(), "ac");
    EXPECT_EQ(f->SelStart(), 1);
    EXPECT_EQ(f->heard, (QStringList{"key:127", "key:30", "key:31"}));
    EXPECT_FALSE(f->KeyDown(QString(QChar(127))));
    EXPECT_FALSE(f->KeyDown(QString(QChar(9))));

    // Return and Escape go to the window first; the field keeps its focus.
    f->heard.clear();
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_EQ(f->heard, (QStringList{"return", "key:13", "esc", "key:27"}));
    EXPECT_TRUE(f->mehasfocus);
    EXPECT_EQ(f->Text(), "ac");
    f->takeReturn = true;
    f->heard.clear();
    EXPECT_TRUE(f->KeyDown("\r"));
    EXPECT_EQ(f->heard, QStringList{"return"});

    // Command with a letter other than A, C and V types it; Command with
    // Backspace deletes.
    f->SelStart(false, 2);
    withHeld(Qt::Key_Control, Qt::ControlModifier, [&] {
        key(Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(f->Text(), "ack");
        key(Qt::Key_Backspace, Qt::ControlModifier);
    });
    EXPECT_EQ(f->Text(), "ac");
    // A key of several characters goes in whole.
    EXPECT_TRUE(f->KeyDown("xyz"));
    EXPECT_EQ(f->Text(), "acxyz");
}

TEST_F(GeneralFieldInput, TheEditMenuCopiesPastesAndSelectsAllThroughTheHost)
{
    const auto f = focusedField("abcd");
    f->SelStart(false, 1);
    f->SelLength(false, 2);
    // Command-C as a key is left to the menus: nothing typed, nothing copied.
    platform::clipboard::SetText("before");
    withHeld(Qt::Key_Control, Qt::ControlModifier, [&] { key(Qt::Key_C, Qt::ControlModifier); });
    EXPECT_EQ(f->Text(), "abcd");
    EXPECT_EQ(platform::clipboard::Text(), "before");

    canvas->menucopy();
    EXPECT_EQ(platform::clipboard::Text(), "bc");
    platform::clipboard::SetText("XYZ");
    canvas->menupaste();
    EXPECT_EQ(f->Text(), "aXYZd");
    EXPECT_EQ(selection(f), Sel(1, 3));
    canvas->menuEditSelectAll();
    EXPECT_EQ(selection(f), Sel(0, 5));

    f->SelLength(false, 0);
    canvas->menucopy();
    EXPECT_EQ(platform::clipboard::Text(), "") << "nothing selected copies an empty text";
    f->SelStart(false, 1);
    f->SelLength(false, 3);
    canvas->menupaste();
    EXPECT_EQ(f->Text(), "ad") << "an empty clipboard deletes the selection";
}

TEST_F(GeneralFieldInput, ClicksPlaceTheCaretAndAQuickSecondClickSelectsAll)
{
    const auto f = focusedField("hello world");
    const std::int64_t x = 10 + f->CharMap(3); // the boundary after character 2
    click(x, 20);
    EXPECT_EQ(selection(f), Sel(2, 0));
    clock.advanceTicks(10);
    click(x, 20);
    EXPECT_EQ(selection(f), Sel(0, 11)) << "10 ticks: a double click";
    clock.advanceTicks(5);
    click(x, 20);
    EXPECT_EQ(selection(f), Sel(0, 11)) << "the double click does not renew the click time";
    clock.advanceTicks(16);
    click(x, 20);
    EXPECT_EQ(selection(f), Sel(2, 0)) << "16 ticks: two clicks";
    clock.advanceTicks(2);
    click(x + 1, 20);
    EXPECT_EQ(f->SelLength(), 0) << "one pixel apart: two clicks";

    // Shift-click from caret 0 to the boundary after character 5.
    f->SelStart(false, 0);
    clock.advanceTicks(60);
    withHeld(Qt::Key_Shift, Qt::ShiftModifier, [&] { click(10 + f->CharMap(6), 20, Qt::ShiftModifier); });
    EXPECT_EQ(selection(f), Sel(0, 5));
    // Characters 3 to 6 selected, shift-click after character 1: 2 to 6,
    // the anchor at 6.
    f->SelStart(false, 2);
    f->SelLength(false, 4);
    clock.advanceTicks(60);
    withHeld(Qt::Key_Shift, Qt::ShiftModifier, [&] { click(10 + f->CharMap(2), 20, Qt::ShiftModifier); });
    EXPECT_EQ(selection(f), Sel(1, 5));
    EXPECT_EQ(f->InitialSelStartValue, 6);
}

TEST_F(GeneralFieldInput, DraggingSpansFromTheAnchorToThePointer)
{
    const auto f = focusedField("hello world");
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(int(10 + f->CharMap(5)), 20));
    QTest::mouseMove(view(), QPoint(2, 20));
    EXPECT_EQ(selection(f), Sel(0, 4)) << "left past the start";
    QTest::mouseMove(view(), QPoint(int(10 + f->CharMap(8)), 20));
    EXPECT_EQ(selection(f), Sel(4, 3)) << "back past the anchor";
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(int(10 + f->CharMap(8)), 20));
    EXPECT_EQ(f->Text(), "hello world");
}

TEST_F(GeneralFieldInput, TheClearAreaEmptiesTheFieldOnARelease)
{
    const auto f = focusedField("some text", 120);
    // The area starts at wid - 5 + (22 - 14) / 2 = wid - 1: the field's
    // last column.
    ASSERT_EQ(f->ClearButtonWidth(), 14);
    ASSERT_EQ(f->ClearButtonLeft(), 119);
    const QPoint onClear(10 + 119, 20);
    QTest::mousePress(view(), Qt::LeftButton, {}, onClear);
    EXPECT_TRUE(f->ClearDown);
    EXPECT_TRUE(f->ClearActiveValue);
    QTest::mouseMove(view(), QPoint(60, 20));
    EXPECT_FALSE(f->ClearActiveValue);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(f->Text(), "some text") << "released outside";
    EXPECT_FALSE(f->ClearDown);

    clock.advanceTicks(60);
    QTest::mousePress(view(), Qt::LeftButton, {}, onClear);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, onClear);
    EXPECT_EQ(f->Text(), "");
    EXPECT_EQ(selection(f), Sel(0, 0));
    EXPECT_FALSE(f->ClearActiveValue) << "the release ends the pressed look";

    // A drag from the text onto the area clears too; an empty field has no
    // clear area.
    f->Text("again");
    clock.advanceTicks(60);
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(view(), onClear);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, onClear);
    EXPECT_EQ(f->Text(), "");
    clock.advanceTicks(60);
    QTest::mousePress(view(), Qt::LeftButton, {}, onClear);
    EXPECT_FALSE(f->ClearDown);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, onClear);
}

TEST_F(GeneralFieldInput, TheFocusCountFollowsTheFocusAndTheFreeingOfAField)
{
    makeCanvas(300, 100);
    auto first = field(120, 22, "one");
    auto second = field(120, 22, "two");
    canvas->adder(0, first, 10, 10, false, false);
    canvas->adder(0, second, 10, 50, false, false);
    click(40, 20);
    EXPECT_TRUE(first->mehasfocus);
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    click(40, 60);
    EXPECT_FALSE(first->mehasfocus);
    EXPECT_TRUE(second->mehasfocus);
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    EXPECT_EQ(first->heard.value(0), "got");
    EXPECT_TRUE(first->heard.contains("lost"));
    second->GotFocus();
    EXPECT_EQ(Globals::TextAreaHasFocus, 1) << "a repeated gain counts once";

    // A plain general field keeps its selection when the focus leaves; with
    // NoOuterRing it drops it.
    second->SelStart(false, 1);
    second->SelLength(false, 2);
    second->NoOuterRing = true;
    click(40, 20);
    EXPECT_EQ(second->SelLength(), 0);
    first->SelStart(false, 1);
    first->SelLength(false, 1);
    click(40, 60);
    EXPECT_EQ(first->SelLength(), 1);

    // A third field takes the focus from the window and is freed while
    // focused, by its last reference going.
    auto third = field(120, 22, "three");
    canvas->adder(0, third, 150, 10, false, false);
    third->SetFocusUp();
    ASSERT_TRUE(third->mehasfocus);
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    canvas->RemovescItem(third);
    canvas->RemovescItem_arr(third, canvas->allcontrols);
    std::weak_ptr<platform::Object> gone = third.shared();
    third = nullptr;
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);
}
