// The drawn menu as a model: adding and refilling entries, the receiver
// through submenus, the failures of reading a choice that is not there, the
// pointer's hit-test and the key steps into and out of a submenu.
#include "menutest.h"

#include "platform/exceptions.h"

using menutest::menuOf;
using platform::New;
using platform::Ref;

namespace {

class MenuEntries : public menutest::Fixture {};

} // namespace

TEST_F(MenuEntries, ARefillInReuseModeRewritesTextsAndKeepsTheEntries)
{
    auto menu = menuOf({"one", "-", "three"});
    menu->LastChecked(true);
    menu->Items[0]->Tag = platform::Variant(7);
    // Keeping a reference to the entry object lets the later comparison with Items[0] tell a
    // rewritten entry from a new one put in its place.
    const Ref<DMenuitem> first = menu->Items[0];

    // Entering reuse mode puts the write position back to 0. From here an add overwrites the entry
    // at that position and moves on, so what the add does not write, such as the Tag, survives.
    menu->AddItemIgnore(true);
    EXPECT_EQ(menu->addcount, 0);
    menu->AddItem("uno", QString());
    menu->AddItem2("dos", QString());
    EXPECT_EQ(menu->LastItem(), menu->Items[1]) << "in reuse mode the entry written last";
    EXPECT_TRUE(menu->Modified1()) << "two written, three held";
    // The third write lands on "three", whose check mark stays. The fourth finds no held entry
    // left, so the list grows from 3 to 4. With 4 written and 4 held, Modified1 turns false.
    menu->AddItem("tres", QString());
    menu->AddItem("cuatro", QString());
    EXPECT_EQ(menu->CoUNT(), 4);
    EXPECT_EQ(menu->Items[0], first);
    EXPECT_EQ(menu->Items[0]->text, "uno");
    EXPECT_EQ(menu->Items[0]->origText, "uno");
    EXPECT_EQ(menu->Items[0]->Tag.IntegerValue(), 7);
    EXPECT_EQ(menu->Items[1]->text, "dos");
    EXPECT_EQ(menu->Items[1]->origText, "") << "AddItem2 writes the text alone";
    EXPECT_TRUE(menu->Items[1]->Separator) << "the entry stays a separator";
    EXPECT_TRUE(menu->Items[2]->Checked);
    EXPECT_FALSE(menu->Modified1());

    // Leaving reuse mode also forgets the entry written last, so LastChecked has nothing to mark
    // and throws instead of changing an older entry.
    menu->AddItemIgnore(false);
    menu->textReplacer();
    EXPECT_EQ(menu->Items[3]->origText, "cuatro");
    EXPECT_THROW(menu->LastChecked(true), platform::OutOfRangeException) << "nothing written since";
}

TEST_F(MenuEntries, TheReceiverReachesEverySubmenuAndAMissingChoiceFails)
{
    auto inner = menuOf({"x"});
    auto middle = menuOf({"y", "more"});
    middle->Items[1]->SubMenu = inner;
    auto menu = menuOf({"a", "more"});
    menu->Items[1]->SubMenu = middle;
    auto receiver = New<menutest::Receiver>();
    // Both levels are already nested here, so a single call on the outermost menu has to pass the
    // receiver down two steps.
    menu->returnto(receiver);
    EXPECT_EQ(inner->returnto(), Ref<sc>(receiver));
    EXPECT_EQ(middle->returnto(), Ref<sc>(receiver));

    // With nothing highlighted the text reads as empty but the tag throws, so a caller must check
    // the selection before asking for the tag. Index 2 is one past the last of two entries.
    EXPECT_EQ(menu->selectedtext(), QString());
    EXPECT_THROW(menu->seltag(), platform::OutOfRangeException);
    EXPECT_THROW(menu->SelectedItem(2), platform::OutOfRangeException);
    menu->SelectedItem(1);
    EXPECT_EQ(menu->submenu, middle) << "the highlighted entry's submenu opens";
    EXPECT_TRUE(menu->SelectedSubMenu());
    menu->SelectedItem(-1);
    EXPECT_FALSE(menu->submenu);
}

TEST_F(MenuEntries, ThePointerHitsRowsBySeparatorsAndKeepsTheSubmenuInItsCorridor)
{
    auto sub = menuOf({"s1", "s2"});
    auto menu = menuOf({"a", "b", "-", "c", "d"});
    menu->Items[1]->SubMenu = sub;
    menu->FixedWidth = 200;
    // Build fills ItemTop, width and height, so it has to run before the hit-tests. The rows start
    // at 8, 8 + R, 8 + 2R and, after the 7 pixels of the separator, 15 + 2R.
    menu->Build(nullptr, 0, 0, 1);
    const std::int64_t R = menu->RowHeight();
    const std::int64_t inside = 20;
    struct Case {
        const char* what;
        std::int64_t x, y, expected;
    };
    for (const Case& c : {
             Case{"inside row 0", inside, 10, 0},
             Case{"the border of rows 0 and 1", inside, 8 + R, 0},
             Case{"the separator", inside, 8 + 2 * R + 3, -1},
             Case{"below the column", inside, menu->height + 1, -1},
             Case{"left of the column", -1, 10, -1},
         }) {
        // Without this reset a row left highlighted by the case before could pass for the result.
        menu->SelectedItem(-1);
        menu->SetSelectedItem(c.x, c.y);
        EXPECT_EQ(menu->SelectedItem(), c.expected) << c.what;
    }
    // With b's submenu open on the right, the strip next to it keeps b.
    menu->SelectedItem(1);
    menu->SetSelectedItem(menu->width - 10, menu->ItemTop[3] + 2);
    EXPECT_EQ(menu->SelectedItem(), 1) << "two rows away in the corridor";
    menu->SetSelectedItem(inside, menu->ItemTop[3] + 2);
    EXPECT_EQ(menu->SelectedItem(), 3) << "the same row farther left";
    EXPECT_FALSE(menu->submenu);
}

TEST_F(MenuEntries, KeyStepsEnterAScrollingSubmenuAndHoldAtItsEnd)
{
    auto sub = New<DMenu>();
    for (int i = 0; i < 3; ++i)
        sub->AddItem("s" + QString::number(i), QString());
    auto menu = menuOf({"a", "more", "c"});
    menu->Items[1]->SubMenu = sub;
    // The first step goes from no highlight to row 0, the second to "more". That opens the submenu
    // but does not enter it: its row 0 is highlighted only by submenukeyenter.
    EXPECT_TRUE(menu->SetSelectedItemnav(1));
    EXPECT_TRUE(menu->SetSelectedItemnav(1));
    ASSERT_EQ(menu->submenu, sub);
    menu->submenukeyenter();
    EXPECT_EQ(sub->SelectedItem(), 0);
    EXPECT_TRUE(menu->SetSelectedItemnav(1));
    EXPECT_TRUE(menu->SetSelectedItemnav(1));
    EXPECT_EQ(sub->SelectedItem(), 2);
    // At the end of a scrolling submenu the key holds for 40 ticks.
    sub->scrolling = true;
    EXPECT_TRUE(menu->SetSelectedItemnav(1));
    // The clock moves only by these calls, so 39 and 1 add up to the 40 ticks. The refused step in
    // between does not start the wait again.
    clock.advanceTicks(39);
    EXPECT_TRUE(menu->SetSelectedItemnav(1));
    EXPECT_EQ(menu->SelectedItem(), 1);
    EXPECT_EQ(sub->SelectedItem(), 2);
    clock.advanceTicks(1);
    EXPECT_TRUE(menu->SetSelectedItemnav(1));
    EXPECT_EQ(menu->SelectedItem(), 2) << "then it moves on in the parent menu";
    EXPECT_FALSE(menu->submenukeyenterv);
}

TEST_F(MenuEntries, AKeyStepScrollsTheHighlightIntoView)
{
    auto menu = New<DMenu>();
    for (int i = 0; i < 30; ++i)
        menu->AddItem(QString::number(i), QString());
    menu->Build(nullptr, 0, 300, 1);
    menu->Build(nullptr, 0, 300, 1);
    ASSERT_GT(menu->maxscroll, 0);
    // v is the number of rows taken as visible, two fewer than fit the height. Were v 10, row 14
    // would need scrollpos 14 - 10 + 1 = 5; row 3 gives a negative value, clamped to 0, and row 29
    // is limited by maxscroll.
    const std::int64_t v = menu->height / menu->RowHeight() - 2;
    for (const std::int64_t n : {std::int64_t(3), v + 4, std::int64_t(29), std::int64_t(1)}) {
        menu->SelectedItem(n);
        menu->setScrollVisible();
        EXPECT_EQ(menu->scrollpos, std::clamp<std::int64_t>(n - v + 1, 0, menu->maxscroll)) << n;
    }
}
