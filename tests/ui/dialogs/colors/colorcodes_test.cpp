// The song colour codes: their menu, and the window that edits the count,
// the names and the colours, opened as the main menu opens it and driven
// by clicks in its pop-ups, keys and the setters.
#include "tests/ui/dialogs/colors/colourtest.h"

#include "base/globals/globalsettings.h"
#include "base/values/colorcodes.h"
#include "platform/gui/picture.h"
#include "ui/dialogs/colorcodemenu.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/colorcodemodule.h"

#include <QClipboard>
#include <QGuiApplication>

using colourtest::rgb;
using platform::Color;
using platform::Ref;

namespace {

// Puts a known set of song colour codes into the static tables of ColorCodeModule, then checks the
// code menu and the editing window against them. SetUp saves those tables and two list settings
// and overwrites them. A test opens the window with openWindow and changes codes through choose,
// clicks or keys. It then compares the tables with what the window's controls show. Because the
// tables outlive each test, TearDown has to put them back.
class ColourCodes : public colourtest::Fixture {
protected:
    void SetUp() override
    {
        colourtest::Fixture::SetUp();
        // The values go into Saved by position, so this order must match its members. They are
        // taken before the lines below overwrite the originals.
        saved = {ColorCodeModule::NumColorCodes, ColorCodeModule::ColorCodes, ColorCodeModule::ColorCodeNames,
                 Globals::ListRowHeight, Globals::ListTextSize};
        // The lists' rows as the settings give them.
        Globals::ListRowHeight = 18;
        Globals::ListTextSize = 11;
        // Gives codes 0 to 2 and the count of 3 that the tests rely on; the loop below fills codes
        // 3 to 9.
        ColorCodeModule::CreateDefaults();
        // Each colour is derived from its place, so a mix-up of code or role shows: code 4 in role
        // 2 is (80, 20, 99). The largest channel, 20 x 9 = 180, still fits a byte.
        for (int code = 3; code < 10; ++code) {
            ColorCodeModule::ColorCodeNames[std::size_t(code)] = QStringLiteral("Code %1").arg(code);
            for (int role = 0; role < 4; ++role)
                ColorCodeModule::ColorCodes[std::size_t(role)][std::size_t(code)] = rgb(20 * code, 10 * role, 99);
        }
    }
    void TearDown() override
    {
        // Closes a window still open while the test's codes are in place. The restore follows, so
        // whatever closing does to the tables is overwritten.
        colourtest::Fixture::TearDown();
        ColorCodeModule::NumColorCodes = saved.count;
        ColorCodeModule::ColorCodes = saved.codes;
        ColorCodeModule::ColorCodeNames = saved.names;
        Globals::ListRowHeight = saved.rowHeight;
        Globals::ListTextSize = saved.textSize;
    }
    Ref<ColorCodeWin> openWindow()
    {
        const Ref<ColorCodeWin> window = ColorCodeWin::instance();
        // Construct comes before Show, and the wait after it lets clicks and grabs meet a window
        // that is really exposed.
        window->Construct();
        window->Show();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        return window;
    }
    // The pop-up's menu opened by a click and its row chosen by a click.
    void choose(ColorCodeWin& window, const Ref<colorparts::Popup>& popup, int row)
    {
        // The click has to come first: chooseRow works on the canvas's current menu and fails if
        // none is open. Rows count from 0.
        click(window, popup);
        chooseRow(window, std::size_t(row));
    }
    // The decltype members follow the tables' own types, so a change of container or size there
    // needs no change here.
    struct Saved {
        std::int64_t count;
        decltype(ColorCodeModule::ColorCodes) codes;
        decltype(ColorCodeModule::ColorCodeNames) names;
        std::int64_t rowHeight;
        std::int64_t textSize;
    } saved{};
};

TEST_F(ColourCodes, TheMenuOffersTheCodesInUseWithTheirSwatches)
{
    const Ref<DMenu> menu = ColorCodeModule::GetColorCodeMenu();
    // "None", the separator "-" and the three default codes, so code n stands at item n + 2.
    ASSERT_EQ(menu->Items.size(), 5u);
    EXPECT_EQ(menu->name, QStringLiteral("colorcode"));
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("None"));
    EXPECT_EQ(menu->Items[1]->text, QStringLiteral("-"));
    const char* const names[] = {"Yellow", "Green", "Blue"};
    for (int code = 0; code < 3; ++code) {
        const Ref<DMenuitem>& item = menu->Items[std::size_t(code + 2)];
        EXPECT_EQ(item->text, QString::fromLatin1(names[code]));
        // Fatal, since the lines below dereference the icon.
        ASSERT_TRUE(item->Icon);
        EXPECT_EQ(item->Icon->width(), 32);
        EXPECT_EQ(item->Icon->height(), 13);
        const QImage swatch = item->Icon->pv->image();
        const Color back = ColorCodeModule::ColorCodes[0][std::size_t(code)];
        // The middle of the 32 x 13 swatch, clear of its edges; it must show role 0, the
        // background.
        EXPECT_EQ(swatch.pixel(16, 6), qRgb(back.red, back.green, back.blue));
    }
    // A size of 0 x 0 still has to give a picture, of one pixel.
    const Ref<Pocture> tiny = ColorCodeModule::GetColorCodeBox(0, 0, rgb(1, 2, 3));
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(tiny->height(), 1);
}

TEST_F(ColourCodes, LoweringTheCountHidesCodesButKeepsThem)
{
    // Set before the window opens, since its pop-ups are expected to start from this count.
    ColorCodeModule::NumColorCodes = 5;
    const Ref<ColorCodeWin> window = openWindow();
    // The selected row counts from 0, so a count of 5 is row 4.
    EXPECT_EQ(window->NumColorsPopup->listn(), 4);
    EXPECT_EQ(window->EditColorPopup->Count(), 5);
    // Row 1 is a count of 2.
    choose(*window, window->NumColorsPopup, 1);
    EXPECT_EQ(ColorCodeModule::NumColorCodes, 2);
    EXPECT_EQ(window->EditColorPopup->Count(), 2);
    // "None", the separator and the two codes left.
    EXPECT_EQ(ColorCodeModule::GetColorCodeMenu()->Items.size(), 4u);
    // Codes 3 to 5 keep their names and colours, so rows marked with them
    // are still painted in them, and a larger count offers them again.
    EXPECT_EQ(ColorCodeModule::ColorCodeNames[4], QStringLiteral("Code 4"));
    // The value SetUp gave this code: 20 x 4, 10 x 2 and 99.
    EXPECT_EQ(ColorCodeModule::ColorCodes[2][4], rgb(80, 20, 99));
    choose(*window, window->NumColorsPopup, 5);
    // Fatal, because row 4 is read next.
    ASSERT_EQ(window->EditColorPopup->Count(), 6);
    EXPECT_EQ(window->EditColorPopup->Item[4], QStringLiteral("Code 4"));
}

TEST_F(ColourCodes, ChoosingOneCodeWhileTheThirdIsEditedEditsTheFirst)
{
    const Ref<ColorCodeWin> window = openWindow();
    choose(*window, window->EditColorPopup, 2);
    EXPECT_EQ(window->EditIndex, 2);
    EXPECT_EQ(window->ColorNameField->Text(), QStringLiteral("Blue"));
    // Row 0 is a count of 1, which leaves the edited index 2 outside the codes in use; the window
    // has to fall back to index 0 and reload the name and the setters.
    choose(*window, window->NumColorsPopup, 0);
    EXPECT_EQ(ColorCodeModule::NumColorCodes, 1);
    EXPECT_EQ(window->EditIndex, 0);
    EXPECT_EQ(window->ColorNameField->Text(), QStringLiteral("Yellow"));
    const Color back = window->ColorSetter[0]->GetColor();
    // One step of tolerance, as the setter's colour has gone through hue, saturation and
    // brightness.
    EXPECT_NEAR(back.red, 255, 1);
    EXPECT_NEAR(back.blue, 81, 1);
    // The sample paints an unselected and a selected row of code 0.
    const QImage image = grab(*window, QStringLiteral("songcolors"));
    const Ref<sc>& sample = window->SampleCanvas;
    // The grab covers the whole window, so the sample's own position is added; y counts from the
    // sample's top.
    const auto at = [&](int y) { return QColor(image.pixel(int(sample->RealLeft() + 200), int(sample->RealTop()) + y)); };
    const auto qcolour = [](Color c) { return QColor(c.red, c.green, c.blue); };
    EXPECT_EQ(at(2), qcolour(ColorCodeModule::ColorCodes[0][0]));
    // Rows are 18 high, as SetUp set them, so y = 20 lies two pixels into the second row. That row
    // is painted in role 2, the first in role 0.
    EXPECT_EQ(at(18 + 2), qcolour(ColorCodeModule::ColorCodes[2][0]));
    EXPECT_NEAR(ColorCodeModule::ColorCodes[2][0].green, 222, 1);
}

TEST_F(ColourCodes, SettersStoreTheEditedCodesColoursAndCopyAndPasteBetweenRoles)
{
    const Ref<ColorCodeWin> window = openWindow();
    // From here each setter edits code 1: the setter's index is the role, the first index of
    // ColorCodes.
    choose(*window, window->EditColorPopup, 1);
    const Ref<SkinColorSetter>& text = window->ColorSetter[1];
    // A press at the left end of the brightness bar makes the text black.
    const double d = text->rowHeight();
    // The bars start 24 below the setter's top and are d high, so 2d + d/2 is the middle of the
    // third, brightness. Its range begins 4 pixels from the left, where the value is 0.
    clickAt(*window, QPoint(int(text->RealLeft() + 4), int(text->RealTop() + 24 + 2 * d + d / 2)));
    EXPECT_EQ(ColorCodeModule::ColorCodes[1][1], rgb(0, 0, 0));
    // Copy on the selected background, Paste on the background.
    const Ref<SkinColorSetter>& selected = window->ColorSetter[2];
    // Copy lies from 80 to 41 pixels before the right edge and Paste in the last 40, so 60 and 20
    // hit the middle of each.
    clickAt(*window, QPoint(int(selected->RealLeft() + selected->wid - 60), int(selected->RealTop() + 8)));
    const Ref<SkinColorSetter>& back = window->ColorSetter[0];
    clickAt(*window, QPoint(int(back->RealLeft() + back->wid - 20), int(back->RealTop() + 8)));
    // Both as the setters rebuild them from hue, saturation and brightness.
    const Color pasted = ColorCodeModule::ColorCodes[0][1];
    const Color copied = ColorCodeModule::ColorCodes[2][1];
    EXPECT_NEAR(pasted.red, copied.red, 1);
    EXPECT_NEAR(pasted.green, copied.green, 1);
    EXPECT_NEAR(pasted.blue, copied.blue, 1);
    // Exact here, since the table is meant to hold the very colour its setter reports.
    EXPECT_EQ(pasted, back->GetColor());
}

TEST_F(ColourCodes, ReturnInTheNameFieldRenamesThenClosesAndRedrawsTheLists)
{
    const Ref<ColorCodeWin> window = openWindow();
    // The click puts the field in charge of the keys, which are sent to the canvas and not to the
    // field.
    click(*window, window->ColorNameField);
    // Selects the old name, so that the typed one replaces it instead of being added to it.
    QTest::keyClick(window->Main->canvas(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("Gold"));
    // The code and the pop-up take the name while it is typed, before Return is pressed.
    EXPECT_EQ(ColorCodeModule::ColorCodeNames[0], QStringLiteral("Gold"));
    EXPECT_EQ(window->EditColorPopup->Text(), QStringLiteral("Gold"));
    // Drops earlier actions, so the one counted below comes from closing.
    windows.actions.clear();
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_FALSE(ColorCodeWin::exists());
    ASSERT_EQ(windows.actions.size(), 1);
    EXPECT_EQ(windows.actions[0].Action, QStringLiteral("Colorcodewin"));
}

TEST_F(ColourCodes, TheEditMenusItemsActOnTheNameField)
{
    const Ref<ColorCodeWin> window = openWindow();
    click(*window, window->ColorNameField);
    windowm& frame = *window->window();
    QGuiApplication::clipboard()->setText(QStringLiteral("Teal"));
    // Without the selection, Paste would add to "Yellow" instead of replacing it.
    frame.Menubarevent(QStringLiteral("Edit"), QStringLiteral("Select All"));
    frame.Menubarevent(QStringLiteral("Edit"), QStringLiteral("Paste"));
    EXPECT_EQ(window->ColorNameField->Text(), QStringLiteral("Teal"));
    EXPECT_EQ(ColorCodeModule::ColorCodeNames[0], QStringLiteral("Teal")) << "the code takes the pasted name";

    // "Teal" is still on the clipboard from above; clearing it makes the check below prove that
    // Copy put it there.
    QGuiApplication::clipboard()->clear();
    frame.Menubarevent(QStringLiteral("Edit"), QStringLiteral("Select All"));
    frame.Menubarevent(QStringLiteral("Edit"), QStringLiteral("Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Teal"));
    window->CloseWindow();
}

} // namespace
