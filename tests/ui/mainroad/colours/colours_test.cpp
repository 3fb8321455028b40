// The colour editors opened from the main window's menu bar in the started
// program and used there by synthetic input.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/skincolors.h"
#include "base/values/colorcodes.h"
#include "ui/dialogs/colors/colorcodewin.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/dialogs/colors/colorwin.h"
#include "ui/dialogs/colors/skincolorsetter.h"
#include "ui/kit/skinmanager/colormods.h"

using platform::Ref;

namespace {

const QString label = QStringLiteral("ui-colours");

// The helpers are static and work on the running program's own windows, so a test needs no state
// of its own beyond the editor it opens.
class ColoursInProgram : public roadtest::StartedProgram {
protected:
    // Pixels of the image in exactly that colour.
    static int pixelsOf(const QImage& image, QRgb colour)
    {
        // The masks drop the alpha byte: qRgb(0, 0, 0) carries alpha 255, yet it matches a black
        // pixel of whatever alpha.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    ++n;
        return n;
    }
    static QImage mainCanvas()
    {
        // The wait runs the event loop, so that pending repaints reach the image before it is
        // read.
        QTest::qWait(100);
        return main()->interf->dbpv->pv->image();
    }
    // A click in the middle of the control on the dialog's canvas.
    static void clickIn(DrawnDialog& dialog, const Ref<sc>& control)
    {
        // The wait comes before the position is worked out, so a layout change in that half second
        // is still taken into account.
        QTest::qWait(500);
        const QPoint at(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, at);
    }
    static void openFromEdit(const QString& item)
    {
        // A failed assertion here only leaves this helper. The test goes on and then fails at its
        // own wait for the window.
        const Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
        ASSERT_TRUE(menu);
        ASSERT_TRUE(clickMenuEntry(menu, item));
    }
};

TEST_F(ColoursInProgram, TheColourEditorAppliesToTheMainWindowAndClosesCommitting)
{
    // The baseline for the comparison after Apply, since the window may already hold black pixels.
    const int blackBefore = pixelsOf(mainCanvas(), qRgb(0, 0, 0));
    openFromEdit(QStringLiteral("User Interface Colors..."));
    ASSERT_TRUE(guitest::waitUntil([] { return colorwin::exists() && colorwin::instance()->IsVisible(); }, 5000));
    const Ref<colorwin> editor = colorwin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    QWidget* view = editor->Main->canvas();

    // Down and Up show that the keys reach the list. The second check is an assertion because the
    // rest of the test edits entry 0.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(editor->colorpopper->listn(), 1);
    QTest::keyClick(view, Qt::Key_Up);
    ASSERT_EQ(editor->colorpopper->listn(), 0);

    // The brightness bar dragged past its left end.
    const Ref<SkinColorSetter> setter = editor->ColorSetter;
    // Half a row past two whole rows is the middle of the third row, the one whose result is read
    // from value[2].
    const int barY = int(setter->RealTop() + 24 + 2.5 * setter->rowHeight());
    const QPoint from(int(setter->RealLeft() + 200), barY);
    const QPoint to(int(setter->RealLeft() - 20), barY);
    QTest::qWait(500);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // The drag covers 220 pixels in steps of 44: from 200 right of the control's left edge to 156,
    // 112, 68, 24 and finally 20 pixels outside it. The value must stop at 0 there and not turn
    // negative.
    for (int i = 1; i <= 5; ++i) {
        QTest::qWait(40);
        QTest::mouseMove(view, from + (to - from) * i / 5);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    EXPECT_EQ(setter->value[2], 0.0);
    EXPECT_EQ(editor->valued[0], (platform::Color{0, 0, 0, 0}));
    // Not live before Apply.
    EXPECT_NE(MoreGlobals::ListColors[0], (platform::Color{0, 0, 0, 0}));
    guitest::saveScreen(label, QStringLiteral("setter"), editor->window()->grab().toImage());

    clickIn(*editor, editor->applybutton);
    EXPECT_EQ(MoreGlobals::ListColors[0], (platform::Color{0, 0, 0, 0}));
    EXPECT_EQ(Colormods::getdisplaycolor, (platform::Color{0, 0, 0, 0}));
    const QImage applied = mainCanvas();
    guitest::saveScreen(label, QStringLiteral("applied"), applied);
    // The displays of the main window now stand in black.
    EXPECT_GT(pixelsOf(applied, qRgb(0, 0, 0)), blackBefore + 2000);

    // Entry 4 is changed after Apply, so only Done can have carried it into the live list.
    editor->valued[4] = platform::Color{1, 2, 3, 0};
    clickIn(*editor, editor->donebutton);
    EXPECT_TRUE(guitest::waitUntil([] { return !colorwin::exists(); }, 2000));
    EXPECT_EQ(MoreGlobals::ListColors[4], (platform::Color{1, 2, 3, 0}));
}

TEST_F(ColoursInProgram, TheSongColoursWindowOpensAndClosesWithDone)
{
    openFromEdit(QStringLiteral("Song Colors..."));
    ASSERT_TRUE(guitest::waitUntil([] { return ColorCodeWin::exists() && ColorCodeWin::instance()->IsVisible(); }, 5000));
    const Ref<ColorCodeWin> window = ColorCodeWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    // listn() counts from zero and Count() from one: with 8 codes they would be 7 and 8.
    EXPECT_EQ(window->NumColorsPopup->listn(), ColorCodeModule::NumColorCodes - 1);
    EXPECT_EQ(window->EditColorPopup->Count(), ColorCodeModule::NumColorCodes);
    guitest::saveScreen(label, QStringLiteral("songcolorsinprogram"), window->window()->grab().toImage());
    clickIn(*window, window->donebutton);
    EXPECT_TRUE(guitest::waitUntil([] { return !ColorCodeWin::exists(); }, 2000));
}

} // namespace
