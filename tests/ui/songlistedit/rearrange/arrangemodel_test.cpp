// The rearrange-by-numbers model: which digits may be typed next, the
// confirmed numbers, the two fills of the remaining items, moving and
// removing rows, the number list through the clipboard as text, and the
// words that spell the number being typed.
#include "base/common/numberwords.h"
#include "platform/gui/clipboard.h"
#include "ui/lists/rearrange/secondrearrange.h"

#include <gtest/gtest.h>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

using Numbers = std::vector<std::int64_t>;

// Drives the model behind arranging items by typing their numbers, from single digits to the
// finished number list. Items are numbered from 1, and a number is typed with as many digits as
// the item count has, then confirmed into the list, either at a chosen row or at the end. The
// tests build a model of numbered items, type through a helper that pads with zeros, and compare
// the list of numbers. Fills, dragging, clipboard text and clearing work on that same list, and a
// last test checks the digit words used for the typed number.
Ref<secondrearrange> modelOf(int count)
{
    const auto model = New<secondrearrange>();
    for (int i = 1; i <= count; ++i)
        model->addItem(QStringLiteral("Item %1").arg(i), nullptr);
    return model;
}

// Types and confirms each number, digit by digit.
void typeNumbers(secondrearrange& model, const Numbers& numbers)
{
    for (const std::int64_t n : numbers) {
        // With 12 items the number 7 has to be typed as 0 and 7, because a number with too few
        // digits would not be confirmed.
        const QString digits = QString::number(n).rightJustified(qsizetype(model.numcharcount()), QLatin1Char('0'));
        for (const QChar d : digits)
            model.NumInput_add(d.digitValue());
        model.NumInput_finish();
    }
}

} // namespace

TEST(ArrangeModel, DigitsAreTakenOnlyTowardsTheNumberOfAnItemWithoutAPlace)
{
    struct Case {
        int items;
        Numbers placed;
        Numbers typed; // digits typed before the one tested
        std::int64_t digit;
        bool accepted;
    };
    // A digit is accepted if some item without a place can still be reached. With 12 items and 1
    // typed, 0 to 2 lead to items 10 to 12, while 3 would need an item 13. With 9 items one digit
    // is the whole number, so 0 is refused.
    const Case cases[] = {
        {12, {}, {}, 0, true},      // 01 ... 09 are free
        {12, {}, {}, 2, false},     // no item 20 ... 29
        {12, {}, {1}, 0, true},     {12, {}, {1}, 1, true}, {12, {}, {1}, 2, true}, {12, {}, {1}, 3, false},
        {12, {}, {1, 2}, 0, false}, // D digits are typed already
        {5, {2, 4}, {}, 2, false},  {5, {2, 4}, {}, 4, false}, {5, {2, 4}, {}, 1, true},
        {5, {2, 4}, {}, 3, true},   {5, {2, 4}, {}, 5, true},  {9, {}, {}, 0, false},
        {0, {}, {}, 0, false},      {0, {}, {}, 1, false},
    };
    for (const Case& c : cases) {
        const Ref<secondrearrange> model = modelOf(c.items);
        typeNumbers(*model, c.placed);
        for (const std::int64_t d : c.typed)
            model->NumInput_add(d);
        ASSERT_EQ(model->numcharpos(), std::int64_t(c.typed.size()));
        EXPECT_EQ(model->NumInput_test(c.digit), c.accepted)
            << c.items << " items, " << c.placed.size() << " placed, " << c.typed.size() << " typed, digit " << c.digit;
    }
}

TEST(ArrangeModel, ACompleteNumberNamesTheCurrentItemAndIsConfirmedIntoItsRow)
{
    const Ref<secondrearrange> model = modelOf(12);
    EXPECT_EQ(model->numcharcount(), 2);
    model->NumInput_add(0);
    // One digit of two names no item yet, so both labels stay empty as well.
    EXPECT_EQ(model->numinput_currentitem(), nullptr);
    EXPECT_EQ(model->numinput_curlabel(), QString());
    EXPECT_EQ(model->numinput_curlabel_hidden(), QString());
    model->NumInput_add(7);
    ASSERT_NE(model->numinput_currentitem(), nullptr);
    EXPECT_EQ(model->numinput_currentitem()->origidx, 7);
    EXPECT_EQ(model->numinput_curlabel(), QStringLiteral("Item 7"));
    // The hidden label spells the digits as typed, leading zero included, and not the value 7.
    EXPECT_EQ(model->numinput_curlabel_hidden(), QStringLiteral("Zero Seven"));
    model->NumInput_finish();
    EXPECT_EQ(model->numlist, (Numbers{7}));
    EXPECT_EQ(model->numcharpos(), 0);

    // A number placed cannot be typed again, except at the row typed anew,
    // which it then replaces; the next number is appended.
    typeNumbers(*model, {4});
    model->NumInput_add(0);
    EXPECT_FALSE(model->NumInput_test(4));
    // Row 1 holds the 4. While that row is being typed anew its own number is free again, so 4 can
    // be confirmed in its place; afterwards the choice is dropped and typing appends again.
    model->selected_fromnumlist_set(1);
    EXPECT_EQ(model->numcharpos(), 0) << "choosing a row drops the digits typed";
    typeNumbers(*model, {4});
    EXPECT_EQ(model->numlist, (Numbers{7, 4}));
    EXPECT_EQ(model->selected_fromnumlist, -1);
    typeNumbers(*model, {1});
    EXPECT_EQ(model->numlist, (Numbers{7, 4, 1}));

    // An incomplete number confirms nothing; Backspace takes a digit back.
    model->NumInput_add(1);
    model->NumInput_finish();
    EXPECT_EQ(model->numlist.size(), 3u);
    model->NumInput_remove();
    // At most one digit was there to take back, so this second call also shows that the position
    // does not fall below 0.
    model->NumInput_remove();
    EXPECT_EQ(model->numcharpos(), 0);
}

TEST(ArrangeModel, AChosenRowThatIsGoneIsNoPlaceToWrite)
{
    const Ref<secondrearrange> model = modelOf(5);
    typeNumbers(*model, {2, 4, 5});
    model->selected_fromnumlist_set(2);
    // Two removals leave only the 2, so the chosen row 2 lies past the end of the list. Writing
    // there would be out of range, hence the 3 is appended.
    model->removeFromNumList(2);
    model->removeFromNumList(1);
    typeNumbers(*model, {3});
    EXPECT_EQ(model->numlist, (Numbers{2, 3})) << "appended, as with no row chosen";
    EXPECT_EQ(model->selected_fromnumlist, -1);
}

TEST(ArrangeModel, FillsAppendTheRemainingItemsInOrderOrByThePatternTyped)
{
    struct Case {
        int items;
        Numbers typed;
        bool pattern;
        Numbers result;
    };
    // The typed pattern need not carry on to the end: 3, 1, 2 over nine items gives 6, 4, 5 and
    // then 7, 8, 9 in plain order. A single number makes no pattern, so nothing is added to it.
    // The plain fill takes the unplaced items in rising order, also from an empty list.
    const Case cases[] = {
        {6, {5, 2}, false, {5, 2, 1, 3, 4, 6}},
        {3, {}, false, {1, 2, 3}},
        {3, {3, 1, 2}, false, {3, 1, 2}},
        {9, {3, 1, 2}, true, {3, 1, 2, 6, 4, 5, 7, 8, 9}},
        {10, {2, 4}, true, {2, 4, 1, 5, 3, 6, 7, 8, 9, 10}},
        {12, {1, 5, 9}, true, {1, 5, 9, 2, 7, 12, 3, 8, 4, 6, 10, 11}},
        {6, {6, 1}, true, {6, 1, 5, 2, 3, 4}},
        {6, {6}, true, {6}},
        {3, {2, 1, 3}, true, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        const Ref<secondrearrange> model = modelOf(c.items);
        typeNumbers(*model, c.typed);
        if (c.pattern)
            model->patterni();
        else
            model->AddRemaining();
        EXPECT_EQ(model->numlist, c.result) << c.items << " items, pattern " << c.pattern;
    }
}

TEST(ArrangeModel, PatternFillAfterAPasteWithRepeatsEnds)
{
    // Four numbers for six items, two of them repeats: two more fill the
    // list, though four items have no place.
    const Ref<secondrearrange> model = modelOf(6);
    // Pasting accepts repeats that typing would refuse, so the list's length no longer tells how
    // many items have a place.
    platform::clipboard::SetText(QStringLiteral("1\n1\n2\n2"));
    model->textPaste();
    ASSERT_EQ(model->numlist, (Numbers{1, 1, 2, 2}));
    model->patterni();
    EXPECT_EQ(model->numlist.size(), 6u);

    const Ref<secondrearrange> many = modelOf(3);
    platform::clipboard::SetText(QStringLiteral("1\n1\n1\n1\n1"));
    many->textPaste();
    // The list is already longer than the item count, so a fill that waited for the two to be
    // equal would not stop.
    many->patterni();
    EXPECT_EQ(many->numlist, (Numbers{1, 1, 1, 1, 1})) << "more numbers than items: nothing to add";

    // The row typed anew counts as free: its item is placed once more.
    const Ref<secondrearrange> chosen = modelOf(3);
    // The members are set directly, since typing would not accept the second 2.
    chosen->numlist = {2, 2};
    chosen->selected_fromnumlist = 0;
    chosen->patterni();
    EXPECT_EQ(chosen->numlist, (Numbers{2, 2, 1}));
}

TEST(ArrangeModel, DraggingARowMovesItsNumberToTheGap)
{
    struct Case {
        std::int64_t from, to, row;
        Numbers result;
    };
    // The target is a gap counted before the row is taken out, so a move down lands one lower:
    // from 0 to gap 3 ends in row 2. A gap past the end, such as 9, means the end. A source row
    // outside the list returns -1 and changes nothing.
    const Case cases[] = {
        {0, 3, 2, {20, 30, 10}}, {2, 0, 0, {30, 10, 20}}, {1, 9, 2, {10, 30, 20}},
        {-1, 0, -1, {10, 20, 30}}, {3, 0, -1, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        const Ref<secondrearrange> model = modelOf(30);
        model->numlist = {10, 20, 30};
        EXPECT_EQ(model->List_Dragreorder(c.from, c.to), c.row) << c.from << " to " << c.to;
        EXPECT_EQ(model->numlist, c.result) << c.from << " to " << c.to;
    }
}

TEST(ArrangeModel, TheNumberListGoesThroughTheClipboardAsText)
{
    struct Case {
        const char* text;
        int items;
        Numbers result;
    };
    // Any line ending separates the numbers, and only the leading whole number of a line counts:
    // 3.9 gives 3 and 2abc gives 2. Lines without a number and numbers that no item has, such as 9
    // or -2 with three items, are skipped.
    const Case cases[] = {
        {"3\rx\r2", 3, {3, 2}},
        {"9", 3, {}},
        {"2\r\n3\r\n1\r\n", 3, {2, 3, 1}},
        {"3.9\n 1\n-2\n2abc", 3, {3, 1, 2}},
        {"", 3, {}},
    };
    for (const Case& c : cases) {
        const Ref<secondrearrange> model = modelOf(c.items);
        // A number is there beforehand to show that pasting replaces the list, even when the text
        // yields nothing.
        model->numlist = {1};
        platform::clipboard::SetText(QString::fromLatin1(c.text));
        model->textPaste();
        EXPECT_EQ(model->numlist, c.result) << c.text;
    }

    const Ref<secondrearrange> model = modelOf(12);
    model->numlist = {3, 1, 12};
    model->textCopy();
    EXPECT_EQ(platform::clipboard::Text(), QStringLiteral("3\n1\n12"));
    model->numlist.clear();
    model->textPaste();
    EXPECT_EQ(model->numlist, (Numbers{3, 1, 12}));
    model->numlist.clear();
    model->textCopy();
    EXPECT_EQ(platform::clipboard::Text(), QStringLiteral("3\n1\n12")) << "an empty list leaves the clipboard";
}

TEST(ArrangeModel, ClearEmptiesTheModelAndRestartOnlyTheNumbers)
{
    const Ref<secondrearrange> model = modelOf(4);
    typeNumbers(*model, {2});
    model->NumInput_add(1);
    model->restart();
    EXPECT_TRUE(model->numlist.empty());
    EXPECT_EQ(model->numcharpos(), 0);
    EXPECT_EQ(model->Count(), 4);
    // The 2 can be typed again because the restart freed its item while keeping all four items.
    typeNumbers(*model, {2});
    model->selected_fromnumlist_set(0);
    model->Clear();
    EXPECT_EQ(model->Count(), 0);
    EXPECT_EQ(model->Ub(), -1);
    EXPECT_TRUE(model->numlist.empty());
    EXPECT_EQ(model->selected_fromnumlist, -1);
}

TEST(NumberWords, EachCharacterIsSpelledAsADigitWord)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2024", "Two Zero Two Four"}, {"1.5", "One Zero Five"}, {"", ""}, {"7", "Seven"}, {"a", "Zero"},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(Module1::numberstring_to_englishstring(QString::fromUtf8(text)), QString::fromLatin1(words)) << text;
    // QString holds such a character as two code units. Spelling each unit would give "Zero Zero
    // One", so the pair has to be read as one character.
    EXPECT_EQ(Module1::numberstring_to_englishstring(QString::fromUtf8("\xF0\x9F\x8E\xB5" "1")), QStringLiteral("Zero One"))
        << "a character beyond 16 bits is one";
}
