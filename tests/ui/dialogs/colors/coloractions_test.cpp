// The interface colour editor's actions on its working copy: the
// "Functions" menu, the drag strips of its panel, the keys and the copy
// and paste of one colour, on an editor opened as the main menu opens it.
#include "tests/ui/dialogs/colors/colourtest.h"

#include "base/system/keyboardstate.h"
#include "ui/dialogs/colors/colorwinsc.h"
#include "ui/effects/panels/draglrsc.h"
#include "ui/kit/skin/progrophics.h"

using colourtest::rgb;
using platform::Color;
using platform::Ref;

namespace {

class ColourActions : public colourtest::Fixture {
protected:
    void SetUp() override
    {
        colourtest::Fixture::SetUp();
        // Every entry gets a different colour within the byte range, so a mix-up of entries shows.
        // Entry 22, for example, is 220, 90, 96. The list must be filled before the editor opens,
        // as the editor works on a copy.
        for (int i = 0; i < 23; ++i)
            MoreGlobals::ListColors[std::size_t(i)] = rgb(10 * i, 200 - 5 * i, 30 + 3 * i);
        editor = openEditor();
    }
    void TearDown() override
    {
        // The injected modifiers are passed by pointer, and a test passes the address of a local,
        // so the pointer is cleared before the next test can read it.
        Keyboard::SetInjectedModifiers(nullptr);
        colourtest::Fixture::TearDown();
    }
    // The "Functions" menu opened by a press on its button and the entry
    // of that text chosen by a click.
    void chooseFunction(const QString& text)
    {
        click(*editor, editor->menubutton);
        const Ref<DMenu> menu = editor->Main->CurrentMenu;
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->name, QStringLiteral("colorwin edit menu"));
        for (std::size_t i = 0; i < menu->Items.size(); ++i)
            if (menu->Items[i]->text == text)
                return chooseRow(*editor, i);
        FAIL() << "no entry " << text.toStdString();
    }
    Ref<colorwin> editor;
};

TEST_F(ColourActions, InvertTwiceRestoresTheInterfaceColoursAndLeavesTheColourisingColour)
{
    // Entry 22 gets a colour that inversion would visibly change, to show that Invert leaves it
    // out.
    editor->valued[22] = rgb(1, 2, 3);
    const auto before = editor->valued;
    chooseFunction(QStringLiteral("Invert"));
    EXPECT_EQ(editor->valued[4], colorwin::invertcolor(before[4]));
    EXPECT_EQ(editor->valued[22], rgb(1, 2, 3));
    // The second inversion skips the menu and calls the action by its text, the same text the menu
    // entry carries.
    editor->Menuaction(QStringLiteral("Invert"));
    // Entry 0, shown in the setter, comes back as the setter rebuilds it.
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(editor->valued[std::size_t(i)], before[std::size_t(i)]) << "entry " << i;
    EXPECT_EQ(editor->valued[22], rgb(1, 2, 3));
    // The live list waits for Apply.
    EXPECT_EQ(MoreGlobals::ListColors[22], rgb(220, 90, 96));
}

TEST_F(ColourActions, ListPresetsSetTheListGreysOnly)
{
    struct Case {
        const char* text;
        std::array<int, 6> greys;
    };
    const Case cases[] = {
        {"White Lists", {255, 245, 0, 190, 255, 0}},
        {"Black Lists", {0, 10, 255, 65, 0, 255}},
        {"Dark Lists", {35, 45, 230, 40, 35, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        editor->Opened();
        // Entry 12 is selected because the setter may rebuild the colour it shows. It lies outside
        // the preset's entries 4 to 9 and is left out of the comparison below.
        editor->colorpopper->listn(12);
        const auto before = editor->valued;
        chooseFunction(QString::fromLatin1(c.text));
        for (int i = 0; i < 23; ++i) {
            if (i >= 4 && i <= 9) {
                // The greys are listed from entry 4 on, so entry 6 takes greys[2], which is 0 for
                // the white lists and 255 for the black ones.
                const auto grey = std::uint8_t(c.greys[std::size_t(i - 4)]);
                EXPECT_EQ(editor->valued[std::size_t(i)], (Color{grey, grey, grey, 0})) << "entry " << i;
            } else if (i != 12) {
                EXPECT_EQ(editor->valued[std::size_t(i)], before[std::size_t(i)]) << "entry " << i;
            }
        }
    }
}

TEST_F(ColourActions, RandomDerivesItsPairsFromTheDrawnColours)
{
    // Selecting entry 22 keeps the setter away from the entries compared below.
    editor->colorpopper->listn(22);
    editor->Menuaction(QStringLiteral("Random"));
    const auto& v = editor->valued;
    // The colours are random, so the test checks how entries relate instead of fixed values. Some
    // relations chain: entry 9 equals 6, which is the inverse of 4, so lists keep text and
    // background apart.
    EXPECT_EQ(v[1], colorwin::invertcolor(v[0]));
    EXPECT_EQ(v[6], colorwin::invertcolor(v[4]));
    EXPECT_EQ(v[8], v[4]);
    EXPECT_EQ(v[9], v[6]);
    EXPECT_EQ(v[11], colorwin::invertcolor(v[10]));
    EXPECT_EQ(v[12], v[11]);
    EXPECT_EQ(v[13], v[10]);
    EXPECT_EQ(v[2], colorwin::invertcolor(v[21]));
    EXPECT_EQ(v[15], v[2]);
    EXPECT_EQ(v[16], v[2]);
}

TEST_F(ColourActions, ShiftsOfHueSaturationAndBrightnessCoverEveryEntry)
{
    const auto fillAll = [this](Color c) {
        for (int i = 0; i < 23; ++i)
            editor->valued[std::size_t(i)] = c;
    };
    fillAll(platform::HSV(0.8, 1, 1));
    // Hue wraps round: 0.8 + 0.3 = 1.1 becomes 0.1. Entry 22 is included here, unlike with Invert.
    editor->Hueadjust(0.3);
    for (int i = 0; i < 23; ++i)
        EXPECT_NEAR(platform::Hue(editor->valued[std::size_t(i)]), 0.1, 0.01) << "entry " << i;

    // With Shift held the hue is set, not shifted.
    const Keyboard::Modifiers shift{true, false, false, false};
    Keyboard::SetInjectedModifiers(&shift);
    // Setting the hue to -0.2 wraps to 0.8. A shift from the present 0.1 would have given 0.9, so
    // the two cases cannot be confused.
    editor->Hueadjust(-0.2);
    Keyboard::SetInjectedModifiers(nullptr);
    EXPECT_NEAR(platform::Hue(editor->valued[7]), 0.8, 0.01);

    fillAll(platform::HSV(0.5, 0.7, 0.8));
    // Saturation is held at its limit and does not wrap: 0.7 + 0.5 ends at 1.0.
    editor->Saturationadjust(0.5);
    EXPECT_DOUBLE_EQ(platform::Saturation(editor->valued[3]), 1.0);

    // A change of -2 is more than the full range, so the brightness stops at 0 and all 23 entries
    // turn black.
    editor->valueadjust(-2);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(editor->valued[std::size_t(i)], rgb(0, 0, 0)) << "entry " << i;
}

TEST_F(ColourActions, ASixtyPixelDragOnTheSaturationStripAddsAnEighth)
{
    // At the interface zoom of 1: a container unzooms the press it hands a
    // child but not the release, so a drag measured across them is only
    // true unzoomed.
    const double zoom = ProGrophics::GUIzoom;
    ProGrophics::GUIzoom = 1;
    // Entry 5 starts at 0.95, close enough to the top for the same drag to push it against the
    // limit.
    for (int i = 0; i < 23; ++i)
        editor->valued[std::size_t(i)] = platform::HSV(0.4, i == 5 ? 0.95 : 0.5, 1.0);
    const Ref<dragLRsc> strip = editor->colorwinscp->satslider;
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->lef, 626);
    EXPECT_EQ(strip->wid, 120);
    EXPECT_EQ(strip->labeli, QStringLiteral("Saturation Multi"));
    // The press is 30 pixels into the 120-pixel strip and the release at 90, so the drag both
    // starts and ends on the strip.
    const QPoint from(int(strip->RealLeft() + 30), int(strip->RealTop() + 9));
    drag(*editor, from, from + QPoint(60, 0));
    // The drag takes 0.5 to 0.625. The tolerance leaves room for colours stored in whole steps,
    // about 0.004 each in a byte.
    EXPECT_NEAR(platform::Saturation(editor->valued[3]), 0.625, 0.006);
    EXPECT_DOUBLE_EQ(platform::Saturation(editor->valued[5]), 1.0);
    EXPECT_NEAR(platform::Hue(editor->valued[3]), 0.4, 0.01);
    grab(*editor, QStringLiteral("editor"));
    ProGrophics::GUIzoom = zoom;
}

TEST_F(ColourActions, KeysStepTheEntriesAndCopyAndPasteOneColour)
{
    QWidget* view = editor->Main->canvas();
    // "v" before any "c" pastes black into the selected entry.
    QTest::keyClick(view, Qt::Key_V);
    EXPECT_EQ(editor->valued[0], rgb(0, 0, 0));
    // Up on the first entry stays there instead of going round to the last.
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(editor->colorpopper->listn(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(editor->colorpopper->listn(), 2);
    QTest::keyClick(view, Qt::Key_C);
    // The setter shows the selected entry, here 2, so this is the colour the paste into entry 3
    // must produce.
    const Color copied = editor->ColorSetter->GetColor();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_V);
    EXPECT_EQ(editor->valued[3], copied);
    // From entry 3 there are 19 steps to the last one; the extra presses show that the selection
    // stops at 22.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(editor->colorpopper->listn(), 22);
    // The labels count from 1 while the indices count from 0.
    EXPECT_EQ(editor->colorpopper->Item[0], QStringLiteral("display (1)"));
    EXPECT_EQ(editor->colorpopper->Item[22], QStringLiteral("colorize (23)"));
}

TEST_F(ColourActions, CloseCommitsTheWorkingCopyToTheLiveList)
{
    editor->valued[4] = rgb(1, 2, 3);
    // Index 23 lies beyond the 23 entries the editor offers. Different values in the copy and the
    // live list show that closing does not write it back.
    editor->valued[23] = rgb(9, 9, 9);
    MoreGlobals::ListColors[23] = rgb(5, 5, 5);
    // The Done button both commits the copy and closes the editor, so the live list is read after
    // the click.
    click(*editor, editor->donebutton);
    EXPECT_EQ(MoreGlobals::ListColors[4], rgb(1, 2, 3));
    EXPECT_EQ(MoreGlobals::ListColors[23], rgb(5, 5, 5));
    EXPECT_FALSE(colorwin::exists());
}

} // namespace
