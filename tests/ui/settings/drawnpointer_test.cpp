// The drawn pointer on an 800-wide main window canvas: the input shift that
// QTest mouse input goes through, the pointer picture drawn at the shifted
// place and kept inside the canvas, its wait while a menu shows, the
// hidden system pointer, and nothing at all while the program is in the
// background.
#include "pointertest.h"

#include "ui/kit/host/drawnpointer.h"
#include "tools/overlay/overlaymod.h"
#include "ui/kit/skin/picturecreation.h"

#include <QCursor>

using namespace pointertest;
using hosttest::at;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

const Color pointerColour{10, 230, 40};

class DrawnPointer : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        prefmo::uimousep = Globals::DNewPocture(30, 30);
        prefmo::uimousep->Grophics()->ForeColor(pointerColour);
        prefmo::uimousep->Grophics()->FillRect(0, 0, 30, 30);
        makeMain(800, 300);
    }
    static void settings(std::int64_t on, std::int64_t x, std::int64_t y, std::int64_t px, std::int64_t py)
    {
        prefmo::uimousev = {on, x, y, px, py, 0, 0};
    }
    static bool blank(QWidget* widget) { return widget->cursor().shape() == Qt::BlankCursor; }
};

} // namespace

// Queued moves and presses from QTest reach the canvas shifted by both
// offsets of each direction, never below 0; with "ui mouse" off they pass
// as they are, and any other value than 0 counts as on.
TEST_F(DrawnPointer, MouseInputIsShiftedByTheOffsets)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> settings; // ui mouse, x, y, px, py
        QPoint at;
        std::vector<std::int64_t> expected;
    };
    for (const Case& c : {
             Case{"x 10 and px 5", {1, 10, 0, 5, 0}, QPoint(100, 50), {115, 50}},
             Case{"y 7 and py -2", {1, 0, 7, 0, -2}, QPoint(120, 50), {120, 55}},
             Case{"offsets of -10 stop at 0", {1, -4, -10, -6, 0}, QPoint(3, 6), {0, 0}},
             Case{"switched off", {0, 10, 7, 5, 2}, QPoint(130, 60), {130, 60}},
             Case{"2 counts as on", {2, 10, 0, 5, 0}, QPoint(140, 50), {155, 50}},
         }) {
        SCOPED_TRACE(c.what);
        settings(c.settings[0], c.settings[1], c.settings[2], c.settings[3], c.settings[4]);
        canvas->moves.clear();
        canvas->downs.clear();
        QTest::mouseMove(canvas->canvas(), c.at);
        ASSERT_FALSE(canvas->moves.empty());
        EXPECT_EQ(canvas->moves.back(), c.expected);
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, c.at);
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, c.at);
        ASSERT_EQ(canvas->downs.size(), 1u);
        EXPECT_EQ(canvas->downs.front(), c.expected);
    }
}

// The picture is drawn where the shifted input lands and stays inside: a
// 30-pixel picture never passes 790 across or 290 down, nor goes below 0.
TEST_F(DrawnPointer, ThePictureIsDrawnAtTheShiftedPlaceInsideTheCanvas)
{
    settings(1, 10, 0, 5, 0);
    pointerAt(100, 50);
    prefmo::uimouserDraw(canvas, 0);
    EXPECT_EQ(canvas->uimousevisible, 1);
    EXPECT_EQ(canvas->OverPocture, prefmo::uimousep);
    EXPECT_EQ(canvas->OverLastX, 115);
    EXPECT_EQ(canvas->OverLastY, 50);
    const QImage shown = screen();
    EXPECT_TRUE(guitest::saveScreen("ui-settings", "pointer-drawn", shown));
    EXPECT_EQ(at(shown, 116, 51), pointerColour);
    EXPECT_EQ(at(shown, 144, 79), pointerColour);
    EXPECT_NE(at(shown, 114, 60), pointerColour);
    EXPECT_NE(at(shown, 101, 51), pointerColour) << "drawn without the offsets";

    struct Case {
        const char* what;
        std::vector<std::int64_t> settings; // ui mouse, x, y, px, py
        QPoint at;
        std::int64_t x, y;
    };
    for (const Case& c : {
             Case{"right edge", {1, 10, 0, 5, 0}, QPoint(790, 50), 790, 50},
             Case{"bottom edge", {1, 0, 10, 0, 5}, QPoint(300, 298), 300, 290},
             Case{"past the left and top", {1, -4, -10, -6, 0}, QPoint(3, 6), 0, 0},
             Case{"moved back inside", {1, 10, 0, 5, 0}, QPoint(400, 100), 415, 100},
         }) {
        SCOPED_TRACE(c.what);
        settings(c.settings[0], c.settings[1], c.settings[2], c.settings[3], c.settings[4]);
        pointerAt(c.at.x(), c.at.y());
        prefmo::uimouserDraw(canvas, 0);
        EXPECT_EQ(canvas->OverLastX, c.x);
        EXPECT_EQ(canvas->OverLastY, c.y);
        EXPECT_EQ(at(screen(), int(c.x) + 2, int(c.y) + 2), pointerColour);
    }
    canvas->OverStop(false);
}

// An open menu is the canvas's overlay: the pointer waits, drawing nothing,
// and comes back at the shifted place on the first pass after it closed.
TEST_F(DrawnPointer, ThePointerWaitsWhileAMenuShows)
{
    settings(1, 10, 0, 5, 0);
    pointerAt(100, 50);
    prefmo::uimouserDraw(canvas, 0);
    ASSERT_EQ(canvas->uimousevisible, 1);

    const Ref<DMenu> menu = menutest::menuOf({"first", "second", "third"});
    canvas->ShowMenu(menu, 300, 60);
    const Ref<Pocture> menuPicture = canvas->OverPocture;
    ASSERT_TRUE(menuPicture);
    EXPECT_EQ(canvas->uimousevisible, 0);
    const std::int64_t menuX = canvas->OverLastX;

    pointerAt(500, 200);
    prefmo::uimouserDraw(canvas, 0);
    prefmo::uimouserDraw(canvas, 0);
    EXPECT_EQ(canvas->OverPocture, menuPicture);
    EXPECT_EQ(canvas->OverLastX, menuX);
    const QImage underMenu = screen();
    EXPECT_TRUE(guitest::saveScreen("ui-settings", "pointer-under-menu", underMenu));
    EXPECT_NE(at(underMenu, 520, 210), pointerColour);
    EXPECT_NE(at(underMenu, 116, 51), pointerColour) << "the old place was not restored";
    EXPECT_NE(at(underMenu, int(menuX) + 20, int(canvas->OverLastY) + 20), hosttest::background) << "no menu";

    canvas->StopMenu(false, true);
    ASSERT_FALSE(canvas->OverPocture);
    prefmo::uimouserDraw(canvas, 0);
    EXPECT_EQ(canvas->uimousevisible, 1);
    EXPECT_EQ(canvas->OverLastX, 515);
    EXPECT_EQ(canvas->OverLastY, 200);
    EXPECT_EQ(at(screen(), 520, 210), pointerColour);
    canvas->OverStop(false);
}

// The system pointer goes blank over the window, the canvas and an open
// overlay window on the first pass and again after 50 more passes.
TEST_F(DrawnPointer, TheSystemPointerIsHiddenEveryFiftyFirstPass)
{
    QWidget overlay;
    overlayMod::overlaywinopen = 1;
    overlayMod::overlaywin = &overlay;
    settings(1, 0, 0, 0, 0);
    pointerAt(100, 50);

    prefmo::uimouserDraw(canvas, 0);
    EXPECT_TRUE(blank(canvas->canvas()));
    EXPECT_TRUE(blank(main->window.get()));
    EXPECT_TRUE(blank(&overlay));
    EXPECT_TRUE(canvas->uimousecurs);
    EXPECT_EQ(prefmo::uimousev[5], 50);

    canvas->canvas()->setCursor(Qt::ArrowCursor);
    for (int pass = 0; pass < 50; ++pass)
        prefmo::uimouserDraw(canvas, 0);
    EXPECT_EQ(prefmo::uimousev[5], 0);
    EXPECT_FALSE(blank(canvas->canvas()));
    prefmo::uimouserDraw(canvas, 0);
    EXPECT_TRUE(blank(canvas->canvas()));
    EXPECT_EQ(prefmo::uimousev[5], 50);

    overlayMod::overlaywinopen = 0;
    overlayMod::overlaywin = nullptr;
    canvas->OverStop(false);
}

// In the background, or with "ui mouse" off, a pass draws nothing and does
// not count down; without a picture the pass draws nothing either.
TEST_F(DrawnPointer, NothingIsDrawnInTheBackgroundOrWithoutAPicture)
{
    struct Case {
        const char* what;
        bool background;
        std::int64_t on;
        bool picture;
        std::int64_t counterAfter;
    };
    for (const Case& c : {Case{"in the background", true, 1, true, 7}, Case{"switched off", false, 0, true, 7},
                          Case{"no picture", false, 1, false, 6}}) {
        SCOPED_TRACE(c.what);
        settings(c.on, 10, 0, 5, 0);
        prefmo::uimousev[5] = 7;
        app().AppLostFocus = c.background;
        const Ref<Pocture> picture = prefmo::uimousep;
        if (!c.picture)
            prefmo::uimousep = nullptr;
        pointerAt(100, 50);
        prefmo::uimouserDraw(canvas, 0);
        EXPECT_FALSE(canvas->OverPocture);
        EXPECT_EQ(canvas->uimousevisible, 0);
        EXPECT_EQ(prefmo::uimousev[5], c.counterAfter);
        EXPECT_NE(at(screen(), 116, 51), pointerColour);
        prefmo::uimousep = picture;
        app().AppLostFocus = false;
    }
}

// A skinned dialog in front with a canvas of its own gets the pointer,
// without the offsets; the main canvas stays as it was.
TEST_F(DrawnPointer, ADialogInFrontGetsThePointerWithoutOffsets)
{
    auto dialog = New<windowm>();
    auto dialogCanvas = New<pgui>();
    dialogCanvas->canvas()->resize(300, 200);
    dialogCanvas->Construct();
    dialogCanvas->unlock();
    auto* layout = new QVBoxLayout(dialog.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialogCanvas->canvas());
    dialog->resize(300, 200);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    clock.advanceTicks(100); // past the main window's bring-back guard
    dialog->BringToFront();
    ASSERT_EQ(Globals::fwindow(0), dialog.get());

    settings(1, 10, 0, 5, 0);
    pointerAt(dialogCanvas->canvas(), 100, 50);
    prefmo::uimouserDraw(canvas, 0);
    EXPECT_FALSE(canvas->OverPocture);
    EXPECT_EQ(dialogCanvas->uimousevisible, 1);
    EXPECT_EQ(dialogCanvas->OverLastX, 100);
    EXPECT_EQ(dialogCanvas->OverLastY, 50);
    EXPECT_EQ(at(dialogCanvas->dbpv->pv->image(), 102, 52), pointerColour);
    EXPECT_TRUE(blank(dialogCanvas->canvas()));

    dialogCanvas->OverStop(false);
    dialog->hide();
    dialogCanvas->Destruct(0);
}

// The skin's own pointer with its mask over a panel: the panel shows through
// around the pointer's shape, the shape stands at the shifted place.
TEST_F(DrawnPointer, TheSkinPointerShowsOverAPanel)
{
    prefmo::uimousep = imageModul::giff(QStringLiteral("curs"), QStringLiteral("curs_mask"));
    ASSERT_TRUE(prefmo::uimousep);
    const Color panelColour{200, 200, 40};
    auto panel = hosttest::Fixture::filled(panelColour, 50, 20, 300, 120);
    canvas->adder(0, panel, 50, 20, false, false);
    canvas->DrawAll(nullptr, false, 0);

    settings(1, 10, 0, 5, 0);
    pointerAt(100, 50);
    prefmo::uimouserDraw(canvas, 0);
    const QImage shown = screen();
    EXPECT_TRUE(guitest::saveScreen("ui-settings", "pointer-skin", shown.copy(50, 20, 300, 120).scaled(900, 360)));
    int covered = 0;
    for (int y = 50; y < 50 + int(prefmo::uimousep->height()); ++y)
        for (int x = 115; x < 115 + int(prefmo::uimousep->width()); ++x)
            covered += at(shown, x, y) != panelColour;
    EXPECT_GT(covered, 20) << "no pointer shape at the shifted place";
    EXPECT_LT(covered, int(prefmo::uimousep->width() * prefmo::uimousep->height())) << "the mask is lost";
    for (int y = 40; y < 90; ++y)
        for (int x = 60; x < 114; ++x)
            ASSERT_EQ(at(shown, x, y), panelColour) << x << "," << y;
    canvas->OverStop(false);
}
