// The help window on an offscreen window with the generated skin and a fixed
// screen: its first placement and layout, the bounds of a stored placement,
// collapsing and restoring, what moves, resizes and closing store, the where
// mode with the main window's help labels, and the help text view's
// deferred wheel scrolling. Grabs: build/screens/ui-preferences/help-window.png, help-collapsed.png.
#include "tests/ui/kit/dialogs/smallwinstest.h"

#include "base/globals/globalsettings.h"
#include "platform/clock.h"
#include "ui/dialogs/helpviewersc.h"
#include "ui/dialogs/helpwin.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/lists/plistersuper.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/windowmod.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <QPointer>

using platform::New;
using platform::Ref;

namespace {

const windowmod::Screen screen{0, 0, 1440, 900, 0, 25, 1440, 875};

class HelpWindow : public smallwinstest::Fixture {
protected:
    void SetUp() override
    {
        smallwinstest::Fixture::SetUp();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{screen}; });
    }
    void TearDown() override
    {
        if (helpWin::exists())
            helpWin::instance()->close();
        guitest::waitUntil([] { return !helpWin::exists(); });
        windowmod::SetScreenSource({});
        smallwinstest::Fixture::TearDown();
    }

    // The window opened as the help command opens it.
    static helpWin* open()
    {
        helpWin* window = helpWin::instance();
        window->Construct();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    static void click(helpWin* window, const Ref<sc>& control)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(20);
    }
    static QRect place(const Ref<sc>& control)
    {
        return QRect(int(control->lef), int(control->topp), int(control->wid), int(control->hei));
    }
    // The window's area moved there, as a drag of its title bar moves it.
    static void moveTo(helpWin* window, int left, int top)
    {
        window->setGeometry(QRect(QPoint(left, top), window->size()));
        QTest::qWait(20);
    }
    static std::int64_t stored(const char* key) { return Globals::Prefs->Int(QLatin1String(key), -1); }
};

TEST_F(HelpWindow, FirstOpeningPlacesTheWindowAndLaysOutItsTwoRowsOverAWhiteTextArea)
{
    helpWin* window = open();
    EXPECT_TRUE(windowmod::helpwinVisible);
    EXPECT_EQ(window->geometry(), QRect(80, 120, 700, 670));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zembrio"));
    EXPECT_EQ(window->fpop->Item, helpWin::fonts());
    EXPECT_EQ(window->fpop->Text(), QStringLiteral("Verdana"));
    EXPECT_EQ(window->spop->Text(), QStringLiteral("12"));
    EXPECT_EQ(window->popup[0]->Count(), 0);
    EXPECT_EQ(window->popup[1]->Count(), 0);

    EXPECT_EQ(place(window->minim), QRect(4, 4, 80, 20));
    EXPECT_EQ(window->minim->Labeli, QStringLiteral("Minimize"));
    EXPECT_EQ(place(window->whereb), QRect(87, 4, 62, 20));
    EXPECT_EQ(place(window->fpop), QRect(152, 4, 200, 20));
    EXPECT_EQ(place(window->spop), QRect(355, 4, 100, 20));
    EXPECT_EQ(place(window->popup[0]), QRect(4, 28, 200, 20));
    EXPECT_EQ(place(window->popup[1]), QRect(207, 28, 200, 20));
    EXPECT_EQ(place(window->view), QRect(4, 52, 700 - 18 - 8, 670 - 48 - 8));
    EXPECT_EQ(place(window->FieldScrollbar), QRect(4 + 674, 50, 18, 614));
    EXPECT_EQ(window->Main->canvas()->geometry(), QRect(0, 0, 700, 670));

    // A click on an empty pop-up opens nothing.
    click(window, window->popup[0]);
    EXPECT_FALSE(window->Main->CurrentMenu);

    QTest::qWait(60);
    const QImage image = window->grab().toImage();
    guitest::saveScreen(smallwinstest::label, QStringLiteral("help-window"), image);
    // The text area is white all over; the buttons of the first row are
    // drawn.
    for (const QPoint at : {QPoint(10, 60), QPoint(300, 300), QPoint(670, 650)})
        EXPECT_EQ(image.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
    int drawn = 0;
    for (int x = 6; x < 150; ++x)
        drawn += image.pixelColor(x, 14) != QColor(Qt::white);
    EXPECT_GT(drawn, 60) << "the Minimize and where? buttons";
}

TEST_F(HelpWindow, AStoredPlacementIsKeptOnTheScreenAndUnofferedTextsSelectTheFirstRow)
{
    const struct {
        std::int64_t left, top, width, height;
        QRect expected;
    } cases[] = {
        {80, 120, 5000, 5000, QRect(0, 50, 1440, 800)},
        {-300, 0, 400, 300, QRect(0, 50, 400, 300)},
        {1300, 800, 400, 300, QRect(1040, 550, 400, 300)},
        {10, 60, 20, 20, QRect(10, 60, 100, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Globals::Prefs->SetInt(QStringLiteral("help l"), c.left);
        Globals::Prefs->SetInt(QStringLiteral("help t"), c.top);
        Globals::Prefs->SetInt(QStringLiteral("help w"), c.width);
        Globals::Prefs->SetInt(QStringLiteral("help h"), c.height);
        Globals::Prefs->SetStr(QStringLiteral("help font"), QStringLiteral("Comic"));
        Globals::Prefs->SetStr(QStringLiteral("help size"), QStringLiteral("13"));
        // The window's area as the bounds step leaves it, before the
        // platform puts a frame round it.
        helpWin* window = helpWin::instance();
        window->Construct();
        EXPECT_EQ(window->geometry(), c.expected);
        window->show();
        EXPECT_EQ(window->fpop->Text(), QStringLiteral("Geneva"));
        EXPECT_EQ(window->spop->Text(), QStringLiteral("10"));
        window->close();
        ASSERT_TRUE(guitest::waitUntil([] { return !helpWin::exists(); }));
    }
}

TEST_F(HelpWindow, CollapsingShowsOnlyShowInTheCornerStoresNoPlacementAndShowBringsTheLayoutBack)
{
    helpWin* window = open();
    click(window, window->minim);
    ASSERT_TRUE(window->minimized);
    EXPECT_EQ(window->geometry(), QRect(1440 - 136, 25 + 875 - 82, 136, 82));
    EXPECT_EQ(window->minim->Labeli, QStringLiteral("Show"));
    EXPECT_EQ(place(window->minim), QRect(4, 4, 128, 74));
    for (const Ref<sc>& control : window->Main->Controls)
        EXPECT_EQ(control->s_Visibleget(), control == Ref<sc>(window->minim)) << control->s_name.toStdString();
    QTest::qWait(30);
    const QImage collapsed = window->grab().toImage();
    guitest::saveScreen(smallwinstest::label, QStringLiteral("help-collapsed"), collapsed);
    EXPECT_NE(collapsed.pixelColor(60, 40), QColor(Qt::white)) << "the Show button is drawn";

    // Moving or resizing the collapsed window stores nothing.
    moveTo(window, 900, 500);
    window->resize(300, 200);
    QTest::qWait(20);
    EXPECT_EQ(stored("help l"), -1);
    EXPECT_EQ(stored("help w"), -1);

    click(window, window->minim);
    EXPECT_FALSE(window->minimized);
    EXPECT_EQ(window->geometry(), QRect(80, 120, 700, 670));
    for (const Ref<sc>& control : window->Main->Controls)
        EXPECT_TRUE(control->s_Visibleget()) << control->s_name.toStdString();
    EXPECT_EQ(place(window->minim), QRect(4, 4, 80, 20));
    EXPECT_EQ(window->minim->Labeli, QStringLiteral("Minimize"));
}

TEST_F(HelpWindow, MovesAndResizesOfTheNormalWindowAreStoredAndClosingStoresFontAndSize)
{
    helpWin* window = open();
    moveTo(window, 200, 300);
    EXPECT_EQ(stored("help l"), 200);
    EXPECT_EQ(stored("help t"), 300);
    window->resize(600, 500);
    QTest::qWait(20);
    EXPECT_EQ(stored("help w"), 600);
    EXPECT_EQ(stored("help h"), 500);
    EXPECT_EQ(window->view->wid, 600 - 18 - 8) << "the layout follows the new size";
    EXPECT_EQ(window->view->hei, 500 - 48 - 8);
    EXPECT_EQ(window->Main->canvas()->size(), QSize(600, 500));
    // A move past the screen's left edge stores 0, not a negative offset.
    moveTo(window, -40, 300);
    EXPECT_EQ(stored("help l"), 0);
    moveTo(window, 150, 300);

    // Choices in the two pop-ups change nothing but themselves; closing,
    // here while collapsed, stores them.
    window->fpop->listn(2);
    window->spop->listn(5);
    click(window, window->minim);
    const std::int64_t left = stored("help l");
    QPointer<helpWin> watched(window);
    window->close();
    ASSERT_TRUE(guitest::waitUntil([&] { return !watched; }));
    EXPECT_FALSE(windowmod::helpwinVisible);
    EXPECT_FALSE(helpWin::exists());
    EXPECT_EQ(Globals::Prefs->Str(QStringLiteral("help font"), {}), QStringLiteral("Lucida Grande"));
    EXPECT_EQ(Globals::Prefs->Str(QStringLiteral("help size"), {}), QStringLiteral("36"));
    EXPECT_EQ(stored("help l"), left);

    // The next opening is a new window with the stored choices and the last
    // normal placement.
    helpWin* again = open();
    EXPECT_FALSE(again->minimized);
    EXPECT_EQ(again->fpop->Text(), QStringLiteral("Lucida Grande"));
    EXPECT_EQ(again->spop->Text(), QStringLiteral("36"));
    EXPECT_EQ(again->geometry(), QRect(150, 300, 600, 500));
}

TEST_F(HelpWindow, WhereSwitchesTheModeAndWritesTheMainWindowsHelpLabels)
{
    for (auto& browser : mawra::browser)
        browser = New<BrowserClass>();
    mawra::tlistview = New<plistertsyd>();
    mawra::sublistview = New<plistertsyd>();
    mawra::playlistmenucview = New<plistertsyd>();
    mawra::sublist = New<songListsc>();
    mawra::requestsbox = New<songListsc>();
    mawra::sublistview->Item = mawra::requestsbox;

    helpWin* window = open();
    Globals::helpWhereMode = 0;
    click(window, window->whereb);
    EXPECT_EQ(Globals::helpWhereMode, 1);
    EXPECT_EQ(window->whereb->Labeli, QStringLiteral("where?"));
    EXPECT_EQ(mawra::browser[0]->helpWheret, QStringLiteral("Browser 1"));
    EXPECT_EQ(mawra::browser[2]->helpWheret, QStringLiteral("Browser 3"));
    EXPECT_EQ(mawra::tlistview->helpWheret, QStringLiteral("Library"));
    EXPECT_EQ(mawra::sublistview->helpWheret, QStringLiteral("Requests"));
    EXPECT_EQ(mawra::playlistmenucview->helpWheret, QStringLiteral("Sources"));

    // The label follows the list the host holds at the press; closing the
    // window leaves the mode on.
    mawra::sublistview->Item = mawra::sublist;
    window->close();
    ASSERT_TRUE(guitest::waitUntil([] { return !helpWin::exists(); }));
    EXPECT_EQ(Globals::helpWhereMode, 1);
    window = open();
    click(window, window->whereb);
    EXPECT_EQ(Globals::helpWhereMode, 0);
    EXPECT_EQ(mawra::sublistview->helpWheret, QStringLiteral("Main Playlist / Autolist"));
    EXPECT_EQ(mawra::tlistview->helpWheret, QStringLiteral("Library")) << "the labels stay written";

    for (auto& browser : mawra::browser)
        browser = nullptr;
    mawra::tlistview = nullptr;
    mawra::sublistview = nullptr;
    mawra::playlistmenucview = nullptr;
    mawra::sublist = nullptr;
    mawra::requestsbox = nullptr;
}

TEST_F(HelpWindow, TheTextViewAppliesWheelScrollingLaterAndAlwaysComesToTheTop)
{
    platform::ManualClock clock(1e9);
    platform::ScopedClockSource useClock(clock);
    helpWin* window = open();
    const Ref<helpviewersc> view = window->view;
    const Ref<ZembrioScrollbarsc> bar = window->FieldScrollbar;
    ASSERT_TRUE(view->hg);
    EXPECT_EQ(view->hg->view, view);
    EXPECT_EQ(view->scroll, bar);

    for (const std::int64_t position : {-40, 0, 300}) {
        view->ScrollSet(0, position);
        EXPECT_EQ(view->scrollp, 0) << position;
        EXPECT_EQ(bar->Value(), 0);
        EXPECT_EQ(bar->Maximum(), 0);
        EXPECT_EQ(bar->MaximumTotal(), 0);
        EXPECT_EQ(bar->StoredMaximumVisible, view->hei);
    }

    // A wheel turn over the text area reaches the view: the offset moves,
    // unclamped, and waits for the timer.
    const QPoint over(300, 300);
    QWheelEvent turn(QPointF(over), QPointF(window->Main->canvas()->mapToGlobal(over)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->Main->canvas(), &turn);
    EXPECT_NE(view->scrollp, 0);
    EXPECT_EQ(view->scrolltimer, platform::Ticks() + 2);
    clock.advanceTicks(2);
    view->timer();
    EXPECT_EQ(view->scrollp, 0);

    // Two wheel events add up unclamped; the timer clamps once, 2 ticks
    // after the last.
    view->MouseWheel(0, 0, 0, 3);
    clock.advanceTicks(1);
    view->MouseWheel(0, 0, 0, 2);
    EXPECT_EQ(view->scrollp, 50);
    clock.advanceTicks(1);
    view->timer();
    EXPECT_EQ(view->scrollp, 50) << "not before its tick";
    clock.advanceTicks(1);
    view->timer();
    EXPECT_EQ(view->scrollp, 0);
    EXPECT_EQ(view->scrolltimer, 0);
    EXPECT_EQ(bar->Value(), 0);

    // A delta of 0 still arms the timer; the window's own 40 ms timer runs
    // it.
    view->MouseWheel(0, 0, 0, 0);
    EXPECT_GT(view->scrolltimer, 0);
    clock.advanceTicks(2);
    ASSERT_TRUE(guitest::waitUntil([&] { return view->scrolltimer == 0; }));

    // Closing unlinks view and document.
    const Ref<helpgen> document = view->hg;
    window->close();
    ASSERT_TRUE(guitest::waitUntil([] { return !helpWin::exists(); }));
    EXPECT_FALSE(document->view);
    EXPECT_FALSE(view->hg);
}

} // namespace
