// The main window's own mouse input: a contextual click right of and below
// a canvas stored too small in its own rectangle rescues it to 600 x 500,
// and a wheel turn over the window reaches the canvas at the same point,
// where it scrolls the library list.
#include "tests/ui/layout/tabs/tabstest.h"

#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"

#include <QWheelEvent>

namespace {

using namespace tabstest;

class MouseEvents : public tabstest::Fixture {
protected:
    void SetUp() override
    {
        tabstest::Fixture::SetUp();
        savedRectangle = prefmo::interfaceltwh;
        savedSpeed = prefmo::listscrollspeed;
        showWindow();
    }
    void TearDown() override
    {
        prefmo::interfaceltwh = savedRectangle;
        prefmo::listscrollspeed = savedSpeed;
        tabstest::Fixture::TearDown();
    }
    std::array<std::int64_t, 4> savedRectangle{};
    std::int64_t savedSpeed = 0;
};

TEST_F(MouseEvents, AContextualClickBesideATooSmallCanvasRescuesIt)
{
    enum Where { Outside, OnRightEdge, RightButAbove };
    struct Case {
        const char* what;
        std::int64_t positioning, width, height;
        Where where;
        bool contextual, rescued;
    };
    const Case cases[] = {
        {"too narrow", 1, 300, 150, Outside, true, true},
        {"narrower than 400", 1, 399, 300, Outside, true, true},
        {"lower than 200", 1, 400, 199, Outside, true, true},
        {"400 x 200 is big enough", 1, 400, 200, Outside, true, false},
        {"no stored width", 1, 0, 100, Outside, true, false},
        {"no own rectangle", 0, 300, 150, Outside, true, false},
        {"on the right edge", 1, 300, 150, OnRightEdge, true, false},
        {"right of the canvas but above its bottom", 1, 300, 150, RightButAbove, true, false},
        {"a plain click", 1, 300, 150, Outside, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::Prefs->SetInt(QStringLiteral("interface positioning"), c.positioning);
        prefmo::interfaceltwh = {10, 20, c.width, c.height};
        prefmo::setpguipos(*main->interf, nullptr, 0);
        const QWidget& canvas = *main->interf->canvas();
        const std::int64_t right = canvas.x() + canvas.width();
        const std::int64_t bottom = canvas.y() + canvas.height();
        const std::int64_t x = c.where == OnRightEdge ? right : right + 5;
        const std::int64_t y = c.where == RightButAbove ? bottom - 5 : bottom + 5;
        const std::int64_t passes = maw::UpdUICount;
        EXPECT_FALSE(main->Event_mousedown(x, y, c.contextual)) << "the window never takes the press";
        const std::array<std::int64_t, 4> rescued{10, 20, 600, 500};
        const std::array<std::int64_t, 4> kept{10, 20, c.width, c.height};
        EXPECT_EQ(prefmo::interfaceltwh, c.rescued ? rescued : kept);
        EXPECT_EQ(maw::UpdUICount, passes + (c.rescued ? 1 : 0));
    }
    // The same through the window: a secondary-button press below and right
    // of the canvas.
    prefmo::interfaceltwh = {10, 20, 300, 150};
    Globals::Prefs->SetInt(QStringLiteral("interface positioning"), 1);
    prefmo::setpguipos(*main->interf, nullptr, 0);
    QTest::mouseClick(main->window.get(), Qt::RightButton, {}, QPoint(400, 300));
    EXPECT_EQ(prefmo::interfaceltwh, (std::array<std::int64_t, 4>{10, 20, 600, 500}));
}

TEST_F(MouseEvents, AWheelTurnOverTheLibraryListScrollsItOneStep)
{
    main->ShowGrophics();
    // Two rows per wheel step, as the settings may ask.
    prefmo::listscrollspeed = 2;
    // The library itself, so the list looks for no source folder.
    const Ref<plitli> playlist = tabmodule::libraries()[0]->library;
    for (int i = 0; i < 60; ++i) {
        auto song = New<Song>();
        song->SetTitle(QStringLiteral("Song %1").arg(i));
        playlist->itemvalue.append(New<plit>(song));
    }
    const Ref<songListsc> library = mawra::tlist;
    library->Current = New<plitlivie>(playlist);
    library->Load(0);
    // The library list where the pass would put it, unless it has.
    const Ref<plistertsyd> host = mawra::tlistview;
    if (!host->s_Visibleget()) {
        for (Ref<scContainer> up = host->parentcontainer(); up; up = up->parentcontainer()) {
            up->s_visible(false, true);
            up->bounder(0, 0, 1280, 760);
        }
        host->bounder(300, 200, 600, 400);
        host->s_visible(false, true);
        drawAsAPassEnds();
    }
    ASSERT_EQ(library->ScrollPosition(), 0);
    const QWidget& canvas = *main->interf->canvas();
    const QPointF at(canvas.x() + host->RealLeft() + 40, canvas.y() + host->RealTop() + 60);
    QWheelEvent turn(at, main->window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(main->window.get(), &turn);
    EXPECT_TRUE(guitest::waitUntil([&] { return library->ScrollPosition() != 0; }, 1000));
    EXPECT_EQ(library->ScrollPosition(), 2) << "one step";
    drawAsAPassEnds();
    guitest::saveScreen(label, QStringLiteral("mouse-library-scrolled"), shot());
}

} // namespace

namespace {

TEST_F(MouseEvents, EveryRoutedMouseEventStampsTheTapTime)
{
    // Moves, drags and releases too: the tap tools take the stamp as the
    // instant of a tap made with the mouse.
    for (const std::int64_t kind : {0, 3, 2}) {
        SCOPED_TRACE(kind);
        Globals::lastmousedowntime = 0;
        const double before = platform::Microseconds();
        main->HandleWinMouse(700, 500 + kind, kind, false);
        EXPECT_GE(Globals::lastmousedowntime, before);
        EXPECT_LE(Globals::lastmousedowntime, platform::Microseconds());
    }
}

} // namespace
