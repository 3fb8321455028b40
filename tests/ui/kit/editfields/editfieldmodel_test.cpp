// The edit field's model and editing: the map from the left text margin,
// the clamping setters, word boundaries, the hit test, replacing and
// deleting, the extension kept apart from a file name, the notifications
// and Locked, and characters outside the Basic Multilingual Plane.
#include "editfieldtest.h"

#include "platform/exceptions.h"

using edittest::charWidth;
using edittest::edit;

namespace {

class EditFieldModel : public edittest::Fixture {};

} // namespace

TEST_F(EditFieldModel, TheMapStartsAtTheTextMarginAndFollowsTheLabel)
{
    const auto f = edit(100, 22, "Wi");
    const std::int64_t w = charWidth("W");
    EXPECT_EQ(f->CharMapValue, (std::vector<std::int64_t>{0, 5, 5 + w, 5 + w + charWidth("i")}));
    EXPECT_EQ(f->LastMap, 3);
    EXPECT_EQ(f->CharMap(-1), 0);
    EXPECT_EQ(f->CharMap(9), 0) << "past the map reads 0";
    f->SelStart(true, 2);
    EXPECT_EQ(f->CharMap(f->SelStart() + 1), 5 + w + charWidth("i")) << "the caret at 2 sits at entry 3";
    EXPECT_THROW(f->CharMap(-1, 3), platform::OutOfRangeException);

    // A label moves the margin; the map follows at the next text change.
    f->labelv = "Name";
    f->labelw = 30;
    EXPECT_EQ(f->AREALEFTSPACE(), 40);
    EXPECT_EQ(f->AREALEFTSPACEv(), 35);
    EXPECT_EQ(f->CharMap(1), 5);
    f->Text("Wi");
    EXPECT_EQ(f->CharMap(1), 40);
    EXPECT_EQ(f->CharMap(3), 40 + w + charWidth("i"));

    // An empty text leaves the map as it was.
    f->Text("");
    EXPECT_EQ(f->CharMap(1), 40);
}

TEST_F(EditFieldModel, SettersClampToTheText)
{
    const auto f = edit(100, 22, "abcdefghij");
    f->SelStart(false, 50);
    EXPECT_EQ(f->SelStartValue, 10);
    f->SelStart(false, 4);
    f->SelLength(false, 20);
    EXPECT_EQ(f->SelLengthValue, 6);
    f->SelLengthValue = -3;
    EXPECT_EQ(f->SelLength(), 0);
    // A shorter text clamps the stale caret when it is read.
    f->SelStartValue = 9;
    f->textNoChange("abc");
    EXPECT_EQ(f->SelStart(), 3);
}

TEST_F(EditFieldModel, WordBoundariesAndTheHitTest)
{
    const auto f = edit(200, 22, "abc def  ghijk");
    ASSERT_EQ(f->NumChars(), 14);
    struct Case {
        bool next;
        std::int64_t from, to;
    };
    for (const Case c : {Case{true, 0, 3}, {true, 3, 7}, {true, 7, 14}, {true, 13, 14}, {true, 14, 14},
                         {false, 14, 9}, {false, 9, 4}, {false, 4, 0}, {false, 1, 0}, {false, 0, 0}})
        EXPECT_EQ(c.next ? f->NextSpace(c.from) : f->PreviousSpace(c.from), c.to)
            << (c.next ? "NextSpace " : "PreviousSpace ") << c.from;

    // Boundaries 5, 12, 19: nearest wins, the later one of a tie.
    const auto two = edit(200, 22, "ab");
    two->CharMapValue = {0, 5, 12, 19};
    struct Hit {
        std::int64_t x, boundary;
    };
    for (const Hit h : {Hit{15, 2}, {16, 3}, {8, 1}, {5, 1}, {40, 3}, {2000, 0}})
        EXPECT_EQ(two->FindCharByX(h.x), h.boundary) << "x " << h.x;
    const auto one = edit(200, 22, "a");
    one->CharMapValue = {0, 10, 20};
    EXPECT_EQ(one->FindCharByX(15), 2) << "a tie goes to the later boundary";
    EXPECT_EQ(edit(200, 22)->FindCharByX(5), 0) << "an empty field";
}

TEST_F(EditFieldModel, ReplacingAndDeletingTheSelection)
{
    struct Case {
        const char* text;
        std::int64_t start, length;
        const char* insert; // nullptr: Backspace
        const char* after;
        std::int64_t caret;
    };
    const Case cases[] = {
        {"abc", 1, 1, "xy", "axyc", 3},
        {"abc", 3, 0, "d", "abcd", 4},
        {"abc", 3, 0, nullptr, "ab", 2},
        {"abc", 0, 0, nullptr, "abc", 0},
        {"abcd", 1, 2, nullptr, "ad", 1},
        {"a😀b", 2, 0, nullptr, "ab", 1},
        {"a😀b", 1, 1, "x", "axb", 2},
    };
    for (const Case& c : cases) {
        const auto f = edit(200, 22, QString::fromUtf8(c.text));
        f->SelStart(true, c.start);
        f->SelLength(true, c.length);
        if (c.insert)
            f->OverwriteSelText(QString::fromUtf8(c.insert));
        else
            f->DeleteSelText();
        EXPECT_EQ(f->Text(), QString::fromUtf8(c.after)) << c.text;
        EXPECT_EQ(f->SelStart(), c.caret) << c.text;
        EXPECT_EQ(f->SelLength(), 0) << c.text;
        // Every edit goes through the setter and notifies, even one that
        // changed nothing.
        EXPECT_TRUE(f->heard.contains("changed:" + QString::fromUtf8(c.after))) << c.text;
    }
}

TEST_F(EditFieldModel, ACharacterOutsideTheBasicPlaneIsOneCharacter)
{
    const auto f = edit(200, 22, QString::fromUtf8("a😀b"));
    EXPECT_EQ(f->NumChars(), 3);
    EXPECT_EQ(f->Char(2), QString::fromUtf8("😀"));
    EXPECT_EQ(f->Char(4), QString());
    EXPECT_EQ(f->LastMap, 4) << "entries 1 to 4";
    EXPECT_EQ(f->CharMap(3) - f->CharMap(2), charWidth(QString::fromUtf8("😀")));
    f->SelStart(false, 9);
    EXPECT_EQ(f->SelStart(), 3);
}

TEST_F(EditFieldModel, TheExtensionIsKeptApartFromAFileName)
{
    struct Case {
        const char* ext; // set before
        const char* value;
        const char* stored;
        const char* extAfter;
        const char* withExt;
    };
    const Case cases[] = {
        {"mp3", "Song.MP3", "Song", "mp3", "Song.mp3"},
        {"mp3", "Song.wav", "Song.wav", "mp3", "Song.wav.mp3"},
        {"", "a.b.c", "a.b", "c", "a.b.c"},
        {"", "name.", "name", "", "name"},
        {"", ".hidden", "", "hidden", ".hidden"},
        {"", "plain", "plain", "", "plain"},
    };
    for (const Case& c : cases) {
        const auto f = edit(200, 22);
        f->hasext = true;
        f->Ext(c.ext);
        f->Text(c.value);
        EXPECT_EQ(f->Text(), QString(c.stored)) << c.value;
        EXPECT_EQ(f->extt, QString(c.extAfter)) << c.value;
        EXPECT_EQ(f->textwext(), QString(c.withExt)) << c.value;
    }
    // Typing the dot and the extension at the end takes them off again.
    const auto f = edit(200, 22);
    f->hasext = true;
    f->Ext("mp3");
    f->Text("Song.mp");
    f->SelStart(true, 7);
    f->OverwriteSelText("3");
    EXPECT_EQ(f->Text(), "Song");
    EXPECT_EQ(f->SelStart(), 4);
    // Without the extension handling the text is stored as it comes.
    const auto plain = edit(200, 22, "Song.mp3");
    EXPECT_EQ(plain->Text(), "Song.mp3");
    EXPECT_EQ(plain->textwext(), "Song.mp3");
}

TEST_F(EditFieldModel, NotificationsFollowLockedAndNoChange)
{
    struct Case {
        const char* name;
        bool locked;
        int setter; // 0 Text, 1 textNoChange, 2 textsel
        bool notified;
    };
    const Case cases[] = {
        {"Text", false, 0, true},       {"Text while locked", true, 0, false}, {"textNoChange", false, 1, false},
        {"textsel", false, 2, true},    {"textsel while locked", true, 2, true},
    };
    for (const Case& c : cases) {
        const auto f = edit(200, 22);
        f->Locked(c.locked);
        f->Modified = false;
        if (c.setter == 0)
            f->Text("abc");
        else if (c.setter == 1)
            f->textNoChange("abc");
        else
            f->textsel("abc");
        const QStringList expected =
            c.notified ? QStringList{"changed:abc", "event:edit:3"} : QStringList{};
        EXPECT_EQ(f->heard, expected) << c.name;
        EXPECT_TRUE(f->Modified) << c.name;
        EXPECT_FALSE(f->nochange1) << c.name;
    }
    // textsel selects the whole text as it is, with no extension handling.
    const auto f = edit(200, 22);
    f->hasext = true;
    f->textsel("a.b");
    EXPECT_EQ(f->Text(), "a.b");
    EXPECT_EQ(f->extt, "");
    EXPECT_EQ(f->SelStart(), 0);
    EXPECT_EQ(f->SelLength(), 3);
    // Locked blocks no editing.
    f->hasext = false;
    f->Locked(true);
    f->SelStart(true, 3);
    f->SelLength(true, 0);
    f->OverwriteSelText("x");
    EXPECT_EQ(f->Text(), "a.bx");
}

TEST_F(EditFieldModel, SmallSettersAndTheEnabledState)
{
    const auto f = edit(200, 22, "hello");
    EXPECT_TRUE(f->Enabled());
    EXPECT_FALSE(f->Locked());
    f->Enabled(false);
    EXPECT_FALSE(f->Enabledval);
    f->Selstartlength();
    EXPECT_EQ(f->SelStart(), 0);
    EXPECT_EQ(f->SelLength(), 5);
    f->SelStart(true, 2);
    f->ClearSelection();
    EXPECT_EQ(f->SelStart(), 0);
    EXPECT_EQ(f->SelLength(), 0);
    f->Ext("txt");
    EXPECT_EQ(f->Text(), "hello") << "Ext changes no text";
    EXPECT_EQ(f->textwext(), "hello.txt");
    f->Clear();
    EXPECT_EQ(f->Text(), "");
    // The label is measured once in the system font at 12.
    f->label("Name");
    EXPECT_EQ(f->labelv, "Name");
    EXPECT_GT(f->labelw, 10);
    EXPECT_EQ(f->AREALEFTSPACE(), f->labelw + 10);
}
