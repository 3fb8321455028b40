// The picture window's URL loader against a server inside the test: the
// scheme completed, the picture path told by the address's ending, the back
// history and going back, redirects followed ten times and no more, other
// answers returned as they are, and requests that give nothing after the
// wait without progress or after the overall limit.
#include "tests/ui/pictures/localwebserver.h"
#include "tests/ui/pictures/picturetoolstest.h"

#include "ui/dialogs/picwin.h"
#include "ui/pictures/web/urlloader.h"

#include <QElapsedTimer>

using platform::New;
using platform::Ref;

namespace {

// Each test gets a new loader whose picture pane counts what it is given, and a server for the
// pages. LoadURL() and goBack() are judged by their result, by the history in prev and by
// picwin::viewModev, while getSource() is judged by the text it returns and the requests that
// reached the server. The view mode is static and shared with the picture window, so SetUp() saves
// it and starts from 0, and TearDown() puts it back.
class URLLoaderTest : public picturetoolstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        loader = New<URLLoader>();
        pictures = pane(200, 200, true);
        loader->imagviewer = pictures;
        savedMode = picwin::viewModev;
        picwin::viewModev = 0;
    }
    void TearDown() override
    {
        picwin::viewModev = savedMode;
        Fixture::TearDown();
    }
    // The address of a chain of n redirects that ends on the page "/end".
    QString chain(int n)
    {
        // chain(3) makes /r0 to /r1 to /r2 to /end, answered with 301, 302 and 301, so both kinds
        // of redirect are followed in turn. n must be at least 1, because the returned /r0 is only
        // set inside the loop.
        for (int i = 0; i < n; ++i) {
            const QString next = i + 1 == n ? QStringLiteral("/end") : QStringLiteral("/r%1").arg(i + 1);
            server.redirect(QStringLiteral("/r%1").arg(i), i % 2 == 0 ? 301 : 302, server.address(next).toUtf8());
        }
        server.page(QStringLiteral("/end"), "the end page");
        return server.address(QStringLiteral("/r0"));
    }

    LocalWebServer server;
    Ref<URLLoader> loader;
    Ref<picturetoolstest::CountingPane> pictures;
    std::int64_t savedMode = 0;
};

TEST_F(URLLoaderTest, CompletesTheSchemeAndTakesThePicturePathByTheEndingAlone)
{
    const QString host = QStringLiteral("127.0.0.1:") + QString::number(server.serverPort());
    // The rows pin down the rules: the scheme is recognised in any case and kept as typed, the
    // ending is compared without regard to case, and it needs no dot, so "/xjpeg" counts. A query
    // after ".jpg" makes it an ordinary page, and so does ".gif".
    const struct {
        QString given;
        QString loaded;
        std::int64_t result;
    } cases[] = {
        {host + QStringLiteral("/a"), QStringLiteral("http://") + host + QStringLiteral("/a"), 0},
        {QStringLiteral("HTTPS://") + host + QStringLiteral("/b"), QStringLiteral("HTTPS://") + host + QStringLiteral("/b"), 0},
        {host + QStringLiteral("/x.JPG"), QStringLiteral("http://") + host + QStringLiteral("/x.JPG"), 1},
        {host + QStringLiteral("/x.png"), QStringLiteral("http://") + host + QStringLiteral("/x.png"), 1},
        {host + QStringLiteral("/xjpeg"), QStringLiteral("http://") + host + QStringLiteral("/xjpeg"), 1},
        {host + QStringLiteral("/x.jpg?w=2"), QStringLiteral("http://") + host + QStringLiteral("/x.jpg?w=2"), 0},
        {host + QStringLiteral("/x.gif"), QStringLiteral("http://") + host + QStringLiteral("/x.gif"), 0},
    };
    for (const auto& c : cases) {
        loader->prev.clear();
        // A picture row leaves the mode at 4, which would spoil the check of the row after it.
        picwin::viewModev = 0;
        // None of these paths has a route on the server, so the result can only come from the
        // address.
        EXPECT_EQ(loader->LoadURL(c.given), c.result) << c.given.toStdString();
        ASSERT_EQ(loader->prev.size(), 1);
        EXPECT_EQ(loader->prev.last(), c.loaded);
        EXPECT_EQ(picwin::viewModev, c.result == 1 ? 4 : 0) << c.given.toStdString();
        if (c.result == 1)
            EXPECT_EQ(pictures->url.value(0)->url, c.loaded) << "the single-picture pane loads it";
    }
}

TEST_F(URLLoaderTest, AnEmptyAddressLoadsNothing)
{
    // An entry put there beforehand shows that the empty address neither adds to the history nor
    // clears it.
    loader->prev = {QStringLiteral("http://kept/")};
    EXPECT_EQ(loader->LoadURL(QString()), 0);
    EXPECT_EQ(loader->prev, QStringList{QStringLiteral("http://kept/")});
}

TEST_F(URLLoaderTest, KeepsOneBackEntryPerRunOfTheSameAddressAndGoesBackToTheOneBefore)
{
    const QString a = server.address(QStringLiteral("/a"));
    const QString b = server.address(QStringLiteral("/b"));
    const QString c = server.address(QStringLiteral("/c"));
    // Only the last entry is compared with the new address: a, a gives one entry, but a, b, a
    // gives three. The third run shows that "/a" and "/A" count as the same address.
    const struct {
        QStringList loads;
        qsizetype entries;
    } runs[] = {{{a, a}, 1}, {{a, b, a}, 3}, {{a, server.address(QStringLiteral("/A"))}, 1}};
    for (const auto& run : runs) {
        loader->prev.clear();
        for (const QString& address : run.loads)
            loader->LoadURL(address);
        EXPECT_EQ(loader->prev.size(), run.entries) << run.loads.join(QLatin1Char(' ')).toStdString();
    }

    loader->prev.clear();
    loader->goBack();
    EXPECT_TRUE(loader->prev.isEmpty()) << "nothing to go back to";
    for (const QString& address : {a, b, c})
        loader->LoadURL(address);
    // The page pane takes the load in view mode 1, so the address gone back
    // to can be seen: it fetches the page and hands it over.
    picwin::viewModev = 1;
    auto pagePane = pane(200, 200);
    loader->alt = pagePane;
    server.page(QStringLiteral("/b"), "<html>b</html>");
    loader->goBack();
    EXPECT_EQ(pagePane->pageurl, b) << "the one before the last";
    // The history was a, b, c. Going back takes off c and also b, which is then loaded, so only a
    // remains.
    EXPECT_EQ(loader->prev, QStringList{a}) << "b comes back only when the web view records it";
    // The flag must be down again once goBack() returns, so that it does not mark later loads as
    // steps back.
    EXPECT_EQ(loader->goingback, 0);
}

TEST_F(URLLoaderTest, FollowsTenRedirectsAndGivesNothingAtTheEleventh)
{
    // /r0 to /r9 are the ten redirects allowed, and the request after the last of them gets the
    // page.
    EXPECT_EQ(loader->getSource(chain(10), 0), QStringLiteral("the end page"));
    EXPECT_EQ(server.requests.value(QStringLiteral("/end")), 1);
    // Sets the counts back, since the first chain has already asked for "/end" once. In the second
    // chain /r9 leads on to /r10 instead of the end page.
    server.requests.clear();
    EXPECT_EQ(loader->getSource(chain(11), 0), QString());
    EXPECT_EQ(server.requests.value(QStringLiteral("/end")), 0) << "the eleventh redirect is not followed";
}

TEST_F(URLLoaderTest, OtherAnswersReturnTheirOwnBody)
{
    // Each answer carries a Location header, even the 200, so the test shows that the status
    // decides and not the header. The address it names must be left alone for 303 and 307 too.
    const struct {
        int status;
        QByteArray body;
    } answers[] = {{303, "see other body"}, {307, "temporary body"}, {404, "missing body"}, {200, "plain"}};
    for (const auto& answer : answers) {
        LocalAnswer made{answer.status, answer.body, {{"Location", server.address(QStringLiteral("/end")).toUtf8()}}};
        server.routes[QStringLiteral("/s")] = made;
        EXPECT_EQ(loader->getSource(server.address(QStringLiteral("/s")), 0), QString::fromLatin1(answer.body))
            << answer.status;
    }
}

TEST_F(URLLoaderTest, ARelativeLocationIsRequestedUnchangedAndAFileLocationIsRefused)
{
    // "/end" has no scheme or host, and the loader does not complete it from the address before.
    // The request therefore fails, and the count of 0 shows that it never reached the server.
    server.redirect(QStringLiteral("/rel"), 302, "/end");
    server.page(QStringLiteral("/end"), "the end page");
    EXPECT_EQ(loader->getSource(server.address(QStringLiteral("/rel")), 0), QString());
    EXPECT_EQ(server.requests.value(QStringLiteral("/end")), 0);

    server.redirect(QStringLiteral("/tofile"), 302, "file:///etc/hostname");
    EXPECT_EQ(loader->getSource(server.address(QStringLiteral("/tofile")), 0), QString());
    // The file address is refused when given directly too, not just when a redirect leads to it.
    EXPECT_EQ(loader->getSource(QStringLiteral("file:///etc/hostname"), 0), QString());
}

TEST_F(URLLoaderTest, ASilentServerGivesNothingAfterTheWaitWithoutProgress)
{
    server.slow(QStringLiteral("/silent"));
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(loader->getSource(server.address(QStringLiteral("/silent")), 0), QString());
    // The seconds times 900 are nine tenths of the limit in milliseconds, so a timer firing
    // slightly early still passes. The 3000 ms on top of the full limit leave room for a slow
    // machine.
    EXPECT_GE(took.elapsed(), URLLoader::idleSeconds * 900) << "the network's timer runs a little early";
    EXPECT_LT(took.elapsed(), URLLoader::idleSeconds * 1000 + 3000);
}

TEST_F(URLLoaderTest, AServerThatTricklesGivesNothingAtTheOverallLimit)
{
    // Data that keeps coming is progress, so the idle wait never runs out and only the overall
    // limit can end this request. What had arrived by then is dropped, as the result is empty.
    server.trickle(QStringLiteral("/trickle"));
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(loader->getSource(server.address(QStringLiteral("/trickle")), 0), QString());
    EXPECT_GE(took.elapsed(), URLLoader::requestLimitSeconds * 900);
    EXPECT_LT(took.elapsed(), URLLoader::requestLimitSeconds * 1000 + 3000);
}

} // namespace
