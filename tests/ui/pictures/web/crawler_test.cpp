// The web image crawler against a server inside the test ("localhost" on the
// same port stands for another host): the large and the small pictures in
// the host folder and its "sma", the record files, the page copy pointing at
// the saved pictures, the links followed to the set depth, "done!", and the
// names made of addresses that stay inside the host folder; links to local
// files are never read.
#include "tests/ui/pictures/localwebserver.h"
#include "tests/ui/pictures/picturetoolstest.h"

#include "ui/pictures/web/httpdownmod.h"
#include "ui/pictures/web/httpdownsock.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using platform::New;
using platform::Ref;

namespace {

// Each test sets its routes on the server, makes a crawler with crawler(), starts it on the top
// page and drives it through crawlToDone(), which calls timer() by hand. The outcome is then read
// from three places: the files under the download folder, the request counts of the server and the
// messages collected in windows. The list of crawled addresses and the download folder outlive a
// test, so SetUp() and TearDown() both clear them. A new test must do its checks before it
// returns, as nothing saved survives it.
class Crawler : public picturetoolstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        httpdownmod::urldone.clear();
        httpdownmod::alr.clear();
        // The file counts below are exact, so files left by an earlier run would make them fail.
        QDir(downloads()).removeRecursively();
        // A fixed value makes whatever the crawler draws from this hook the same on each run. The
        // hook is static, so TearDown() has to empty it again or it would reach into later tests.
        httpdownsock::random = [] { return 0.5; };
    }
    void TearDown() override
    {
        httpdownsock::random = {};
        httpdownmod::urldone.clear();
        QDir(downloads()).removeRecursively();
        Fixture::TearDown();
    }
    static QString downloads()
    {
        // The whole folder is removed before and after each test, so nothing worth keeping may lie
        // in it.
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/img download");
    }
    QString hostFolder() const
    {
        // The port follows the host without a colon: port 8080 gives "127.0.0.18080" below the
        // folder of the day, such as "2024-05-01".
        return downloads() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral("/127.0.0.1") + QString::number(server.serverPort());
    }
    QString other(const QString& path) const
    {
        return QStringLiteral("http://localhost:") + QString::number(server.serverPort()) + path;
    }
    // The top page: a 400 x 400 and a 100 x 100 picture, links to two pages
    // of its host and one of the other host.
    void topPage()
    {
        // crawler() sets both minimum sizes to 300, so 400 x 400 counts as large and goes into the
        // host folder, while 100 x 100 falls below and goes into "sma".
        server.png(QStringLiteral("/big.jpg"), 400, 400);
        server.png(QStringLiteral("/small.jpg"), 100, 100, qRgb(0, 80, 200));
        server.page(QStringLiteral("/top.html"),
                    "<html><body><img src=\"" + server.address(QStringLiteral("/big.jpg")).toUtf8() +
                        "\"><img src=\"" + server.address(QStringLiteral("/small.jpg")).toUtf8() + "\">" +
                        "<a href=\"" + server.address(QStringLiteral("/a.html")).toUtf8() + "\">a</a>" +
                        "<a href=\"" + server.address(QStringLiteral("/b.html")).toUtf8() + "\">b</a>" +
                        "<a href=\"" + other(QStringLiteral("/c.html")).toUtf8() + "\">c</a></body></html>");
        // These pages hold no pictures and no links, so they add no files and the crawl ends one
        // level below the top page.
        for (const char* path : {"/a.html", "/b.html", "/c.html"})
            server.page(QString::fromLatin1(path), "<html><body>no pictures</body></html>");
    }
    Ref<httpdownsock> crawler(std::int64_t maxlay, std::int64_t depthext)
    {
        auto made = New<httpdownsock>();
        // maxlay limits the links followed on the same host and depthext those to another host.
        // With maxlay 0 no child starts at all, whatever depthext says, as the test of the limits
        // shows.
        made->maxlay = maxlay;
        made->depthext = depthext;
        made->minw = 300;
        made->minh = 300;
        return made;
    }
    // Steps the crawl as the downloader window does until "done!" or 10 s.
    bool crawlToDone(const Ref<httpdownsock>& top)
    {
        QElapsedTimer waited;
        waited.start();
        // qWait() runs the event loop, which lets the answers of the server arrive between two
        // steps; a loop of bare timer() calls would starve the network. On a timeout the loop just
        // ends, and the caller learns of it from the returned doned.
        while (!top->doned && waited.elapsed() < 10000) {
            top->timer();
            QTest::qWait(20);
        }
        // A few steps more for the children's own pictures.
        for (int i = 0; i < 5; ++i) {
            top->timer();
            QTest::qWait(20);
        }
        return top->doned;
    }
    static QString read(const QString& path)
    {
        QFile file(path);
        // A missing file reads as an empty text, so a comparison fails with a readable difference.
        // It also means that a check for text that must be absent passes when the file can't be
        // opened.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Every file under the folder, relative to it.
    static QStringList filesUnder(const QString& folder)
    {
        QStringList found;
        // Hidden files are listed too, so a stray one can't escape the counts. The iterator
        // promises no order, hence the sort before the list is returned.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(folder).relativeFilePath(it.next()));
        found.sort();
        return found;
    }

    LocalWebServer server;
};

TEST_F(Crawler, SavesLargeAndSmallPicturesWithRecordsAndPageCopyAndFollowsTheLinks)
{
    topPage();
    const Ref<httpdownsock> top = crawler(1, 1);
    ASSERT_TRUE(top->Start(server.address(QStringLiteral("/top.html")), 0));
    ASSERT_TRUE(crawlToDone(top));

    // Exactly one message for the whole crawl: the three children finish as well but must not
    // report on their own.
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("done!"));
    EXPECT_LE(windows.messages[0]->autohidesecs, 0) << "stays until closed";

    const QString host = hostFolder();
    QImage big(host + QStringLiteral("/big.jpg"));
    QImage small(host + QStringLiteral("/sma/small.jpg"));
    EXPECT_EQ(big.size(), QSize(400, 400));
    EXPECT_EQ(small.size(), QSize(100, 100));
    // A record is two lines, the file name and then the address it came from. The whole text is
    // compared, so a picture recorded twice or in the wrong folder's file fails here.
    EXPECT_EQ(read(host + QStringLiteral("/name_url.txt")),
              QStringLiteral("big.jpg\n") + server.address(QStringLiteral("/big.jpg")) + QLatin1Char('\n'));
    EXPECT_EQ(read(host + QStringLiteral("/sma/name_url.txt")),
              QStringLiteral("small.jpg\n") + server.address(QStringLiteral("/small.jpg")) + QLatin1Char('\n'));

    const QString copy = read(host + QStringLiteral("/top.html"));
    // The copy begins with an HTML comment holding the address of the page, on a line of its own
    // ahead of the markup.
    EXPECT_TRUE(copy.startsWith(QStringLiteral("<!--") + server.address(QStringLiteral("/top.html")) +
                                QStringLiteral("-->\n")));
    // The sources are relative to the copy itself, which lies in the host folder, so the small
    // picture needs the "sma/" in front.
    EXPECT_TRUE(copy.contains(QStringLiteral("src=\"big.jpg\""))) << copy.toStdString();
    EXPECT_TRUE(copy.contains(QStringLiteral("src=\"sma/small.jpg\""))) << copy.toStdString();

    // One request each means that the link was followed and that no page was fetched twice.
    for (const char* path : {"/a.html", "/b.html", "/c.html"})
        EXPECT_EQ(server.requests.value(QString::fromLatin1(path)), 1) << path;
    EXPECT_EQ(top->linkh.size(), 3);
    // The five are big.jpg, sma/small.jpg, a name_url.txt in each of the two folders and top.html.
    // The child pages without pictures leave no copy.
    EXPECT_EQ(filesUnder(downloads()).size(), 5) << filesUnder(downloads()).join(QLatin1Char(' ')).toStdString();
}

TEST_F(Crawler, TheLinkLimitsHoldBackChildren)
{
    topPage();
    // The first row follows the link on the same host and holds back the other host. The second
    // shows that depthext 1 opens nothing while maxlay is 0.
    const struct {
        std::int64_t maxlay;
        std::int64_t depthext;
        int sameHost;
        int otherHost;
    } limits[] = {{1, 0, 1, 0}, {0, 1, 0, 0}};
    for (const auto& limit : limits) {
        // Both rounds crawl the same addresses, and urldone remembers them across crawlers, so it
        // has to be emptied between the rounds. The request counts would otherwise add up as well.
        httpdownmod::urldone.clear();
        server.requests.clear();
        windows.messages.clear();
        QDir(downloads()).removeRecursively();
        const Ref<httpdownsock> top = crawler(limit.maxlay, limit.depthext);
        ASSERT_TRUE(top->Start(server.address(QStringLiteral("/top.html")), 0));
        EXPECT_TRUE(crawlToDone(top)) << limit.maxlay << " " << limit.depthext;
        EXPECT_EQ(server.requests.value(QStringLiteral("/a.html")), limit.sameHost);
        EXPECT_EQ(server.requests.value(QStringLiteral("/c.html")), limit.otherHost);
        // The children may exist in linkh even when they are held back; a null palt tells that no
        // page was fetched for them.
        for (const Ref<httpdownsock>& child : top->linkh)
            if (limit.maxlay == 0)
                EXPECT_FALSE(child->palt) << "no child starts";
    }
}

TEST_F(Crawler, ARedirectLoopEnds)
{
    // Each address sends the client to the other, so following redirects without a limit would
    // never end.
    server.redirect(QStringLiteral("/loop1"), 302, server.address(QStringLiteral("/loop2")).toUtf8());
    server.redirect(QStringLiteral("/loop2"), 302, server.address(QStringLiteral("/loop1")).toUtf8());
    server.page(QStringLiteral("/top.html"), "<html><a href=\"" + server.address(QStringLiteral("/loop1")).toUtf8() +
                                                 "\">loop</a><a href=\"" +
                                                 server.address(QStringLiteral("/loop2")).toUtf8() + "\">x</a></html>");
    // With limits of 3 both links on the top page may be followed, so it is not the depth that
    // keeps the children from the loop.
    const Ref<httpdownsock> top = crawler(3, 3);
    ASSERT_TRUE(top->Start(server.address(QStringLiteral("/top.html")), 0));
    EXPECT_TRUE(crawlToDone(top));
    // Each child follows one redirect and takes the second answer as its
    // (empty) page.
    EXPECT_LE(server.requests.value(QStringLiteral("/loop1")) + server.requests.value(QStringLiteral("/loop2")), 4);
}

TEST_F(Crawler, NamesMadeOfAddressesStayInsideTheHostFolderAndLocalFilesAreNeverRead)
{
    // "%2F" stands for a slash and "%2E" for a dot, so both last segments decode to a name
    // starting with "../". Used as a file name in the host folder, "../x.jpg" would land one level
    // up, beside that folder.
    server.png(QStringLiteral("/pics/..%2Fx.jpg"), 400, 400);
    server.png(QStringLiteral("/pics/%2E%2E%2Fy.jpg"), 400, 400);
    server.redirect(QStringLiteral("/tofile"), 302, "file:///etc/hostname");
    const QByteArray dotPage = "<html><body><img src=\"" + server.address(QStringLiteral("/pics/..%2Fx.jpg")).toUtf8() +
                               "\"></body></html>";
    // A client may ask for "/sub/.." as written or resolve the dots and ask for "/", so both paths
    // give the same page.
    server.page(QStringLiteral("/sub/.."), dotPage);
    server.page(QStringLiteral("/"), dotPage);
    server.page(QStringLiteral("/top.html"),
                "<html><body><img src=\"" + server.address(QStringLiteral("/pics/%2E%2E%2Fy.jpg")).toUtf8() + "\">" +
                    "<a href=\"file:///etc/hostname\">local</a>" + "<a href=\"" +
                    server.address(QStringLiteral("/tofile")).toUtf8() + "\">redirected</a>" + "<a href=\"" +
                    server.address(QStringLiteral("/sub/..")).toUtf8() + "\">dots</a></body></html>");
    const Ref<httpdownsock> top = crawler(1, 1);
    ASSERT_TRUE(top->Start(server.address(QStringLiteral("/top.html")), 0));
    ASSERT_TRUE(crawlToDone(top));

    const QString date = downloads() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString hostName = QStringLiteral("127.0.0.1") + QString::number(server.serverPort());
    // One entry at each of the two levels proves that no name climbed out: one step up from the
    // host folder would show beside it, two steps up beside the date folder.
    EXPECT_EQ(QDir(downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
    EXPECT_EQ(QDir(date).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{hostName})
        << "nothing beside the host folder";
    const QStringList saved = filesUnder(hostFolder());
    EXPECT_GE(saved.count(QStringLiteral("name_url.txt")), 1);
    for (const QString& file : saved)
        EXPECT_TRUE(QFileInfo(hostFolder() + QLatin1Char('/') + file).canonicalFilePath().startsWith(hostFolder() + QLatin1Char('/')))
            << file.toStdString();
    EXPECT_GE(saved.size(), 3) << saved.join(QLatin1Char(' ')).toStdString() << ": the pictures and the page copy";

    QFile local(QStringLiteral("/etc/hostname"));
    // Stays empty where the file is missing or unreadable. The search below is then skipped, since
    // an empty text is contained in every file and would fail the test.
    const QByteArray hostname = local.open(QIODevice::ReadOnly) ? local.readAll().trimmed() : QByteArray();
    for (const Ref<httpdownsock>& child : top->linkh) {
        // Covers the direct link to the local file and the one reached through a redirect, whether
        // that child keeps its first address or takes over the new one.
        if (child->url.startsWith(QLatin1String("file:")) || child->url.endsWith(QLatin1String("/tofile"))) {
            EXPECT_FALSE(child->palt) << child->url.toStdString();
            EXPECT_TRUE(child->sour.isEmpty());
        }
    }
    if (!hostname.isEmpty())
        for (const QString& file : saved)
            EXPECT_FALSE(read(hostFolder() + QLatin1Char('/') + file).toUtf8().contains(hostname)) << file.toStdString();
}

} // namespace
