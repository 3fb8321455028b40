// The online version check against a local HTTP server: which answers offer
// an update to 7.1.2, the requests sent, the interface going on while an
// answer is late, the time-out, the status text and the automatic check's
// six days.
#include "app/appobject.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "app/lifecycle/versioncheck.h"
#include "base/settings/prefs.h"
#include "ui/kit/dialogs/updatewin.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/assembly/applicationhooks.h"

#include "tests/app/lifecycle/httpstub.h"
#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>

using platform::New;

namespace {

// The checks made directly by the tests claim to be 7.1.2. An answer is measured against 712, and
// the status query sends the same number as vrs=712.
const crashreport::Version running{7, 1, 2};

// Gives each test a fresh skin, new preferences, a local server and scripted windows in place of
// real ones. What SetUp changes is global to the program, so TearDown has to put it back, or the
// next test would start with this one's state.
class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        skintest::freshSkin();
        imageModul::UpdateSkin();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        // Set after InitPrefs, on the preferences just made, so that the checks ask the local
        // stub.
        Globals::Prefs->SetStr(QStringLiteral("update server address"), server.address());
        // The call hands back the windows installed before. They must return in TearDown, because
        // `windows` is a member and ends with the fixture while the global pointer would go on
        // naming it.
        previousWindows = SetWindows(&windows);
        // The update notice, as the program installs it.
        installApplicationHooks();
    }
    void TearDown() override
    {
        SetWindows(previousWindows);
        // A test may have installed a clock that refers to one of its own local variables, so the
        // clock is dropped before anything else can ask it. The time-out likewise returns from a
        // test's 300 ms to 15 seconds.
        versioncheck::minutesNow = nullptr;
        versioncheck::timeoutMs = 15000;
        // A test that stops at a failed assertion can leave its notice open, and later tests
        // expect that none exists.
        if (updatewin::exists())
            updatewin::instance()->CloseWindow();
        Globals::Prefs = nullptr;
        QTest::qWait(1);
    }

    // Runs one update check of 7.1.2 to its answer.
    std::optional<bool> check(int waitMs = 3000)
    {
        // Empty means that no callback came within waitMs. This compares unequal to both true and
        // false, so a missing answer fails a test that expects "no update".
        std::optional<bool> answer;
        (new VersionCheckClass(running))->CheckUpdateFile([&](bool offered) { answer = offered; });
        guitest::waitUntil([&] { return answer.has_value(); }, waitMs);
        return answer;
    }

    HttpStub server;
    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
};

TEST_F(VersionCheck, AnswersOfTheUpdateServerOfferAnUpdateOnlyWhenNewerOrFlagged)
{
    struct Case {
        QByteArray body;
        int status;
        bool offers;
    };
    // The last digit of an answer is the flag and the digits before it are the version: 7130 is
    // 713 with flag 0 and so newer than 712, while 7121 is 712 with flag 1 and is offered although
    // the version is the same.
    const Case cases[] = {
        {"7130", 200, true},      // 7.1.3
        {"7121", 200, true},      // the same version, flagged
        {"7120", 200, false},     // the same version
        {"7110", 200, false},     // older
        {"500", 200, false},      // 500 is never above 600
        {"", 200, false},         // empty
        {"7120\n", 200, false},   // the line end is no flag
        {" 7130\r\n", 200, true}, // blanks and line ends around the answer
        {"7130", 500, false},     // an error page
        {"abc1", 200, false},     // no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString() + " " + std::to_string(c.status));
        server.body = c.body;
        server.status = c.status;
        // Cleared for each case, so the count of exactly one request below belongs to this case
        // alone.
        server.requests.clear();
        EXPECT_EQ(check(), std::optional<bool>(c.offers));
        ASSERT_EQ(server.requests.size(), 1);
        EXPECT_EQ(server.requests[0], QStringLiteral("GET /zmb6/checkupdate.php HTTP/1.1"));
        EXPECT_TRUE(server.requestBodies[0].isEmpty());
    }
}

TEST_F(VersionCheck, WithoutAServerAddressNothingIsAsked)
{
    // This answer would offer an update if it were ever fetched, so an answer of false also shows
    // that the server was not believed.
    server.body = "9990";
    // A null address, one with a scheme other than HTTP, and one with no scheme at all.
    for (const QString& address : {QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("127.0.0.1")}) {
        SCOPED_TRACE(address.toStdString());
        Globals::Prefs->SetStr(QStringLiteral("update server address"), address);
        // The callback must come even when nothing is sent. A caller that waits for it would
        // otherwise wait for ever.
        EXPECT_EQ(check(), std::optional<bool>(false));
        (new VersionCheckClass(running))->Checkstatus();
        // Checkstatus gets no callback here, so there is nothing to wait on. The 50 ms give a
        // stray request time to reach the server before the lists are examined after the loop.
        QTest::qWait(50);
    }
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(windows.textWindows.isEmpty()) << "the status query shows nothing";
}

TEST_F(VersionCheck, ALateAnswerLeavesTheEventLoopRunningAndTheTimeOutEndsTheWait)
{
    server.body = "7130";
    server.delayMs = 2000;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // At 50 ms a tick, a two-second wait has room for about 40 ticks. The 25 required below leave
    // slack for a busy machine but still fail if the check blocks the event loop.
    ticker.start(50);
    QElapsedTimer elapsed;
    elapsed.start();
    std::optional<bool> answer;
    (new VersionCheckClass(running))->CheckUpdateFile([&](bool offered) { answer = offered; });
    EXPECT_FALSE(answer.has_value()) << "the check returns before the answer";
    ASSERT_TRUE(guitest::waitUntil([&] { return answer.has_value(); }, 6000));
    EXPECT_TRUE(*answer);
    // The lower bound shows that the answer really was the delayed one. It lies 100 ms under the
    // server's delay to allow for timer inaccuracy.
    EXPECT_GE(elapsed.elapsed(), 1900);
    EXPECT_GE(ticks, 25) << "the interface's timers ran while the server was silent";

    // A server that answers too late counts as no answer.
    versioncheck::timeoutMs = 300;
    // The time-out is lowered only now, since 300 ms would have ended the first check before its
    // answer. The server stays silent for 3000 ms and check() waits 2500, so an answer inside that
    // time can come only from the time-out.
    server.delayMs = 3000;
    elapsed.restart();
    EXPECT_EQ(check(2500), std::optional<bool>(false));
    EXPECT_LT(elapsed.elapsed(), 2500);
}

TEST_F(VersionCheck, TheStatusQueryShowsTheServersTextOrTheStandardOne)
{
    const struct {
        QByteArray body;
        QString shown;
    } cases[] = {
        {"Known issue: none.", QStringLiteral("Known issue: none.")},
        {"", QStringLiteral("There isn't any additional info about this version currently.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        server.body = c.body;
        server.requests.clear();
        windows.textWindows.clear();
        // The callback marks the end of the query, after which the window must already have been
        // recorded.
        bool done = false;
        (new VersionCheckClass(running))->Checkstatus([&] { done = true; });
        ASSERT_TRUE(guitest::waitUntil([&] { return done; }));
        ASSERT_EQ(server.requests.size(), 1);
        EXPECT_EQ(server.requests[0], QStringLiteral("GET /zmb6/checkstatus.php?vrs=712 HTTP/1.1"));
        // Exactly one window must be there before index 0 is used, which is why this stops the
        // test on failure.
        ASSERT_EQ(windows.textWindows.size(), 1);
        EXPECT_EQ(windows.textWindows[0]->text, c.shown);
        EXPECT_EQ(windows.textWindows[0]->title, QStringLiteral("Version Status (Online)"));
    }
}

TEST_F(VersionCheck, TheMenusCheckSaysWhenThereIsNoUpdateAndShowsTheNoticeWhenThereIsOne)
{
    server.body = "";
    app().CheckVersion(0);
    ASSERT_TRUE(guitest::waitUntil([&] { return !windows.messages.isEmpty(); }));
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("There is no update available"));
    EXPECT_FALSE(updatewin::exists());

    // Emptied so that the later checks for no messages speak of the silent check and not of the
    // message just seen.
    windows.messages.clear();
    // Version 9999 with flag 0, far above 712.
    server.body = "99990";
    std::optional<bool> silent;
    app().CheckVersionNoFalseMessage([&](bool offered) { silent = offered; });
    ASSERT_TRUE(guitest::waitUntil([&] { return silent.has_value(); }));
    EXPECT_TRUE(*silent);
    // The lines after this use the notice itself, so the test cannot go on without it.
    ASSERT_TRUE(updatewin::exists());
    EXPECT_TRUE(updatewin::instance()->IsVisible());
    EXPECT_TRUE(windows.messages.isEmpty());
    guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("update-notice"),
                        updatewin::instance()->window()->grab().toImage());
    updatewin::instance()->CloseWindow();

    // The silent check says nothing when there is no update.
    server.body = "";
    // Without the reset the true from the first check would still be there, and the wait below
    // would end before the second answer.
    silent.reset();
    app().CheckVersionNoFalseMessage([&](bool offered) { silent = offered; });
    ASSERT_TRUE(guitest::waitUntil([&] { return silent.has_value(); }));
    EXPECT_FALSE(*silent);
    // Allows a message that is queued after the callback to appear before its absence is checked.
    QTest::qWait(20);
    EXPECT_TRUE(windows.messages.isEmpty());
    EXPECT_FALSE(updatewin::exists());
}

TEST_F(VersionCheck, TheAutomaticCheckRunsOnlyAfterMoreThanSixDays)
{
    server.body = "";
    std::int64_t minutes = 0;
    // The clock reads `minutes` by reference, so each case moves the time just by assigning to it.
    versioncheck::minutesNow = [&] { return minutes; };
    const bool savedAuto = Globals::IsAutoupdate;
    // Six days are 6 x 24 x 60 = 8640 minutes. Exactly that many is still too soon and 8641 is
    // enough; with the automatic check switched off even 100000 minutes start nothing.
    const struct {
        bool automatic;
        std::int64_t since;
        bool checks;
    } cases[] = {
        {true, 8640, false},
        {true, 8641, true},
        {false, 100000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.since);
        Globals::IsAutoupdate = c.automatic;
        // The last check is put at minute 1000, so the first two cases run at minutes 9640 and
        // 9641.
        Globals::Prefs->SetInt(QStringLiteral("las up ch"), 1000);
        minutes = 1000 + c.since;
        server.requests.clear();
        EXPECT_EQ(app().AutomaticVersionCheck(), c.checks);
        // A request that should not be sent can be noticed only by waiting a little, while an
        // expected one is awaited by the condition below.
        QTest::qWait(c.checks ? 0 : 100);
        if (c.checks)
            EXPECT_TRUE(guitest::waitUntil([&] { return server.requests.size() == 1; }));
        EXPECT_EQ(server.requests.size(), c.checks ? 1 : 0);
        // The stored time moves to the present minute when a check starts and stays at 1000
        // otherwise. Moving it on a refused check would push the next one back each time.
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("las up ch"), 0), c.checks ? minutes : 1000);
    }
    // The last answer may still be on its way when its request has been counted, so it gets time
    // to arrive before messages are ruled out.
    QTest::qWait(50);
    EXPECT_TRUE(windows.messages.isEmpty()) << "the automatic check says nothing without an update";
    Globals::IsAutoupdate = savedAuto;
}

} // namespace
