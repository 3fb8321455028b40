// The drawing quarantine and the window mouse listener: a control whose
// painting throws inside a panel reaches the unhandled-exception handler
// through the guard and is skipped while its neighbours paint, until the
// clean-up 901 ticks later; the listener's press tracking.
#include "../host/hosttest.h"

#include "app/appobject.h"
#include "app/lifecycle/unhandledexception.h"
#include "platform/guard.h"
#include "ui/kit/widgets/scexcept.h"
#include "ui/kit/windows/carbevmodv.h"
#include "ui/main/assembly/applicationhooks.h"

#include <QTimer>

using namespace hosttest;
using platform::New;
using platform::Ref;

namespace {

int handled = 0;

class Quarantine : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        scexcept::list.clear();
        scexcept::tickst = 0;
        scexcept::lastsc = nullptr;
        // After start-up the handler repairs and lets the program go on; the
        // interface's repairs as the program installs them.
        app().LaunchFinished = true;
        installApplicationHooks();
        previous = platform::SetUnhandledExceptionHandler([](std::exception_ptr e) {
            ++handled;
            return applifecycle::UnhandledException(e);
        });
        handled = 0;
    }
    void TearDown() override
    {
        platform::SetUnhandledExceptionHandler(previous);
        app().LaunchFinished = false;
        scexcept::list.clear();
        scexcept::tickst = 0;
        Fixture::TearDown();
    }
    void atTick(std::int64_t tick) { clock.set(double(tick) * 1e6 / 60.0 + 1); }

    platform::UnhandledExceptionHandler previous;
};

} // namespace

TEST_F(Quarantine, AThrowingControlInAPanelIsSkippedWhileItsNeighboursDraw)
{
    makeHost(200, 60);
    auto box = New<scContainer>();
    box->bounder(0, 0, 200, 60);
    const platform::Color green{0, 200, 0}, red{200, 0, 0}, blue{0, 0, 200};
    auto good = filled(green, 10, 10, 20, 20);
    auto bad = filled(red, 50, 10, 20, 20);
    auto after = filled(blue, 90, 10, 20, 20);
    bad->throwOnce = true;
    box->adder(0, good, 10, 10, false);
    box->adder(0, bad, 50, 10, false);
    box->adder(0, after, 90, 10, false);
    host->adder(0, box, 0, 0, false, false);

    bool loopWentOn = false;
    host->canvas()->show();
    ASSERT_TRUE(guitest::waitUntil([&] { return handled == 1; }));
    QTimer::singleShot(0, [&] { loopWentOn = true; });
    ASSERT_TRUE(guitest::waitUntil([&] { return loopWentOn; })) << "the event loop goes on";
    EXPECT_TRUE(scexcept::isListed(bad));
    EXPECT_GT(scexcept::tickst, 0);

    host->DrawAll(nullptr, false, 0);
    EXPECT_EQ(handled, 1) << "a listed control is not painted again";
    QImage shot = back();
    EXPECT_TRUE(guitest::saveScreen("ui-widgets", "quarantine-in-panel", shot));
    EXPECT_EQ(at(shot, 15, 15), green);
    EXPECT_EQ(at(shot, 95, 15), blue);
    EXPECT_NE(at(shot, 55, 15), red);

    // Another control of the same name is not listed: the list holds objects.
    auto twin = filled(red, 130, 10, 20, 20);
    twin->s_name = bad->s_name = QStringLiteral("same");
    EXPECT_FALSE(scexcept::isListed(twin));

    // 900 ticks after the failure the list stays; at 901 it empties.
    const std::int64_t failed = scexcept::tickst;
    atTick(failed + 900);
    scexcept::clean();
    EXPECT_TRUE(scexcept::isListed(bad));
    EXPECT_EQ(scexcept::tickst, failed);
    atTick(failed + 901);
    scexcept::clean();
    EXPECT_TRUE(scexcept::list.empty());
    EXPECT_EQ(scexcept::tickst, 0);
    host->DrawAll(nullptr, false, 0);
    EXPECT_EQ(at(back(), 55, 15), red);
}

TEST_F(Quarantine, CleanWithoutAStampLeavesTheListAlone)
{
    auto control = New<Filled>();
    scexcept::list.push_back(control);
    scexcept::tickst = 0;
    atTick(1000000);
    scexcept::clean();
    EXPECT_TRUE(scexcept::isListed(control));

    // A second failure restarts the wait from itself.
    atTick(1000);
    scexcept::lastsc = control;
    EXPECT_TRUE(scexcept::quarantineLast());
    atTick(1500);
    auto other = New<Filled>();
    scexcept::lastsc = other;
    scexcept::quarantineLast();
    atTick(1000 + 901);
    scexcept::clean();
    EXPECT_EQ(scexcept::list.size(), 2u);
    atTick(1500 + 901);
    scexcept::clean();
    EXPECT_TRUE(scexcept::list.empty());
}

TEST(WindowMouseListener, TracksOnlyThePressTheOwnerTookAndEndsItOnLostFocus)
{
    carbevModv listener;
    QStringList heard;
    bool take = false;
    listener.mousedown = [&](float x, float y, std::int64_t m, std::int64_t b) {
        heard << QString("down %1,%2 %3 %4").arg(x).arg(y).arg(m).arg(b);
        return take;
    };
    listener.mouseup = [&](float x, float y, std::int64_t m, std::int64_t b) {
        heard << QString("up %1,%2 %3 %4").arg(x).arg(y).arg(m).arg(b);
        return true;
    };

    // Declined: nothing is tracked, so losing focus raises nothing.
    EXPECT_FALSE(listener.MouseDown(5.7f, 6.2f, 256, 1, 0, 0));
    EXPECT_EQ(listener.mdo[3], 0);
    listener.Losfoc();
    EXPECT_EQ(heard, QStringList({"down 5.7,6.2 256 1"}));

    // Taken: a relayed release keeps it; losing focus ends it at its place
    // (truncated), once.
    take = true;
    heard.clear();
    EXPECT_TRUE(listener.MouseDown(10.9f, 20.4f, 512, 2, 0, 0));
    EXPECT_EQ(listener.mdo, (std::array<std::int64_t, 5>{10, 20, 512, 2, 0}));
    EXPECT_TRUE(listener.MouseUp(11, 21, 512, 2, 0, 0));
    EXPECT_EQ(listener.mdo[3], 2);
    listener.Losfoc();
    listener.Losfoc();
    EXPECT_EQ(heard, QStringList({"down 10.9,20.4 512 2", "up 11,21 512 2", "up 10,20 512 2"}));
    EXPECT_EQ(listener.mdo[3], 0);

    // Without owner handlers every event answers false, and a taken press
    // cannot be tracked.
    carbevModv silent;
    EXPECT_FALSE(silent.MouseDown(1, 2, 0, 1, 0, 0));
    EXPECT_FALSE(silent.MouseDragged(1, 2, 0, 0, 0, 1, 0, 0));
    EXPECT_FALSE(silent.MouseMoved(1, 2, 0, 0, 0));
    EXPECT_EQ(silent.mdo[3], 0);
}
