// The self-drawn text field's editing: word jumps, hit-testing, typing over
// a selection, characters outside the Basic Multilingual Plane, the
// selection and text accessors, the blink, keys, clipboard, mouse, the
// clear button and the focus count, driven by QTest on an offscreen canvas.
#include "textfieldtest.h"

#include "input/keytests.h"
#include "input/zembriokeycodeclass.h"
#include "input/keys/keybmod.h"
#include "ui/library/filebrowsermodule.h"
#include "platform/gui/clipboard.h"
#include "ui/main/maw.h"

using platform::New;
using platform::Ref;
using textfieldtest::Field;

namespace {

// Tests the field in two ways. Word jumps, hit-testing, deletion and blinking run on bare fields
// from mapped(), whose methods are called directly; focus, clipboard and mouse tests mostly use
// placeField, which puts a field at (10, 10) on the fixture's canvas and sends it Qt events. Time
// passes through clock.advanceTicks, so blink and double-click limits can be met to the tick. The
// tests share global state: the clipboard, the focus count in Globals::TextAreaHasFocus and, for
// Caps Lock, the main window and shortcut table, which that test puts back itself.
class Editing : public textfieldtest::Fixture {};

// A field off any canvas with the text and the map entries given.
Ref<Field> mapped(const QString& text, std::vector<std::int64_t> map = {})
{
    // Map entry n is the x of the caret before character n, so it stands for caret position n - 1,
    // and a text of two characters needs three entries.
    auto f = New<Field>();
    f->wid = 400;
    f->hei = 22;
    f->TextValue = text;
    // Without given entries the field works out its own from the text; tests that check exact
    // pixels pass theirs in.
    if (map.empty())
        f->CreateMap();
    // Entries count from 1 while the vector counts from 0: {5, 12, 19} becomes CharMap(1) = 5,
    // CharMap(2) = 12 and CharMap(3) = 19.
    for (std::size_t i = 0; i < map.size(); ++i)
        f->CharMap(std::int64_t(i) + 1, map[i]);
    return f;
}

} // namespace

// A jump first skips the spaces beside the caret and then the whole word. From 7, NextSpace passes
// the spaces at 7 and 8 and "ghijk" to 14; from 9, PreviousSpace passes both spaces back and then
// "def" to 4.
TEST_F(Editing, WordJumpsStopAtTheEndsOfWords)
{
    const auto f = mapped(QStringLiteral("abc def  ghijk"));
    ASSERT_EQ(f->NumChars(), 14);
    EXPECT_EQ(f->NextSpace(0), 3);
    EXPECT_EQ(f->NextSpace(3), 7);
    EXPECT_EQ(f->NextSpace(7), 14);
    EXPECT_EQ(f->PreviousSpace(14), 9);
    EXPECT_EQ(f->PreviousSpace(9), 4);
    EXPECT_EQ(f->PreviousSpace(4), 0);
}

TEST_F(Editing, HitTestingTakesTheNearestEntryAndTheLaterOneOfATie)
{
    const auto f = mapped(QStringLiteral("ab"), {5, 12, 19});
    struct Case {
        std::int64_t x, entry;
    };
    // At 15 the distances to 12 and 19 are 3 and 4, so entry 2 wins; at 16 they are 4 and 3, so
    // entry 3 does. Far to the left, at -2000, the answer is 0, which is no entry.
    for (const Case c : {Case{15, 2}, Case{16, 3}, Case{8, 1}, Case{12, 2}, Case{-2000, 0}})
        EXPECT_EQ(f->FindCharByX(c.x), c.entry) << c.x;
    // A tie between 5 and 12 at 8.5 cannot happen in pixels; between 12 and
    // 19 at 15.5 neither, so take entries 10 apart.
    const auto tie = mapped(QStringLiteral("ab"), {10, 20, 30});
    // 15 is 5 away from both 10 and 20, and the later entry is taken.
    EXPECT_EQ(tie->FindCharByX(15), 2);
    // A field whose map was never made answers 0 too, so callers must expect 0 as well as a real
    // entry.
    EXPECT_EQ(New<Field>()->FindCharByX(10), 0);
}

TEST_F(Editing, TypingReplacesTheSelectionAndMovesTheCaretFirst)
{
    const auto f = mapped(QStringLiteral("abc"));
    f->SelStart(true, 1);
    f->SelLength(true, 1);
    // "b" at 1 gives way to two characters, so the caret lands at 1 + 2 = 3, and the whole
    // replacement counts as one change.
    f->OverwriteSelText(QStringLiteral("xy"));
    EXPECT_EQ(f->Text(), "axyc");
    EXPECT_EQ(f->SelStart(), 3);
    EXPECT_EQ(f->SelLength(), 0);
    EXPECT_EQ(f->changes, 1);
}

TEST_F(Editing, CharactersOutsideThePlaneAreOneStepEachWay)
{
    // The middle character takes two QChars in a QString, so the string's size is 4 while the
    // field counts 3 characters. Positions and map entries follow the field's count, not
    // QString's.
    const QString text = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    const auto f = mapped(text);
    EXPECT_EQ(f->NumChars(), 3);
    EXPECT_EQ(f->CharMapValue.size(), 5u) << "entries 1 to 4 (and the unused 0)";
    EXPECT_EQ(f->CharMap(1), 28);
    EXPECT_GT(f->CharMap(4), f->CharMap(3));
    // Position 2 is just behind the wide character. With nothing selected DeleteSelText takes the
    // character before the caret, and both of its QChars must go, or half a pair would stay in the
    // text.
    f->SelStart(true, 2);
    f->DeleteSelText();
    EXPECT_EQ(f->Text(), "ab");
    EXPECT_EQ(f->SelStart(), 1);
}

TEST_F(Editing, TheSelectionIsReadClampedToTheText)
{
    const auto f = mapped(QStringLiteral("abcdefghij"));
    // Start and length are cut when read: 50 reads as 10 in a text of ten, and from start 4 a
    // length of 20 reads as 10 - 4 = 6.
    f->SelStart(false, 50);
    EXPECT_EQ(f->SelStart(), 10);
    f->SelStart(false, 4);
    f->SelLength(false, 20);
    EXPECT_EQ(f->SelLength(), 6);
    f->SelStart(false, 1);
    f->SelLength(false, 2);
    EXPECT_EQ(f->Seltext(), "bc");
    EXPECT_EQ(f->SeltextL(), "a");
    // A shorter text: the start reads at most its length.
    f->SelStart(false, 8);
    f->Text(0, QStringLiteral("abc"));
    EXPECT_EQ(f->SelStart(), 3);
    // A negative start is already raised to 0 when it is stored, as the raw SelStartValue shows.
    f->SelStart(false, -2);
    EXPECT_EQ(f->SelStartValue, 0);
}

TEST_F(Editing, TheCaretFlipsOnlyAfterMoreThanThirtyTicks)
{
    const auto f = mapped(QStringLiteral("abc"));
    // The flag is set directly because this field is on no canvas; GotFocus never counted it, so
    // the flag is false again before the field is freed.
    f->mehasfocus = true;
    f->NoBlink();
    // At exactly 30 ticks after NoBlink nothing flips; the 31st tick does it and marks the field
    // for redrawing through Modified.
    clock.advanceTicks(30);
    f->Update();
    EXPECT_FALSE(f->BlinkCursorValue);
    clock.advanceTicks(1);
    f->Update();
    EXPECT_TRUE(f->BlinkCursorValue);
    EXPECT_TRUE(f->Modified);
    // Without the focus the period only restarts.
    f->mehasfocus = false;
    f->Modified = false;
    // With the focus these 31 ticks would have flipped the caret back to false.
    clock.advanceTicks(31);
    f->Update();
    EXPECT_TRUE(f->BlinkCursorValue);
    EXPECT_FALSE(f->Modified);
    f->mehasfocus = false;
}

TEST_F(Editing, ShiftArrowsGrowAndShrinkFromTheAnchor)
{
    const auto f = placeField();
    f->Text(0, QStringLiteral("abcdefgh"));
    f->SetFocus();
    f->SelStart(false, 5);
    hold(true);
    // The anchor stays at 5 while the caret moves: two steps left select 3 to 5, and one step
    // right shrinks that to 4 to 5.
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(f->SelStart(), 3);
    EXPECT_EQ(f->SelLength(), 2);
    EXPECT_EQ(f->InitialSelStartValue, 5);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(f->SelStart(), 4);
    EXPECT_EQ(f->SelLength(), 1);
    release();
    // A plain arrow drops the selection and the anchor.
    key(Qt::Key_Left);
    // The arrow closes the selection at its left end, 4, and does not step on to 3. An anchor of
    // -1 means that none is set.
    EXPECT_EQ(f->SelStart(), 4);
    EXPECT_EQ(f->SelLength(), 0);
    EXPECT_EQ(f->InitialSelStartValue, -1);
    hold(false, true);
    key(Qt::Key_Right, Qt::ControlModifier);
    // There is no space after position 4, so the word jump runs to the end of the text.
    EXPECT_EQ(f->SelStart(), 8);
}

TEST_F(Editing, CopyAndPasteGoThroughTheClipboard)
{
    const auto f = placeField();
    f->Text(0, QStringLiteral("abcd"));
    f->SetFocus();
    f->SelStart(false, 1);
    f->SelLength(false, 2);
    hold(false, true);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::clipboard::Text(), "bc");
    platform::clipboard::SetText(QStringLiteral("XYZ"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->Text(), "aXYZd");
    // Pasted text stays selected: "XYZ" replaces "bc" from 1 on, with length 3, and the caret is
    // not put behind it.
    EXPECT_EQ(f->SelStart(), 1);
    EXPECT_EQ(f->SelLength(), 3);
    // Command+X is no cut: it passes on and changes nothing.
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f->Text(), "aXYZd");
    // Copy without a selection puts the empty text there.
    f->SelLength(false, 0);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::clipboard::Text(), "");
}

TEST_F(Editing, EscapeTakesTheFocusAndDeleteTypesNothing)
{
    const auto f = placeField();
    f->Text(0, QStringLiteral("abc"));
    f->SetFocus();
    ASSERT_TRUE(f->mehasfocus);
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    f->SelStart(false, 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(f->Text(), "abc") << "no Delete character, no forward delete";
    EXPECT_EQ(f->SelStart(), 1);
    key(Qt::Key_Backspace);
    EXPECT_EQ(f->Text(), "bc");
    type('z');
    EXPECT_EQ(f->Text(), "zbc");
    key(Qt::Key_Escape);
    EXPECT_FALSE(f->mehasfocus);
    EXPECT_FALSE(f->HasFocus);
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);
}

TEST_F(Editing, WithCapsLockAShortcutKeyIsNotTyped)
{
    const auto f = placeField();
    auto window = New<maw>();
    // A shortcut on k in group 0, which the main window's poller acts on.
    keybmod::ksdi_user = {New<platform::Dictionary>()};
    // Only k gets a shortcut, so j shows below that Caps Lock alone does not stop typing.
    keybmod::ksdi_user[0]->SetValue(platform::Variant(QStringLiteral("Deck Left: cue")),
                                    platform::Variant(New<KeyShortcutContainer>(MoreGlobals::CharToKeyCode("k"),
                                                                                false, false, false, false)));
    window->KeyInput->AllowKeys = [] { return true; };
    const Ref<maw> saved = Globals::mainWindow;
    Globals::mainWindow = window;
    f->SetFocus();
    // Caps Lock is held down, not tapped: capskeyand has to be true while k and j are typed, and
    // the key is let go before the second k.
    QTest::keyPress(canvas->canvas(), Qt::Key_CapsLock);
    ASSERT_TRUE(FileBrowserModule::capskeyand());
    type('k');
    type('j');
    QTest::keyRelease(canvas->canvas(), Qt::Key_CapsLock);
    EXPECT_EQ(f->Text(), "j");
    // Without Caps Lock the shortcut does not hold the key back.
    type('k');
    EXPECT_EQ(f->Text(), "jk");
    Globals::mainWindow = saved;
    keybmod::ksdi_user.clear();
}

TEST_F(Editing, ClicksPlaceTheCaretSelectAllOrExtendWithShift)
{
    const auto f = placeField(300);
    f->Text(0, QStringLiteral("hello world"));
    // The field stands at x 10 on the canvas and entry 3 is caret position 2, so this click lands
    // between "e" and "l".
    const std::int64_t x = 10 + f->CharMap(3);
    click(x, 20);
    EXPECT_EQ(f->SelStart(), 2);
    clock.advanceTicks(10);
    click(x, 20);
    EXPECT_EQ(f->SelStart(), 0);
    EXPECT_EQ(f->SelLength(), 11) << "a second click 10 ticks later at the same pixel selects all";

    // The pause keeps the next click from pairing with the one before, so that only the 16-tick
    // gap is under test.
    clock.advanceTicks(30);
    click(x, 20);
    clock.advanceTicks(16);
    click(x, 20);
    EXPECT_EQ(f->SelStart(), 2);
    EXPECT_EQ(f->SelLength(), 0) << "16 ticks apart is no double click";

    f->SelStart(false, 0);
    clock.advanceTicks(40);
    hold(true);
    // Entry 6 is caret position 5, so a Shift click there selects from the caret at 0 up to 5,
    // which is "hello".
    click(10 + f->CharMap(6), 20);
    release();
    EXPECT_EQ(f->SelStart(), 0);
    EXPECT_EQ(f->SelLength(), 5);
}

TEST_F(Editing, TheClearButtonClearsOnlyWhenReleasedOnIt)
{
    const auto f = placeField(200);
    f->Text(0, QStringLiteral("abc"));
    // The button's place is relative to the field: x is 10 + 178 + 3 = 191 and y is 10 + 4 + 3 =
    // 17, three pixels inside its corner.
    const std::int64_t cx = 10 + f->ClearButtonLeft() + 3;
    const std::int64_t cy = 10 + f->ClearButtonTop() + 3;
    EXPECT_EQ(f->ClearButtonTop(), 4);
    EXPECT_EQ(f->ClearButtonLeft(), 200 - 22);

    press(cx, cy);
    // The press only arms the button; the text goes on release, and only if the pointer is still
    // on the button.
    EXPECT_TRUE(f->ClearActiveValue);
    QTest::mouseMove(canvas->canvas(), QPoint(int(cx - 60), int(cy)));
    releaseAt(cx - 60, cy);
    EXPECT_EQ(f->Text(), "abc") << "a release off the button keeps the text";
    EXPECT_FALSE(f->ClearActiveValue);

    clock.advanceTicks(40);
    press(cx, cy);
    releaseAt(cx, cy);
    EXPECT_EQ(f->Text(), "");
    EXPECT_FALSE(f->ClearActiveValue) << "the release that cleared ends the pressed look";
    EXPECT_FALSE(f->ClearDown);
}

TEST_F(Editing, TheFocusCountFollowsMovesAndFreedFields)
{
    const auto first = placeField(100);
    auto second = New<Field>();
    second->wid = 100;
    second->hei = 22;
    canvas->adder(0, second, 150, 10, false, false);
    first->SetFocus();
    second->SetFocus();
    EXPECT_FALSE(first->mehasfocus);
    EXPECT_TRUE(second->mehasfocus);
    // The field that loses the focus gives up its count as the other gains it, so the count stays
    // 1 and does not grow to 2.
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    second->removeFocus();
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);

    // A focused field that is freed takes itself off the count.
    auto loose = New<Field>();
    loose->GotFocus();
    EXPECT_EQ(Globals::TextAreaHasFocus, 1);
    // Dropping the reference frees the field while it has the focus. Without its own step down the
    // count would stay at 1 with no field left.
    loose = nullptr;
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);
}

TEST_F(Editing, TheWheelIsNeverTaken)
{
    const auto f = placeField();
    EXPECT_FALSE(f->MouseWheel(5, 5, 0, 3));
}

TEST_F(Editing, KeysTheFieldLeavesToItsHostAndItsOwner)
{
    // KeyDownev gives the owner the key before the field uses it; true means taken, and the field
    // then types nothing.
    class Owned : public Field {
    public:
        bool KeyDownev(const QString& key) override { return key == "q"; }
    };
    auto f = New<Owned>();
    f->wid = 200;
    f->hei = 22;
    f->Text(0, QStringLiteral("one two three"));
    f->SelStart(false, 5);
    struct Case {
        int code;
        bool handled;
    };
    // Tab, Up, Down, Enter, Home, End, Page Up, Page Down, Delete.
    for (const Case c : {Case{9, false}, Case{30, false}, Case{31, false}, Case{3, false}, Case{1, false},
                         Case{4, false}, Case{11, false}, Case{12, false}, Case{127, false}})
        EXPECT_EQ(f->KeyDown(QString(QChar(c.code))), c.handled) << c.code;
    EXPECT_TRUE(f->KeyDown(QStringLiteral("q")));
    EXPECT_EQ(f->Text(), "one two three") << "the owner took q";

    // Option moves by words; Backspace at 0 changes nothing but still reports.
    hold(false, false, true);
    // Code 29 is Right and 28 is Left. From 5, inside "two", the jumps go to its end at 7 and back
    // to its start at 4.
    EXPECT_TRUE(f->KeyDown(QString(QChar(29))));
    EXPECT_EQ(f->SelStart(), 7);
    EXPECT_TRUE(f->KeyDown(QString(QChar(28))));
    EXPECT_EQ(f->SelStart(), 4);
    release();
    f->SelStart(false, 0);
    const int before = f->changes;
    EXPECT_TRUE(f->KeyDown(QString(QChar(8))));
    EXPECT_EQ(f->Text(), "one two three");
    EXPECT_EQ(f->changes, before + 1);

    // Paste of an empty clipboard deletes the selection.
    platform::clipboard::SetText(QString());
    // Start 3 and length 4 cover " two", with its leading space, so "one three" remains.
    f->SelStart(false, 3);
    f->SelLength(false, 4);
    f->Paste();
    EXPECT_EQ(f->Text(), "one three");
    EXPECT_EQ(f->SelStart(), 3);
    EXPECT_EQ(f->SelLength(), 0);
}

TEST_F(Editing, TheWindowsSelectAllReachesTheFocusedFieldButNotCopy)
{
    const auto f = placeField();
    f->Text(0, QStringLiteral("abcd"));
    f->SetFocus();
    f->SelStart(false, 2);
    // Nothing is selected, so a copy that did run would put the empty text here; "before" staying
    // proves that none ran.
    platform::clipboard::SetText(QStringLiteral("before"));
    canvas->menucopy();
    EXPECT_EQ(platform::clipboard::Text(), "before") << "copy and paste work by keyboard only";
    canvas->menuEditSelectAll();
    EXPECT_EQ(f->SelStart(), 0);
    EXPECT_EQ(f->SelLength(), 4);
}
