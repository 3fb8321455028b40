// The web image downloader window: its controls at their places with their
// first texts, the fields read as the numbers they begin with, "stop" and
// "resume" before and during a crawl, "----" forgetting the crawled
// addresses, and a grab to build/screens/ui-webtools/downloader.png.
#include "tests/support/guiapp.h"
#include "tests/ui/pictures/localwebserver.h"
#include "tests/ui/pictures/picturetoolstest.h"

#include "ui/pictures/web/httpdown.h"
#include "ui/pictures/web/httpdownmod.h"
#include "ui/pictures/web/httpdownsock.h"
#include "ui/pictures/webpicsocket.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using platform::Ref;

namespace {

// The tests work on the real window: they find its controls by object name through control(),
// click them with click() and read the crawler the window holds in ht. Pages and pictures come
// from the server in the fixture, and the results are checked in the messages, the request counts
// and the saved files. The window is held in a QPointer, which turns null once the widget is
// deleted, so TearDown() can tell whether there is still something to close. The crawled addresses
// are static and are cleared around each test.
class Downloader : public picturetoolstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        httpdownmod::urldone.clear();
        window = httpdown::Show();
        // A failed assertion here skips the test body, but TearDown() still runs and closes the
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override
    {
        if (window)
            window->close();
        // Handles the events that closing left in the queue before the crawled addresses and the
        // saved files are cleared.
        QApplication::processEvents();
        httpdownmod::urldone.clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/img download"))
            .removeRecursively();
        Fixture::TearDown();
    }
    template <class Control>
    Control* control(const char* name)
    {
        // Gives null when no child has both this name and this type, so a control renamed or
        // changed in class shows up as a null pointer.
        return window->findChild<Control*>(QString::fromLatin1(name));
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    LocalWebServer server;
    QPointer<httpdown> window;
};

TEST_F(Downloader, HoldsItsControlsAtTheirPlacesWithTheirFirstTexts)
{
    EXPECT_EQ(window->size(), QSize(739, 502));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    // Each row gives the object name, the place as x, y, width and height, and the first text. A
    // wrong name stops at the ASSERT before the pointer is used.
    const struct {
        const char* name;
        QRect place;
        const char* text;
    } fields[] = {{"urlField", {14, 14, 705, 22}, ""},       {"minwfield", {565, 399, 67, 22}, "300"},
                  {"minhfield", {644, 399, 67, 22}, "300"},  {"depthfield", {480, 399, 73, 22}, "3"},
                  {"delayfield", {321, 400, 67, 22}, "0"},   {"depthfieldext", {480, 441, 73, 22}, "1"},
                  {"delayfieldfreq", {323, 441, 67, 22}, "0"}, {"linkskipfie", {321, 360, 67, 22}, "0"}};
    for (const auto& field : fields) {
        auto* edit = control<QLineEdit>(field.name);
        ASSERT_TRUE(edit) << field.name;
        EXPECT_EQ(edit->geometry(), field.place) << field.name;
        EXPECT_EQ(edit->text(), QString::fromLatin1(field.text)) << field.name;
    }
    const struct {
        const char* name;
        QRect place;
        const char* caption;
    } buttons[] = {{"PushButton1", {6, 401, 102, 20}, "..."},   {"PushButton2", {130, 401, 102, 20}, "paste"},
                   {"PushButton3", {579, 441, 102, 20}, "----"}, {"PushButton4", {130, 441, 102, 20}, "stop"},
                   {"PushButton5", {6, 441, 102, 20}, "resume"}};
    for (const auto& button : buttons) {
        auto* push = control<QPushButton>(button.name);
        ASSERT_TRUE(push) << button.name;
        EXPECT_EQ(push->geometry(), button.place) << button.name;
        EXPECT_EQ(push->text(), QString::fromLatin1(button.caption));
        // In a dialog, Enter presses the default button, so none of the five may be one.
        EXPECT_FALSE(push->isDefault());
    }
    EXPECT_EQ(control<QTextEdit>("lines")->geometry(), QRect(14, 48, 705, 288));
    EXPECT_FALSE(control<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(control<QLabel>("Label4")->text(), QStringLiteral("1=no links"));
    // The interval is the pace of the crawl: one step each 400 ms. The stop and resume test
    // restarts the timer with the same value.
    EXPECT_EQ(window->Timer1->interval(), 400);
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(httpdown::Show(), window.data()) << "one window at a time";

    // Gives the window time to paint before it is grabbed.
    QTest::qWait(50);
    const QImage grab = window->grab().toImage();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-webtools"), QStringLiteral("downloader"), grab));
    // The field rows stand out from the window's background.
    EXPECT_NE(grab.pixel(300, 25), grab.pixel(300, 8)) << "the address field is drawn";
}

TEST_F(Downloader, StopAndResumeDoNothingBeforeAStartAndPasteTakesTheClipboard)
{
    // No crawler exists until the start button is clicked, so both handlers must cope with an
    // empty ht, and "stopped" must not be shown for nothing.
    click(control<QPushButton>("PushButton4"));
    click(control<QPushButton>("PushButton5"));
    EXPECT_TRUE(windows.messages.isEmpty());
    EXPECT_FALSE(window->ht);
    QApplication::clipboard()->setText(QStringLiteral("http://127.0.0.1/pasted"));
    click(control<QPushButton>("PushButton2"));
    EXPECT_EQ(window->urlField->text(), QStringLiteral("http://127.0.0.1/pasted"));
}

TEST_F(Downloader, StartsFromTheFieldsStopMarksEveryCrawlerCompleteAndResumeCarriesOn)
{
    for (int i = 0; i < 3; ++i)
        server.png(QStringLiteral("/p%1.jpg").arg(i), 320, 320);
    server.page(QStringLiteral("/start.html"),
                "<html><img src=\"" + server.address(QStringLiteral("/p0.jpg")).toUtf8() + "\"><img src=\"" +
                    server.address(QStringLiteral("/p1.jpg")).toUtf8() + "\"><img src=\"" +
                    server.address(QStringLiteral("/p2.jpg")).toUtf8() + "\"><a href=\"" +
                    server.address(QStringLiteral("/next.html")).toUtf8() + "\">next</a></html>");
    server.page(QStringLiteral("/next.html"), "<html>next</html>");
    window->urlField->setText(server.address(QStringLiteral("/start.html")));
    // The texts check how the fields are read: "2.9" is cut to 2 and not rounded, "abc" begins
    // with no number and gives 0, "0.5" keeps its fraction and "-1" its sign.
    window->depthfield->setText(QStringLiteral("2.9"));
    window->minwfield->setText(QStringLiteral("abc"));
    window->delayfieldfreq->setText(QStringLiteral("0.5"));
    window->linkskipfie->setText(QStringLiteral("-1"));
    // With the window's own timer stopped, the crawl moves only by the calls made here, so no step
    // can slip in between stop and resume and change the counts.
    window->Timer1->stop();
    click(control<QPushButton>("PushButton1"));
    const Ref<httpdownsock> top = window->ht;
    ASSERT_TRUE(top);
    EXPECT_EQ(top->maxlay, 2);
    EXPECT_EQ(top->minw, 0);
    EXPECT_EQ(top->linkskip, -1);
    EXPECT_DOUBLE_EQ(top->delaysecfreq, 0.5);
    // palt is already set when the click returns, so the start page is fetched within the click
    // itself.
    ASSERT_TRUE(top->palt) << "the start page was fetched";

    // One step gets the first picture under way, so that the stop has a running download to cut
    // off.
    top->timer();
    click(control<QPushButton>("PushButton4"));
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("stopped"));
    EXPECT_EQ(top->comp1, 1);
    EXPECT_EQ(top->compl1, 1);
    // The stop must reach the children as well as the top crawler, or they would go on loading.
    for (const Ref<httpdownsock>& child : top->linkh) {
        EXPECT_EQ(child->comp1, 1);
        EXPECT_EQ(child->compl1, 1);
    }
    // With the pause between pictures the rest waits in the queue; resume
    // starts the next one at once.
    const auto pending = [&] {
        // Counts the sockets that still have an address waiting in getw_url. Null entries are
        // skipped, and each true adds 1.
        int n = 0;
        for (const Ref<webpicsocket>& socket : top->palt->h)
            n += socket && !socket->getw_url.isEmpty();
        return n;
    };
    const int before = pending();
    click(control<QPushButton>("PushButton5"));
    // Resume takes exactly one picture from the queue: with two waiting, one is left. The max()
    // covers an empty queue, which must stay at 0.
    EXPECT_EQ(pending(), std::max(before - 1, 0));
    // The picture whose download the stop cut off stops counting as pending
    // once its time is up; the page then completes and its link is started.
    // (After a stop the top page's run through the list no longer shows
    // "done!".)
    ticks(15000);
    // From here on the window drives the crawl by itself, and waitUntil() only watches.
    window->Timer1->start(400);
    const QString host = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) +
                         QStringLiteral("/img download/") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral("/127.0.0.1") + QString::number(server.serverPort());
    EXPECT_TRUE(guitest::waitUntil(
        [&] {
            return QFile::exists(host + QStringLiteral("/p1.jpg")) && QFile::exists(host + QStringLiteral("/p2.jpg")) &&
                   server.requests.value(QStringLiteral("/next.html")) == 1;
        },
        10000))
        << "the resumed pictures are saved and the link is followed";
    // Checked after the wait, when the later pictures are already on disk, so the missing file
    // isn't merely late.
    EXPECT_FALSE(QFile::exists(host + QStringLiteral("/p0.jpg"))) << "the download the stop cut off";

    click(control<QPushButton>("PushButton3"));
    // With the list emptied, addresses crawled before can be crawled again.
    EXPECT_TRUE(httpdownmod::urldone.isEmpty());
}

} // namespace
