// The general edit field's model and editing: the character map with its
// placeholder and scroll, the clamping selection setters, word boundaries,
// the hit test, replacing and deleting the selection, and characters
// outside the Basic Multilingual Plane.
#include "editfieldtest.h"

#include "platform/exceptions.h"

using edittest::charWidth;
using edittest::field;
using platform::New;

namespace {

class GeneralFieldModel : public edittest::Fixture {};

} // namespace

TEST_F(GeneralFieldModel, TheMapStartsAtFiveAfterAOnePixelPlaceholder)
{
    const auto empty = field(200, 22);
    empty->Text("");
    EXPECT_TRUE(empty->characters.isEmpty());
    EXPECT_EQ(empty->numchars(), 0);
    EXPECT_EQ(empty->CharMapValue, std::vector<std::int64_t>{5});
    EXPECT_EQ(empty->CharMap(1), 5) << "past the end reads the last entry";
    EXPECT_EQ(empty->SelAreaLeft(), 5);

    const auto two = field(200, 22, "Wi");
    EXPECT_EQ(two->numchars(), 3);
    EXPECT_EQ(two->characters, (QStringList{"", "W", "i"}));
    const std::int64_t w = charWidth("W");
    EXPECT_EQ(two->CharMapValue, (std::vector<std::int64_t>{5, 6, 6 + w, 6 + w + charWidth("i")}));
    EXPECT_EQ(two->scrollposition, 0);
    EXPECT_EQ(two->CharMap(-1), 0);
    EXPECT_EQ(two->CharMap(99), 6 + w + charWidth("i"));
    EXPECT_EQ(two->LastMap, 0) << "the build writes the list directly";

    // The setter extends with zeros; a negative index is the caller's fault.
    two->CharMap(6, 40);
    EXPECT_EQ(two->CharMapValue.size(), 7u);
    EXPECT_EQ(two->CharMapValue[5], 0);
    EXPECT_EQ(two->LastMap, 6);
    EXPECT_THROW(two->CharMap(-1, 3), platform::OutOfRangeException);
}

TEST_F(GeneralFieldModel, AWideTextScrollsByWholeCharactersUntilItsEndFits)
{
    const QString text = "abcdefghijklmnopqrstuvwxyz";
    const auto f = field(80, 22, text);
    const std::int64_t end = f->CharMapValue.back();
    ASSERT_GT(end, 80 - 5) << "the text must overflow the field";
    // The smallest left edge at least the overflow, so the last character
    // ends at or before wid - 5.
    EXPECT_LE(end - f->scrollposition, 80 - 5);
    bool isEdge = false;
    for (std::size_t i = 0; i + 1 < f->CharMapValue.size(); ++i)
        if (f->CharMapValue[i] - 5 == f->scrollposition) {
            isEdge = true;
            EXPECT_GT(end - (f->CharMapValue[i > 0 ? i - 1 : 0] - 5), 80 - 5) << "one character less would not fit";
        }
    EXPECT_TRUE(isEdge) << f->scrollposition;

    // Narrower than the margins: the scroll stops at the last character's
    // left edge instead of running past the map.
    const auto narrow = field(8, 22, "abc");
    EXPECT_EQ(narrow->scrollposition, narrow->CharMapValue[3] - 5);
    EXPECT_EQ(field(8, 22, "a")->scrollposition, 1);
}

TEST_F(GeneralFieldModel, SelectionSettersClampToTheText)
{
    const auto f = field(200, 22, "0123456789");
    f->SelStart(false, 50);
    EXPECT_EQ(f->SelStartValue, 10);
    f->SelStart(false, 4);
    f->SelLength(false, 20);
    EXPECT_EQ(f->SelLengthValue, 6);
    f->SelStart(false, -3);
    EXPECT_EQ(f->SelStartValue, 0);
    f->SelLengthValue = -4;
    EXPECT_EQ(f->SelLength(), 0);

    // A shorter text leaves the stored caret where it was; reading clamps it
    // to numchars, one past the characters.
    f->SelStart(false, 9);
    f->Text("abc");
    EXPECT_EQ(f->SelStartValue, 9);
    EXPECT_EQ(f->SelStart(), 4);
    f->SelLength(false, 2);
    EXPECT_EQ(f->SelLengthValue, 0) << "no room after a stale caret";
}

TEST_F(GeneralFieldModel, WordBoundariesOnlyAtSpaces)
{
    const auto f = field(300, 22, "abc def  ghijk");
    ASSERT_EQ(platform::Len(f->Text()), 14);
    // Past the last word the general field answers numchars (15), which the
    // caret setter takes back to the end, 14.
    const std::pair<std::int64_t, std::int64_t> next[] = {{0, 3}, {3, 7}, {7, 15}, {13, 15}, {14, 14}};
    for (const auto& [from, to] : next)
        EXPECT_EQ(f->NextSpace(from), to) << "NextSpace " << from;
    f->SelStart(false, f->NextSpace(7));
    EXPECT_EQ(f->SelStart(), 14);
    const std::pair<std::int64_t, std::int64_t> previous[] = {{14, 9}, {9, 4}, {4, 0}, {1, 0}, {0, 0}};
    for (const auto& [from, to] : previous)
        EXPECT_EQ(f->PreviousSpace(from), to) << "PreviousSpace " << from;
    EXPECT_EQ(field(300, 22, "a,b\tc")->NextSpace(0), 6) << "punctuation and tabs do not separate: numchars";
}

TEST_F(GeneralFieldModel, TheHitTestTakesTheNearestBoundaryAndTheLaterOfTwo)
{
    const auto f = field(200, 22, "xy");
    f->CharMapValue = {0, 5, 12, 19};
    f->characters = {"", "x"};
    struct Case {
        std::int64_t x, result;
    };
    for (const Case& c : {Case{15, 2}, Case{16, 3}, Case{8, 1}, Case{-2000, 0}, Case{900, 3}})
        EXPECT_EQ(f->FindCharByX(c.x), c.result) << c.x;
    f->CharMapValue = {0, 10, 20};
    f->characters = {""};
    EXPECT_EQ(f->FindCharByX(15), 2) << "a tie goes to the later boundary";
    EXPECT_EQ(field(200, 22)->FindCharByX(5), 0) << "an empty field";
}

TEST_F(GeneralFieldModel, ReplacingAndDeletingTheSelection)
{
    const auto f = field(200, 22, "abc");
    f->SelStart(false, 1);
    f->SelLength(false, 1);
    f->OverwriteSelText("xy");
    EXPECT_EQ(f->Text(), "axyc");
    EXPECT_EQ(f->SelStart(), 3);
    EXPECT_EQ(f->SelLength(), 0);
    EXPECT_EQ(f->heard, QStringList{"text:axyc"});
    EXPECT_EQ(f->characters.size(), 5) << "the map follows the new text";

    f->SelStart(false, 3);
    f->DeleteSelText();
    EXPECT_EQ(f->Text(), "axc");
    EXPECT_EQ(f->SelStart(), 2);
    f->SelStart(false, 0);
    f->heard.clear();
    f->DeleteSelText();
    EXPECT_EQ(f->Text(), "axc") << "nothing before the caret";
    EXPECT_EQ(f->heard, QStringList{"text:axc"}) << "the setter runs all the same";

    // Settext selects all; Clear empties.
    f->Settext("hello");
    EXPECT_EQ(f->SelStart(), 0);
    EXPECT_EQ(f->SelLength(), 5);
    f->Clear();
    EXPECT_EQ(f->Text(), "");
    EXPECT_EQ(f->SelLength(), 0);
}

TEST_F(GeneralFieldModel, ACharacterOutsideTheBasicPlaneIsOneCharacter)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto f = field(200, 22, "a" + smile + "b");
    EXPECT_EQ(f->NumCharsold(), 3);
    EXPECT_EQ(f->numchars(), 4);
    EXPECT_EQ(f->CharMapValue.size(), 5u);
    EXPECT_EQ(f->characters.at(2), smile);
    EXPECT_EQ(f->Charold(2), smile);
    EXPECT_EQ(f->CharMapValue[3] - f->CharMapValue[2], charWidth(smile));
    f->SelStart(false, 2);
    f->DeleteSelText();
    EXPECT_EQ(f->Text(), "ab");
    EXPECT_EQ(f->SelStart(), 1);
    // Selecting it copies whole.
    f->Text("a" + smile + "b");
    f->SelStart(false, 1);
    f->SelLength(false, 1);
    f->OverwriteSelText("z");
    EXPECT_EQ(f->Text(), "azb");
}
