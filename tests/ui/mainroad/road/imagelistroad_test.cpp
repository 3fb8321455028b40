// The picture window's image library in the started program: a picture
// previewed from the library opens the window on the single picture;
// "X" returns to the image library the window opened on, whose "Start"
// button starts and stops the slideshow, whose "Options" button opens
// the slideshow options menu and whose "Add" button opens the file browser
// for it. Grab to build/screens/ui-picturewindow/.
#include "tests/ui/mainroad/road/picturepreviewroad.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/dialogs/picwin.h"
#include "ui/dialogs/picwin/picwinparts.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowserwin.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltcont.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/slideshow/slideshowwin.h"

#include <QImage>
#include <QTemporaryDir>

using platform::Ref;

namespace {

class ImageListInProgram : public roadtest::PicturePreviewRoad {};

QPoint middleOf(const Ref<sc>& control)
{
    return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
}

TEST_F(ImageListInProgram, XFromAPreviewedPictureShowsTheImageLibraryWithItsSlideshowButtons)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage made(320, 240, QImage::Format_RGB32);
    made.fill(qRgb(200, 40, 40));
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(made.save(path, "PNG"));
    ASSERT_TRUE(previewPicture(path, QStringLiteral("Photo")));
    ASSERT_TRUE(guitest::waitUntil([] { return picwin::window && picwin::window->isVisible(); }, 3000))
        << "the picture window opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    EXPECT_EQ(picwin::viewModev, 4) << "the previewed picture is shown";
    const Ref<piclistsc> library = picwin::imglib;
    ASSERT_TRUE(library);
    EXPECT_FALSE(library->s_Visibleget());
    EXPECT_TRUE(picwin::history && picwin::bookmarks) << "the window made its three panels";
    EXPECT_EQ(picwin::history->tmode, 0);
    EXPECT_EQ(library->tmode, 2);

    // "X" steps back from the single picture to the image library (Escape
    // would also close a window opened for one picture).
    QWidget* canvas = picwin::canvas->canvas();
    const Ref<picwinbtn> back = picwin::btn(0);
    ASSERT_EQ(back->Labeli, QStringLiteral("X"));
    QTest::qWait(600);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, middleOf(back));
    ASSERT_TRUE(guitest::waitUntil([] { return picwin::viewModev == 5; }, 2000)) << "X stepped back";
    EXPECT_EQ(picwin::viewModev, 5);
    EXPECT_TRUE(library->s_Visibleget());
    EXPECT_FALSE(picwin::viewer->s_Visibleget());
    EXPECT_EQ(library->wid, picwin::canvas->width());

    QTest::qWait(60);
    const QImage shown = picwin::canvas->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("ui-picturewindow"), QStringLiteral("imagelist"), shown);
    // The "Start" button is drawn where the panel placed it, not the
    // single picture's red.
    const QPoint start = middleOf(library->runb);
    EXPECT_NE(shown.pixel(start) & 0xFFFFFF, qRgb(200, 40, 40) & 0xFFFFFF);
    EXPECT_NE(shown.pixel(start), shown.pixel(start.x(), int(library->runb->RealTop()) - 3));

    // "Start" starts the slideshow of the image playlist, a second click
    // stops it.
    QTest::qWait(700);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, start);
    EXPECT_EQ(library->running, 1);
    ASSERT_TRUE(library->runWin);
    EXPECT_EQ(library->runWin->weblist.Get(), library);
    QTest::qWait(700);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, start);
    EXPECT_EQ(library->running, 0);

    // "Options" opens the slideshow options on the window's canvas.
    QTest::qWait(700);
    QTest::mousePress(canvas, Qt::LeftButton, {}, middleOf(library->optionsb));
    const Ref<DMenu> menu = picwin::canvas->CurrentMenu;
    ASSERT_TRUE(menu) << "the options menu opens";
    EXPECT_EQ(menu->name, QStringLiteral("run setup"));
    EXPECT_TRUE(menu->ItemTexts().contains(QStringLiteral("Keep Background")));
    picwin::canvas->ShowMenu(nullptr, 0, 0);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, middleOf(library->optionsb));

    // "Add" opens the file browser for the panel; what it hands over joins
    // the library's list and the browser closes.
    QTest::qWait(700);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, middleOf(library->addbtn));
    ASSERT_TRUE(FileBrowserWin::exists()) << "the file browser opened";
    const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
    EXPECT_EQ(browser->weblist.Get(), library);
    const Ref<songListsc> list = library->list.Get();
    const std::int64_t before = list->ListCount();
    browser->AddItemList = {platform::New<platform::FolderItem>(dir.path())};
    browser->Done();
    EXPECT_FALSE(FileBrowserWin::exists());
    ASSERT_EQ(list->ListCount(), before + 1) << "the folder's picture";
    EXPECT_TRUE(list->plit(before)->oso->path().endsWith(QStringLiteral("/photo.png")));

    picwin::window->hide();
    endPreview();
}

} // namespace
