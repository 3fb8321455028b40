// The picture window reached the user's way in the started program: a
// picture file of the library prelistened (with "file video file viewing"
// on) shows in the picture window's single-picture view, and a click on
// "Fulls" makes the window cover the screen, a second one brings back its
// place. Grabs to build/screens/ui-picturewindow/.
#include "tests/ui/mainroad/road/picturepreviewroad.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "ui/dialogs/picwin.h"
#include "ui/dialogs/picwin/picwinparts.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/pictures/picaltcont.h"
#include "ui/pictures/picaltsc.h"

#include <QImage>
#include <QTemporaryDir>

using platform::Ref;

namespace {

class PictureWindowRoad : public roadtest::PicturePreviewRoad {};

TEST_F(PictureWindowRoad, APreviewedPictureShowsInThePictureWindowWhichFullsMakesCoverTheScreen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Top half green, bottom half magenta.
    QImage made(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1200; ++x)
            made.setPixel(x, y, y < 400 ? qRgb(0, 210, 0) : qRgb(210, 0, 210));
    const QString path = dir.filePath(QStringLiteral("halves.png"));
    ASSERT_TRUE(made.save(path, "PNG"));
    Globals::Prefs->SetInt(QStringLiteral("web fullscreen"), 0);
    ASSERT_TRUE(previewPicture(path, QStringLiteral("Halves"))) << "the prelisten strip shows";
    ASSERT_TRUE(guitest::waitUntil([] { return picwin::window && picwin::window->isVisible(); }, 3000))
        << "the picture window opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    EXPECT_TRUE(picmod::picwinopen);
    EXPECT_EQ(picwin::viewModev, 4) << "the single picture";
    EXPECT_EQ(picwin::window->size(), QSize(900, 640));

    const auto shown = [] {
        QTest::qWait(60);
        return picwin::canvas->dbpv->pv->image();
    };
    const QImage picture = shown();
    guitest::saveScreen(QStringLiteral("ui-picturewindow"), QStringLiteral("window"), picwin::window->grab().toImage());
    // The picture fitted under the button band and the slider strip: its
    // upper half green, its lower half magenta, centred across.
    const Ref<picaltsc> pane = picwin::view;
    const int top = int(picwin::viewer->topp + pane->topp);
    const int middleX = int(pane->wid / 2);
    EXPECT_GT(qGreen(picture.pixel(middleX, top + int(pane->hei) / 4)), 170);
    EXPECT_LT(qRed(picture.pixel(middleX, top + int(pane->hei) / 4)), 50);
    EXPECT_GT(qRed(picture.pixel(middleX, top + int(pane->hei) * 3 / 4)), 170);
    EXPECT_GT(qBlue(picture.pixel(middleX, top + int(pane->hei) * 3 / 4)), 170);

    // "Fulls" with the mouse.
    const auto clickFulls = [] {
        const Ref<picwinbtn> fulls = picwin::btn(10);
        ASSERT_TRUE(fulls && fulls->parentp() && fulls->s_Visibleget());
        EXPECT_EQ(fulls->Labeli, QStringLiteral("Fulls"));
        const QPoint at(int(fulls->lef + fulls->wid / 2), int(fulls->topp + fulls->hei / 2));
        QTest::qWait(700);
        QTest::mousePress(picwin::canvas->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(80);
        QTest::mouseRelease(picwin::canvas->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(20);
    };
    const QRect normal = picwin::window->geometry();
    clickFulls();
    EXPECT_EQ(picwin::window->geometry(), QRect(0, 0, 1920, 1080)) << "the window covers the screen";
    EXPECT_EQ(picwin::canvas->canvas()->geometry(), QRect(0, 0, 1920, 1080));
    const QImage full = shown();
    guitest::saveScreen(QStringLiteral("ui-picturewindow"), QStringLiteral("window-fullscreen"),
                        picwin::window->grab().toImage());
    EXPECT_EQ(pane->wid, 1920);
    EXPECT_GT(qGreen(full.pixel(960, int(picwin::viewer->topp + pane->topp + pane->hei / 4))), 170)
        << "the picture is fitted anew";
    clickFulls();
    EXPECT_EQ(picwin::window->geometry(), normal);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web fullscreen"), 1), 0);

    picwin::Closer();
    QApplication::processEvents();
    EXPECT_FALSE(picmod::picwinopen);
    endPreview();
}

} // namespace
