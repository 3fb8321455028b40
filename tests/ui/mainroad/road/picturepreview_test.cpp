// A picture file of the library prelistened in the started program (with
// "file video file viewing" on) opens in the pane of the picture window,
// fitted into its single-picture view; a wheel step moves the enlarged picture, and a right
// click beside the picture opens the pane's options menu. Grabs to
// build/screens/ui-picturepane/.
#include "tests/ui/mainroad/road/picturepreviewroad.h"

#include "base/settings/prefs.h"
#include "model/lists/imgdata.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/registry/mawra.h"
#include "ui/pictures/picaltcont.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/wapic.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWheelEvent>

using platform::Ref;

namespace {

class PicturePanePreview : public roadtest::PicturePreviewRoad {};

TEST_F(PicturePanePreview, APreviewedPictureIsFittedInThePictureWindowAndTakesTheWheelAndItsMenu)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Left half red, right half blue; the green channel follows the row.
    QImage made(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x)
            made.setPixel(x, y, qRgb(x < 800 ? 220 : 0, y * 255 / 1199, x < 800 ? 0 : 220));
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(made.save(path, "PNG"));
    ASSERT_TRUE(previewPicture(path, QStringLiteral("Photo"))) << "the prelisten strip shows";
    ASSERT_TRUE(guitest::waitUntil([] { return picwin::window && picwin::view; }, 3000))
        << "the picture window opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    const Ref<picaltsc> pane = picwin::view;
    ASSERT_TRUE(pane->picx[0]->pf);
    EXPECT_EQ(pane->picx[0]->pf->width(), 1600);
    QWidget* canvas = picwin::canvas->canvas();
    const auto shown = [&] {
        QTest::qWait(60);
        return picwin::canvas->dbpv->pv->image();
    };
    QImage fitted = shown();
    guitest::saveScreen(QStringLiteral("ui-picturepane"), QStringLiteral("preview"), fitted);
    // The pane fills the window's single-picture view below the button band
    // and the slider strip.
    ASSERT_EQ(pane->wid, 900);
    ASSERT_EQ(pane->hei, picwin::viewer->hei - 28);
    const int top = int(picwin::viewer->topp + pane->topp);
    const int width = int(pane->picx[0]->thm()->width());
    EXPECT_EQ(pane->picx[0]->thm()->height(), pane->hei) << "the picture fits the height";
    EXPECT_EQ(width, int(1600 * pane->hei / 1200));
    const int left = (900 - width) / 2;
    EXPECT_NEAR(double(pane->picx[0]->l), double(left), 1.0) << "centred across";
    EXPECT_GT(qRed(fitted.pixel(left + 5, top + 10)), 180);
    EXPECT_GT(qBlue(fitted.pixel(left + width - 5, top + int(pane->hei) - 10)), 180)
        << "the bottom edge of the picture reaches the pane's";
    EXPECT_LT(qRed(fitted.pixel(left + width - 5, top + int(pane->hei) - 10)), 40);
    EXPECT_NE(fitted.pixel(left / 2, top + 100), fitted.pixel(left + 20, top + 100)) << "the background beside it";

    // Enlarged to its own size, the wheel moves it by ten pixels a step.
    pane->Scale(1);
    pane->ScaleResetDraw();
    const QImage before = shown();
    const int greenBefore = qGreen(before.pixel(100, 300));
    QWheelEvent step(QPointF(400, 300), QPointF(canvas->mapToGlobal(QPoint(400, 300))), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &step);
    const QImage after = shown();
    EXPECT_NE(pane->pl()->imgDatap->post, 0) << "the wheel moved the picture";
    EXPECT_NE(qGreen(after.pixel(100, 300)), greenBefore);

    // Back to the fit; a right click beside the picture opens "opts".
    pane->pl()->imgDatap->iv[0] = 0;
    pane->DefaultScale(0);
    pane->ScaleResetDraw();
    shown();
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(left / 2, top + 100));
    const Ref<DMenu> menu = picwin::canvas->CurrentMenu;
    ASSERT_TRUE(menu) << "the options menu opens";
    EXPECT_EQ(menu->name, QStringLiteral("opts"));
    EXPECT_TRUE(menu->ItemTexts().contains(QStringLiteral("Blur")));
    guitest::saveScreen(QStringLiteral("ui-picturepane"), QStringLiteral("preview-menu"), shown());
    picwin::canvas->ShowMenu(nullptr, 0, 0);
    picwin::window->hide();
    endPreview();
}

} // namespace
