// The skin on a canvas: for each picture set, the prepared pictures (digits,
// stars, knobs, LEDs, scroll-bar pieces, check marks, a display background)
// and a sample of the generated pictures drawn by a real canvas offscreen,
// read back by pixels and grabbed to build/screens/ui-skin/; and the
// placement editor's Command key.
#include "platform/gui/canvas.h"
#include "platform/gui/graphics.h"
#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinleds.h"

#include <QDirIterator>
#include <QPainter>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// Generated pictures shown as they are, below the prepared ones.
const char* const samples[] = {"dplaybutton", "dejectbutton", "dmixercuebutton", "d22button", "dgrooveboxplaybutton",
                               "dplaybuttonsmall", "dknobamountdark", "dknobamountlight", "dknobamountdark28",
                               "dvolumeslider", "ctemposlider", "cfilterslider", "mled", "dsbUpButton",
                               "dvbLeftButton", "b13u", "dgeneralbuttontile", "nvcomplayerbk", "?nvmixer"};

// Areas of the drawing, to read back.
const QRect displayArea(10, 10, 233, 76);
// Lies inside displayArea, which ends at x 242 and y 85, so the display background surrounds the
// digits.
const QRect digitArea(20, 20, 120, 19);
// Two rows of four LEDs, 18 apart across and 20 apart down, so the last one starts at (474, 34).
const QRect ledArea(420, 14, 90, 40);
const QRect checkArea(260, 100, 40, 20);
// Holds the start of both bars: the vertical one at x 10 and the horizontal one 24 further right.
const QRect scrollArea(10, 100, 60, 90);
const QRect knobArea(260, 40, 150, 40);

// Paints one fixed sheet of skin pictures. Paint reads the prepared pictures and
// MoreGlobals::ListColors anew on every repaint, so the skin has to be updated before the canvas
// is shown or grabbed. The areas declared above tie the drawing to the checks: moving something
// here without moving its area makes a test read the wrong pixels.
class SkinCanvas : public platform::Canvas {
public:
    void Paint(const Ref<platform::Graphics>& graphics, const QList<QRect>&) override
    {
        const auto g = New<GrophicsCustom>(graphics);
        g->ForeColor(MoreGlobals::ListColors[17]);
        g->FillRect(0, 0, width(), height());
        g->DrawPicture(ProGrophics::CreateDisplayBackground(displayArea.width(), displayArea.height(), false),
                       displayArea.x(), displayArea.y(), -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
        imageModul::DrawDigits(g, QStringLiteral("12:34.5"), digitArea.x(), digitArea.y(), 0, 0);
        imageModul::DrawSmallDigits(g, QStringLiteral("-88:88"), 20, 50, 0, 0);
        imageModul::DrawSmallDigitsIC(g, QStringLiteral("1.05"), 120, 50, 0, 0);

        // Stars on the list colour, as the song list draws them.
        g->ForeColor(MoreGlobals::ListColors[4]);
        g->FillRect(255, 10, 80, 22);
        // The stars take the current colour, so it is set after their backing has been filled and
        // before they are drawn.
        g->ForeColor(MoreGlobals::ListColors[6]);
        Globals::DrawStarRating(g, 260, 14, 60, true, false);
        int x = knobArea.x();
        for (const auto& knob : {ProGrophics::dp38knobdark, ProGrophics::dp38knoblight, ProGrophics::dp28knobdark,
                                 ProGrophics::dp28knoblight, ProGrophics::dp28knobdarkin}) {
            draw(*g, knob, x, knobArea.y());
            x += int(knob->width()) + 4;
        }
        for (int i = 0; i < 4; ++i) {
            imageModul::DrawLed(g, ledArea.x() + i * 18, ledArea.y(), i != 3, i * 0.25, false);
            imageModul::DrawLed(g, ledArea.x() + i * 18, ledArea.y() + 20, i % 2 == 0, 0.441, true);
        }

        // A vertical scroll bar: up button, thumb, down button; and a
        // horizontal one beside it.
        using namespace imageModul;
        int y = scrollArea.y();
        g->DrawDualButtonPocture(sbUpButton, scrollArea.x(), y, false);
        // A dual-button picture stacks two states and one is drawn, so the next piece starts after
        // half its height. The horizontal buttons hold their states side by side, hence the half
        // width further down.
        y += int(sbUpButton->height() / 2);
        // The pieces are butted together by their own heights; the middle piece, used twice,
        // lengthens the thumb.
        for (const auto& piece : {sbBackTop, sbBarTop, sbBarMiddle, sbBarMiddle, sbBarBottom, sbBackMiddle}) {
            draw(*g, piece, scrollArea.x(), y);
            y += int(piece->height());
        }
        g->DrawDualButtonPocture(sbDownButton, scrollArea.x(), y, true);
        x = scrollArea.x() + 24;
        g->DrawDualButtonPoctureH(vbLeftButton, x, scrollArea.y(), false);
        x += int(vbLeftButton->width() / 2);
        for (const auto& piece : {vbBackLeft, vbBarLeft, vbBarMiddle, vbBarMiddle, vbBarRight}) {
            draw(*g, piece, x, scrollArea.y());
            x += int(piece->width());
        }
        g->DrawDualButtonPoctureH(vbRightButton, x, scrollArea.y(), true);

        // Check marks, points and deck letters on the display colour.
        g->ForeColor(MoreGlobals::ListColors[0]);
        // Filled before the marks, since a fill afterwards would cover them.
        g->FillRect(255, 95, 160, 30);
        draw(*g, ProGrophics::DPCheckMarkOn, checkArea.x(), checkArea.y());
        draw(*g, ProGrophics::DPCheckMarkOff, checkArea.x() + 20, checkArea.y());
        draw(*g, ProGrophics::dpPoint, 310, 100);
        draw(*g, ProGrophics::DPPlayPoint, 330, 100);
        draw(*g, ProGrophics::DPDeckLetter[0], 350, 100);
        draw(*g, ProGrophics::DPDeckLetter[1], 380, 100);

        // The samples flow in rows from (10, 200). A picture that would cross the right margin, x
        // 510 on a canvas 520 wide, starts a new row 6 below the tallest picture of the row just
        // ended.
        x = 10;
        y = 200;
        int rowHeight = 0;
        for (const char* name : samples) {
            const Ref<giffext> picture = imageModul::giffe(QString::fromLatin1(name));
            // A name that yields no picture is passed over without failing and takes up no room.
            if (!picture || !picture->pv())
                continue;
            if (x + picture->width() > width() - 10) {
                x = 10;
                y += rowHeight + 6;
                rowHeight = 0;
            }
            draw(*g, picture, x, y);
            x += int(picture->width()) + 6;
            rowHeight = std::max(rowHeight, int(picture->height()));
        }
    }

private:
    static void draw(GrophicsCustom& g, const Ref<giffext>& picture, int x, int y)
    {
        // A fatal assertion returns only from this function, so a missing picture is recorded as a
        // failure while Paint carries on with the rest.
        ASSERT_TRUE(picture && picture->pv());
        g.DrawPicture(picture, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
    }
};

// The top byte is dropped because QImage pixels carry alpha there; holds cuts its pixels to 24
// bits in the same way.
QRgb rgb(Color colour) { return colour.ToInteger() & 0xFFFFFF; }

// Whether the area holds a pixel of the colour, and a pixel of another.
bool holds(const QImage& image, const QRect& area, QRgb colour)
{
    // QRect's bottom() and right() are the last row and column inside, hence <=: top 20 with
    // height 19 ends at row 38.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == colour)
                return true;
    return false;
}
// One pixel unlike the top-left one is enough. This shows that something was drawn on a flat area,
// not what it was.
bool varies(const QImage& image, const QRect& area)
{
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

TEST(SkinCanvas, EachSetDrawsItsPreparedPictures)
{
    for (const QString set : {QStringLiteral("1_grey"), QStringLiteral("2_White")}) {
        SCOPED_TRACE(set.toStdString());
        skintest::freshSkin(set);
        // Runs before the canvas exists, and a throw ends the test, because Paint depends on the
        // pictures prepared here.
        ASSERT_NO_THROW(imageModul::UpdateSkin());
        SkinCanvas canvas;
        canvas.resize(520, 330);
        canvas.show();
        // Grabbing renders the canvas into a pixmap through Paint; the fixed 32-bit format keeps
        // the pixel comparisons independent of the pixmap's own format.
        const QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        guitest::saveScreen(QStringLiteral("ui-skin"), QStringLiteral("skin-") + set, image);

        // (12, 12) is inside the display but outside digitArea, so no digit can cover it.
        EXPECT_EQ(image.pixel(displayArea.x() + 2, displayArea.y() + 2) & 0xFFFFFF, rgb(MoreGlobals::ListColors[0]))
            << "the display background";
        EXPECT_TRUE(holds(image, digitArea, rgb(MoreGlobals::ListColors[1]))) << "digits in the display text colour";
        EXPECT_TRUE(holds(image, checkArea, rgb(MoreGlobals::ListColors[1]))) << "check marks likewise";
        EXPECT_TRUE(holds(image, QRect(260, 14, 70, 14), rgb(MoreGlobals::ListColors[6]))) << "stars";
        // These areas have no single expected colour, so they only need to be other than flat.
        for (const QRect& area : {ledArea, scrollArea, knobArea, QRect(10, 200, 500, 120)})
            EXPECT_TRUE(varies(image, area)) << area.x() << "," << area.y();
    }
}

TEST(SkinCanvas, GeneratedPicturesAtAGlance)
{
    // Every picture of the mask folder and of each set's art, in a grid.
    struct Sheet {
        const char* folder;
        const char* name;
    };
    for (const Sheet& sheetOf : {Sheet{"masks/masks", "generated-masks"}, Sheet{"1_grey/images", "generated-1_grey"},
                                 Sheet{"2_White/images", "generated-2_White"}}) {
        QDirIterator files(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/images/") + QLatin1String(sheetOf.folder),
                           {QStringLiteral("*.png")}, QDir::Files);
        QStringList paths;
        while (files.hasNext())
            paths << files.next();
        // QDirIterator promises no order; sorting keeps the sheet's layout the same from run to
        // run.
        paths.sort();
        // An absent or nearly empty folder has to fail here, as the loop below would pass with
        // nothing to check.
        ASSERT_GT(paths.size(), 80) << sheetOf.folder;
        QImage sheet(900, 2000, QImage::Format_RGB32);
        sheet.fill(qRgb(200, 205, 215));
        QPainter painter(&sheet);
        int x = 4, y = 4, rowHeight = 0;
        for (const QString& path : paths) {
            const QImage picture(path);
            ASSERT_FALSE(picture.isNull()) << path;
            // Wide pictures shrink to 160 with their proportions kept, 320 x 100 to 160 x 50;
            // narrower ones are shown at full size.
            const QImage shown = picture.width() > 160 ? picture.scaledToWidth(160) : picture;
            if (x + shown.width() > sheet.width() - 4) {
                x = 4;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            painter.drawImage(x, y, shown);
            x += shown.width() + 4;
            rowHeight = std::max(rowHeight, shown.height());
        }
        // The painter has to let go of the image before it is saved.
        painter.end();
        // QPainter silently clips what falls outside the image, so only this check notices rows
        // running off the bottom.
        EXPECT_LT(y + rowHeight, sheet.height()) << sheetOf.folder << ": the sheet holds them all";
        EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-skin"), QLatin1String(sheetOf.name), sheet));
    }
}

TEST(SkinCanvas, CommandKeyHoldsOffPlacementEditing)
{
    SkinCanvas canvas;
    skintest::freshSkin();
    imageModul::UpdateSkin();
    canvas.resize(200, 100);
    canvas.show();
    imageModul::devPlacementMode = false;
    EXPECT_FALSE(imageModul::devplacementmodevalid());
    imageModul::devPlacementMode = true;
    EXPECT_TRUE(imageModul::devplacementmodevalid());
    // Placement editing needs the flag set and the key up. The key events go to the canvas, so one
    // has to exist and be shown.
    QTest::keyPress(&canvas, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_FALSE(imageModul::devplacementmodevalid()) << "while Command (Ctrl) is held";
    // Besides testing the way back, the release keeps the key from counting as held afterwards.
    QTest::keyRelease(&canvas, Qt::Key_Control);
    EXPECT_TRUE(imageModul::devplacementmodevalid());
    // The flag is global, so it is switched off again for the tests that follow.
    imageModul::devPlacementMode = false;
}
