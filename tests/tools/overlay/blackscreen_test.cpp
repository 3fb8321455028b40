// The black screen on injected screens over a main window whose canvas sits
// 40 pixels below the window's top: it covers the current screen, lays the
// guide canvas over the interface canvas, and closes on a key or a click
// (not on a press alone) unless a destination is named. The guide canvas's
// frames: the striped copy by the hour, the tick counts of the fades, and
// the destination shown when the sequence ends.
#include "../../ui/settings/pointertest.h"

#include "platform/gui/picture.h"
#include "platform/timer.h"
#include "plainpicture.h"
#include "tests/support/guiapp.h"
#include "tools/overlay/blackscreen.h"
#include "tools/overlay/guidehide.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windowmod.h"

using platform::Color;
using platform::Ref;

namespace {

class BlackScreen : public pointertest::Fixture {
protected:
    void SetUp() override
    {
        pointertest::Fixture::SetUp();
        windowmod::SetScreenSource([] {
            return std::vector<windowmod::Screen>{{0, 0, 640, 480, 0, 24, 640, 456},
                                                  {640, 0, 320, 240, 640, 0, 320, 240}};
        });
        savedSecondary = windowmod::useSecondaryScreen;
        makeMain(300, 160);
    }
    void TearDown() override
    {
        if (blackScreen* open = shown())
            delete open;
        windowmod::useSecondaryScreen = savedSecondary;
        windowmod::SetScreenSource({});
        pointertest::Fixture::TearDown();
    }
    // The open black screen after the events of a close have run; nothing
    // once it has closed.
    static blackScreen* shown()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<blackScreen*>(widget); window && window->isVisible())
                return window;
        return nullptr;
    }
    bool savedSecondary = false;
};

} // namespace

// It covers the current screen, the second one only with the option on; the
// guide canvas takes the interface canvas's place and size on the screen.
TEST_F(BlackScreen, ItCoversTheCurrentScreenWithTheGuideOverTheInterface)
{
    const struct {
        bool secondary;
        QRect screen;
    } cases[] = {{false, QRect(0, 0, 640, 480)}, {true, QRect(640, 0, 320, 240)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondary);
        windowmod::useSecondaryScreen = c.secondary;
        picmod::initblackscreen();
        blackScreen* window = shown();
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->geometry(), c.screen);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect interfaceArea(main->window->geometry().topLeft() + QPoint(0, canvasTop), QSize(300, 160));
        EXPECT_EQ(window->bg->canvas()->geometry(), interfaceArea);
        const QImage seen = window->grab().toImage();
        if (!c.secondary)
            guitest::saveScreen(QStringLiteral("tools-wording"), QStringLiteral("blackscreen"), seen);
        for (QPoint at : {QPoint(1, 1), QPoint(seen.width() / 2, seen.height() / 2),
                          QPoint(seen.width() - 1, seen.height() - 1)})
            EXPECT_EQ(seen.pixel(at) & 0xFFFFFF, 0u) << at.x() << "," << at.y();
        // Reached while open, it is the same window.
        EXPECT_EQ(blackScreen::instance(), window);
        delete window;
    }
}

// Any key closes it; a press alone does not, the release after it does;
// with a destination named, keys and clicks change nothing.
TEST_F(BlackScreen, AKeyOrAClickClosesItUnlessADestinationIsNamed)
{
    const struct {
        const char* what;
        bool destination;
        bool closes;
    } cases[] = {{"no destination", false, true}, {"destination", true, false}};
    windowm destination;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* gesture : {"key", "space", "click"}) {
            SCOPED_TRACE(gesture);
            picmod::initblackscreen();
            blackScreen* window = shown();
            ASSERT_TRUE(window);
            if (c.destination)
                window->dest = &destination;
            const QString g = QString::fromLatin1(gesture);
            if (g == QStringLiteral("click")) {
                QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 20));
                ASSERT_EQ(shown(), window) << "a press alone leaves it open";
                QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(20, 20));
            } else {
                QTest::keyClick(window, g == QStringLiteral("key") ? Qt::Key_Q : Qt::Key_Space);
            }
            EXPECT_EQ(shown() == nullptr, c.closes);
            if (blackScreen* open = shown())
                delete open;
        }
    }
    EXPECT_FALSE(destination.isVisible());
}

// The striped frame copies rows 0, n, 2n ... with n the larger of 2 and the
// hour; the other rows keep their black.
TEST_F(BlackScreen, TheStripedFrameCopiesEveryNthRowByTheHour)
{
    const struct {
        int hour;
        int n;
    } cases[] = {{1, 2}, {14, 14}, {23, 23}};
    guidehide guide;
    const Ref<Pocture> source = plainPicture(3, 50, Color{250, 10, 10, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        const Ref<Pocture> target = plainPicture(3, 50, Color{0, 0, 0, 0});
        guide.Apply(target, source, c.hour);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 3; ++x)
                ASSERT_EQ(target->RGBSurface()->Pixel(x, y).red, y % c.n == 0 ? 250 : 0) << x << "," << y;
    }
}

// Without Init the sequence never ends; with three frames Timer first gives
// 1 at tick 292, with a return picture at tick 389. Frame 1, the striped
// one, shows whole at tick 97.
TEST_F(BlackScreen, TheGuideSequenceTakesNinetySevenTicksAFrame)
{
    guidehide idle;
    for (int tick = 0; tick < 400; ++tick)
        ASSERT_EQ(idle.Timer(), 0);

    const struct {
        bool returnPicture;
        int firstEnd;
    } cases[] = {{false, 292}, {true, 389}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnPicture);
        auto guide = platform::New<guidehide>();
        guide->canvas()->resize(6, 6);
        if (c.returnPicture)
            guide->retp = plainPicture(6, 6, Color{0, 0, 250, 0});
        guide->Init(plainPicture(6, 6, Color{250, 250, 0, 0}));
        int tick = 1;
        while (guide->Timer() == 0 && tick < 1000) {
            if (tick == 97) {
                const Ref<Pocture> shown = guide->dbpv;
                ASSERT_TRUE(shown);
                EXPECT_EQ(guide->posi, 1);
                EXPECT_EQ(shown->RGBSurface()->Pixel(2, 0).red, 250) << "row 0 of the striped frame";
                EXPECT_EQ(shown->RGBSurface()->Pixel(2, 1).red, 0) << "a black row of the striped frame";
            }
            ++tick;
        }
        EXPECT_EQ(tick, c.firstEnd);
    }
}

// With a picture and a destination the black screen shows the destination
// and closes itself once the sequence has ended, not a tick before.
TEST_F(BlackScreen, AtTheSequencesEndTheDestinationShowsAndTheScreenCloses)
{
    picmod::initblackscreen();
    blackScreen* window = shown();
    ASSERT_TRUE(window);
    windowm destination;
    window->dest = &destination;
    window->Timer1->SetMode(platform::TimerMode::Off);
    // A picture of the interface canvas's size: green with an orange half.
    const Ref<Pocture> picture = plainPicture(300, 160, Color{0, 180, 90, 0});
    picture->Grophics()->ForeColor(Color{240, 140, 20, 0});
    picture->Grophics()->FillRect(150, 0, 150, 160);
    window->bg->Init(picture);
    for (int tick = 1; tick < 292; ++tick) {
        window->Timer1_Action();
        // Half-way through the fade from the picture to its striped copy.
        if (tick == 48)
            guitest::saveScreen(QStringLiteral("tools-wording"), QStringLiteral("guide"), window->grab().toImage());
    }
    ASSERT_EQ(shown(), window);
    EXPECT_FALSE(destination.isVisible());
    window->Timer1_Action();
    EXPECT_TRUE(destination.isVisible());
    EXPECT_FALSE(shown());
}
