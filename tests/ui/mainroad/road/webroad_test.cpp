// The web part reached the user's way in the started program, with a switch
// file of the second marker in an injected folder: the picture window opened
// through the library's preview, a page address typed into its address field
// and Return pressed (the page shows and enters the history), then "HtImg"
// with Shift opens the downloader window with that address and "..." crawls
// it to "done!", its pictures on the test's desktop. Grab to
// build/screens/ui-webtools/web.png.
#include "tests/ui/mainroad/road/picturepreviewroad.h"
#include "tests/ui/pictures/localwebserver.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/dialogs/picwin.h"
#include "ui/dialogs/picwin/picwinparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/pictures/web/htmlviewera.h"
#include "ui/pictures/web/httpdown.h"
#include "ui/pictures/web/httpdownsock.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using platform::Ref;

namespace {

class WebRoad : public roadtest::PicturePreviewRoad {};

// Clicks the middle of the picture window's button of that index.
void pressButton(std::int64_t index, Qt::KeyboardModifiers modifiers = {})
{
    const Ref<picwinbtn> button = picwin::btn(index);
    ASSERT_TRUE(button && button->parentp() && button->s_Visibleget());
    const QPoint at(int(button->lef + button->wid / 2), int(button->topp + button->hei / 2));
    QTest::qWait(700);
    QTest::mousePress(picwin::canvas->canvas(), Qt::LeftButton, modifiers, at);
    QTest::qWait(80);
    QTest::mouseRelease(picwin::canvas->canvas(), Qt::LeftButton, modifiers, at);
    QTest::qWait(20);
}

TEST_F(WebRoad, APageTypedIntoThePictureWindowIsShownRecordedAndCrawled)
{
    LocalWebServer server;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile marker(dir.filePath(QStringLiteral("http1.txt")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write(picwin::webDownloadMarker.toLatin1());
    marker.close();
    picwin::switchFolder = platform::New<platform::FolderItem>(dir.path());

    QImage made(400, 300, QImage::Format_RGB32);
    made.fill(qRgb(0, 180, 0));
    const QString path = dir.filePath(QStringLiteral("green.png"));
    ASSERT_TRUE(made.save(path, "PNG"));
    Globals::Prefs->SetInt(QStringLiteral("web fullscreen"), 0);
    ASSERT_TRUE(previewPicture(path, QStringLiteral("Green")));
    ASSERT_TRUE(guitest::waitUntil([] { return picwin::window && picwin::window->isVisible(); }, 3000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    ASSERT_TRUE(picwin::kpic2);
    ASSERT_EQ(picwin::kww, 1);
    ASSERT_TRUE(picwin::web);

    // A blue page of more than 700 characters with a large picture.
    server.png(QStringLiteral("/large.jpg"), 420, 360);
    QByteArray page = "<html><head><title>Blue page</title></head><body style=\"background:#0000ff\">"
                      "<img src=\"" + server.address(QStringLiteral("/large.jpg")).toUtf8() + "\"><p>";
    page += QByteArray(800, 'b') + "</p></body></html>";
    server.page(QStringLiteral("/blue.html"), page);
    const QString address = server.address(QStringLiteral("/blue.html"));

    // Into the address field with the mouse and the keys.
    const Ref<editfieldsc> field = picwin::urlfield;
    ASSERT_TRUE(field && field->parentp() && field->s_Visibleget());
    picwin::window->activateWindow();
    QTest::qWait(700);
    const QPoint inField(int(field->lef + 20), int(field->topp + field->hei / 2));
    QTest::mouseClick(picwin::canvas->canvas(), Qt::LeftButton, {}, inField);
    QTest::qWait(50);
    QTest::keyClicks(picwin::canvas->canvas(), address);
    EXPECT_EQ(field->Text(), address);
    QTest::keyClick(picwin::canvas->canvas(), Qt::Key_Return);
    EXPECT_EQ(picwin::viewModev, 0) << "the web page";
    ASSERT_TRUE(guitest::waitUntil([&] { return picwin::web->curURLComp == address; }, 10000));
    ASSERT_TRUE(guitest::waitUntil([&] { return picwin::web->curTitle == QLatin1String("Blue page"); }, 4000));
    const Ref<plitli> history = picmod::history[0];
    ASSERT_TRUE(history && !history->itemvalue.isEmpty());
    EXPECT_EQ(history->itemvalue[0]->Song()->path1, address);

    // The page drawn in the web view: poll for its blue.
    QImage grab;
    const bool blue = guitest::waitUntil(
        [&] {
            grab = picwin::window->grab().toImage();
            const QRgb at = grab.pixel(grab.width() - 40, grab.height() - 40);
            // The page's picture, red, inside the body's margin.
            const QPoint inPicture = picwin::web->widget()->geometry().topLeft() + QPoint(60, 60);
            const QRgb picture = grab.pixel(inPicture);
            return qBlue(at) > 200 && qRed(at) < 60 && qRed(picture) > 150 && qBlue(picture) < 100;
        },
        8000);
    guitest::saveScreen(QStringLiteral("ui-webtools"), QStringLiteral("web"), grab);
    EXPECT_TRUE(blue) << "the page and its picture show below the button row";

    // "HtImg" with Shift: the downloader window with the address.
    Keyboard::Modifiers shift;
    shift.shift = true;
    Keyboard::SetInjectedModifiers(&shift);
    pressButton(4, Qt::ShiftModifier);
    Keyboard::SetInjectedModifiers(nullptr);
    httpdown* downloader = httpdown::Current();
    ASSERT_TRUE(downloader);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(downloader));
    EXPECT_EQ(downloader->urlField->text(), address);
    QTest::mouseClick(downloader->PushButton1, Qt::LeftButton);
    ASSERT_TRUE(downloader->ht);
    EXPECT_TRUE(guitest::waitUntil([&] { return downloader->ht->doned; }, 15000)) << "done!";
    const QString saved = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) +
                          QStringLiteral("/img download/") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral("/127.0.0.1") + QString::number(server.serverPort());
    EXPECT_TRUE(guitest::waitUntil([&] { return QFile::exists(saved + QStringLiteral("/large.jpg")); }, 4000));
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral("/blue.html")));

    downloader->close();
    picwin::Closer();
    QApplication::processEvents();
    picwin::switchFolder = nullptr;
    endPreview();
}

} // namespace
