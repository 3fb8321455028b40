// The picture browser pane's pages: the pictures and text links found by
// plain text search, the base address of a page, and the download queue
// against a server inside the test (arrived, failed and slow pictures, the
// progress text and its 240-second limit, large pictures brought to the
// front, a page loaded twice, an error page, redirects and their limit).
#include "tests/ui/pictures/localwebserver.h"
#include "tests/ui/pictures/picturetoolstest.h"

#include "base/files/folders.h"
#include "tests/support/guiapp.h"
#include "ui/pictures/web/httpdownmod.h"
#include "ui/pictures/webpicsocket.h"

#include <QDir>

using platform::Ref;
using namespace picturetoolstest;

namespace {

// Loads pages into a picture pane and checks what it finds, queues and finishes, with a web server
// in the same process giving the answers. Load() takes the page text and its address, and the pane
// then fetches the pictures itself; the tests wait in the event loop, because pane and server
// share it. The lists in httpdownmod and the web folder outlive a pane, so they are emptied around
// each test. Limits counted in ticks are reached by moving the test clock, not by waiting.
class PicturePanePage : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // A page loaded in one test would otherwise count as known in the next, where it would
        // queue nothing.
        httpdownmod::urldone.clear();
        httpdownmod::alr.clear();
        // Several tests expect the folder to be empty at the end, so leftovers have to go first.
        // It comes after the base SetUp, which provides the settings the folder belongs to.
        clearWebFolder();
    }
    void TearDown() override
    {
        httpdownmod::urldone.clear();
        Fixture::TearDown();
    }
    static QDir webFolder() { return QDir(Globals::GetSettingsFolderWeb()->NativePath()); }
    static void clearWebFolder()
    {
        // The name list is a snapshot, so removing files while looping over it is fine. Subfolders
        // stay.
        for (const QString& name : webFolder().entryList(QDir::Files))
            webFolder().remove(name);
    }
    // Waits until no socket of the pane is running any more.
    static bool settled(const Ref<picaltsc>& shown, int milliseconds = 5000)
    {
        // A record is done once it is either complete or failed. A pane with no records counts as
        // settled at once, so tests also check the records they expect.
        return guitest::waitUntil(
            [&] {
                for (qsizetype i = 0; i < shown->picx.size(); ++i) {
                    const Ref<wapic>& record = shown->picx[i];
                    if (record->dlCOmplete == 0 && record->error == 0)
                        return false;
                }
                return true;
            },
            milliseconds);
    }
    // Belongs to one test, so routes and request counts start empty, and it is still alive while
    // TearDown runs.
    LocalWebServer server;
};

struct ParseCase {
    const char* what;
    const char* page;
    // Expected pictures as "address | link", and text links as "link | text".
    QStringList pictures;
    QStringList links;
};

TEST_F(PicturePanePage, PicturesAndTextLinksAreFoundByPlainSearch)
{
    // Without a slash at the end, since the joined addresses bring their own.
    const QString base = QStringLiteral("http://127.0.0.1:8/dir");
    const std::vector<ParseCase> cases = {
        {"a picture inside a link carries the link, which is no text link",
         R"(<p><a href="http://x.org/l.html"><img src="p.png"></a></p>)", {base + "/p.png | http://x.org/l.html"}, {}},
        {"the same picture in two links gives two entries",
         R"(<a href="l1.html"><img src="p.png"></a> <a href="l2.html"><img src="p.png"></a>)",
         {base + "/p.png | " + base + "/l1.html", base + "/p.png | " + base + "/l2.html"},
         {}},
        {"twice outside any link gives one", R"(<img src="p.png"><br><img src="p.png">)", {base + "/p.png | "}, {}},
        {"a root-relative address is joined to the base", R"(<img src="/img/a.png">)", {base + "/img/a.png | "}, {}},
        {"an address beginning with // is skipped", R"(<img src="//x/a.png"><img src="b.png">)", {base + "/b.png | "},
         {}},
        {"capitals are found", R"(<IMG SRC="a.png">)", {base + "/a.png | "}, {}},
        {"an address with a scheme stays", R"(<img src="https://cdn.org/c.jpg">)", {"https://cdn.org/c.jpg | "}, {}},
        {"an apostrophe in link text becomes a double quote", R"(<a href="t.html">Tom's page</a>)", {},
         {base + "/t.html | Tom\"s page"}},
        {"a cgi-bin picture goes to the links", R"(<a href="go.html"><img src="/cgi-bin/p.gif"></a>)", {},
         {base + "/go.html | "}},
    };
    for (const ParseCase& c : cases) {
        // A new pane for each case, because the entries found would add up in one that is reused.
        const Ref<CountingPane> shown = pane(400, 300);
        // parseImages is called directly and not through Load, so the base address has to be set
        // by hand.
        shown->baseurl = base;
        shown->parseImages(QString::fromUtf8(c.page));
        QStringList pictures, links;
        // The member url holds the pictures and the member link the text links. A picture outside
        // any link has an empty second half, so its line ends in "| ".
        for (const Ref<::wurl>& entry : shown->url)
            pictures << entry->url + " | " + entry->link;
        for (const Ref<wapic>& entry : shown->link)
            links << entry->link + " | " + entry->linktext;
        EXPECT_EQ(pictures, c.pictures) << c.what;
        EXPECT_EQ(links, c.links) << c.what;
    }
}

TEST_F(PicturePanePage, TheBaseAddressIsThePageWithoutItsFileName)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"http://127.0.0.1:8/dir/page.html", "http://127.0.0.1:8/dir"},
        {"http://127.0.0.1:8/dir/", "http://127.0.0.1:8/dir"},
        {"http://127.0.0.1:8/dir", "http://127.0.0.1:8/dir"},
        {"http://www.server.org", "http://www.server.org"},
        {"http://server/", "http://server"},
    };
    for (const auto& [address, base] : cases) {
        const Ref<CountingPane> shown = pane(400, 300);
        shown->Load(QStringLiteral("<p>no pictures</p>"), address);
        EXPECT_EQ(shown->baseurl, base) << address.toStdString();
        EXPECT_EQ(shown->CompleteStr(), QString()) << "a page without pictures is complete at once";
        EXPECT_EQ(shown->completed, 1);
    }
}

TEST_F(PicturePanePage, ProgressCountsArrivedAndFailedPicturesUntilThePendingLimit)
{
    // Four arrive (one large enough to move, one just too flat, one the
    // largest), one fails on a closed port, five never answer.
    server.png("/a.png", 401, 301);
    server.png("/b.png", 500, 300);
    server.png("/c.png", 800, 600);
    server.png("/d.png", 20, 20);
    QByteArray html = R"(<img src="a.png"><img src="b.png"><img src="c.png"><img src="d.png">)"
                      R"(<img src="http://127.0.0.1:1/gone.png">)";
    // These five bring the page to ten pictures, which makes the percentage below easy to read.
    for (int k = 0; k < 5; ++k) {
        server.slow(QStringLiteral("/slow%1.png").arg(k));
        html += "<img src=\"slow" + QByteArray::number(k) + ".png\">";
    }
    server.page("/page.html", html);
    const Ref<CountingPane> shown = pane(1000, 3000);
    shown->Load(QString::fromUtf8(html), server.address(QStringLiteral("/page.html")));
    ASSERT_EQ(shown->picx.size(), 10);
    // The first slow picture is the sixth on the page. Once the server has seen its request, the
    // checks below count on the five before it being finished.
    ASSERT_TRUE(guitest::waitUntil([&] { return server.requests.value(QStringLiteral("/slow0.png")) == 1; }, 8000))
        << "the queue reached the slow pictures";
    EXPECT_EQ(shown->picx[4]->error, 1) << "the closed port fails";
    // Four arrived and one failed, so 5 of 10 are done. A failure counts as progress, or a dead
    // link would hold the page back.
    EXPECT_EQ(shown->CompleteStr(), QStringLiteral("50%"));
    EXPECT_EQ(shown->completed, 0);

    // 240 seconds at 60 ticks each are 14400. The clock is moved by hand, so the limit passes
    // without a real wait, and the five unanswered pictures no longer keep the page open.
    ticks(14400);
    EXPECT_EQ(shown->CompleteStr(), QString());
    EXPECT_EQ(shown->completed, 1);
    ASSERT_GE(shown->main.size(), 2);
    // The main list is no longer in page order here: the two large pictures are ahead and the
    // others follow as they stood.
    EXPECT_EQ(shown->main[0]->pn, QStringLiteral("c.png")) << "the largest picture first";
    EXPECT_EQ(shown->main[1]->pn, QStringLiteral("a.png"));
    EXPECT_EQ(shown->main[2]->pn, QStringLiteral("b.png")) << "500 x 300 stays in page order";

    // The same page again queues nothing.
    const Ref<CountingPane> again = pane(1000, 3000);
    // A second pane in the same test, so what the first one loaded is still remembered.
    again->Load(QString::fromUtf8(html), server.address(QStringLiteral("/page.html")));
    EXPECT_TRUE(again->picx.isEmpty());
    EXPECT_TRUE(again->h.isEmpty());
    EXPECT_EQ(again->CompleteStr(), QString());
}

TEST_F(PicturePanePage, AnErrorPageIsNoPictureAndItsFileGoes)
{
    // The download itself succeeds, so the record is complete and without error. Its bytes are no
    // picture, which shows only in the empty p and in the file being removed.
    server.status(QStringLiteral("/missing.png"), 404, "<html><body>not here</body></html>");
    const QString html = QStringLiteral(R"(<img src="missing.png">)");
    const Ref<CountingPane> shown = pane(400, 300);
    shown->Load(html, server.address(QStringLiteral("/p.html")));
    // ASSERT, because the lines below read the first record.
    ASSERT_TRUE(settled(shown));
    EXPECT_EQ(shown->picx[0]->dlCOmplete, 1);
    EXPECT_EQ(shown->picx[0]->error, 0);
    EXPECT_FALSE(shown->picx[0]->p);
    EXPECT_TRUE(webFolder().entryList(QDir::Files).isEmpty()) << webFolder().entryList().join(",").toStdString();
}

TEST_F(PicturePanePage, RedirectsAreFollowedToWebAddressesTenTimesAtMost)
{
    // The target has no scheme or host, so it must be resolved against the address of the server
    // that sent it.
    server.redirect(QStringLiteral("/moved.png"), 302, "/final/shown.png");
    server.png(QStringLiteral("/final/shown.png"), 40, 30);
    server.redirect(QStringLiteral("/loop.png"), 301, "/loop.png");
    server.redirect(QStringLiteral("/away.png"), 302, "file:///etc/hostname");
    // A 303 that names no target, so there is nowhere to go on to.
    server.status(QStringLiteral("/other.png"), 303, "body");
    const QString html =
        QStringLiteral(R"(<img src="moved.png"><img src="loop.png"><img src="away.png"><img src="other.png">)");
    const Ref<CountingPane> shown = pane(400, 300);
    shown->Load(html, server.address(QStringLiteral("/p.html")));
    // Allows more time than usual, since the loop alone takes a whole chain of requests before it
    // gives up.
    ASSERT_TRUE(settled(shown, 8000));
    const Ref<wapic> moved = shown->picx[0];
    EXPECT_EQ(moved->pn, QStringLiteral("shown.png")) << "named after the redirected address";
    ASSERT_TRUE(moved->p);
    EXPECT_EQ(moved->p->width(), 40);
    EXPECT_EQ(server.requests.value(QStringLiteral("/moved.png")), 1);
    EXPECT_EQ(server.requests.value(QStringLiteral("/final/shown.png")), 1);
    EXPECT_EQ(shown->picx[1]->error, 1) << "a redirect loop fails";
    // The first request plus one for each redirect followed, so a limit of ten gives 11 requests.
    EXPECT_EQ(server.requests.value(QStringLiteral("/loop.png")), 1 + webpicsocket::maxRedirects);
    EXPECT_EQ(shown->picx[2]->error, 1) << "a redirect to another scheme fails";
    EXPECT_EQ(shown->picx[3]->dlCOmplete, 1) << "303 is the finished download";
    // The picture that arrived is held in memory by then, so its file is gone as well.
    EXPECT_TRUE(webFolder().entryList(QDir::Files).isEmpty()) << webFolder().entryList().join(",").toStdString();
}

TEST_F(PicturePanePage, PacedDownloadsWaitTheirTurnAndResumeStartsAtOnce)
{
    server.png(QStringLiteral("/one.jpg"), 10, 10);
    server.png(QStringLiteral("/two.jpg"), 10, 10);
    const QString html = QStringLiteral(R"(<a href="one.jpg">one</a> <a href="two.jpg">two</a>)");
    const Ref<CountingPane> crawler = pane(400, 300);
    // Both settings go in before Load, which queues the downloads they apply to.
    crawler->dontOpenDownloadedPics = 1;
    crawler->delaysec = 10;
    crawler->Load(html, server.address(QStringLiteral("/p.html")));
    // The page has no img tags, so the two records can only come from the links.
    ASSERT_EQ(crawler->picx.size(), 2) << "links to jpg files become downloads";
    ASSERT_TRUE(guitest::waitUntil([&] { return crawler->picx[0]->dlCOmplete == 1; }));
    EXPECT_TRUE(crawler->picx[0]->f && crawler->picx[0]->f->Exists()) << "the crawler's pane keeps the file";
    EXPECT_FALSE(crawler->picx[0]->p);
    // Gives the event loop real time in which a download that ignores the pause would start. The
    // test clock does not move meanwhile, so the pause cannot run out.
    QTest::qWait(100);
    EXPECT_EQ(crawler->picx[1]->dlCOmplete, 0) << "the second waits its pause";
    // The pause lies within a range and has no fixed length. At 60 ticks a second it is at least
    // one second and stays below the 10 set in delaysec, as 10 * 60 is 600.
    EXPECT_GE(crawler->delaysec_thisdel, 60);
    EXPECT_LT(crawler->delaysec_thisdel, 600);
    // The clock still stands, so only this call can get the second download going.
    crawler->Resume();
    EXPECT_TRUE(guitest::waitUntil([&] { return crawler->picx[1]->dlCOmplete == 1; }));
}

} // namespace
