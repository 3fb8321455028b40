// A new user's first minutes on a laptop's screen: the program started with
// a fresh home on a 1280 x 800 screen shows its window inside the screen
// with the library list's rows in view; "About Zembrio" opened from the
// application menu by clicks and closed by the window's close leaves the
// program running; Ctrl+N on the main window makes a playlist. Grabs to
// build/screens/ui-newcomer/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "model/library/tabmodule.h"
#include "model/lists/plitli.h"
#include "ui/kit/dialogs/aboutwin.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QPointer>
#include <QWindow>

using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-newcomer");

class FirstRun : public roadtest::StartedProgram {
protected:
    // A laptop's screen with a 25-pixel menu bar at its top; the window as
    // the first start makes it, not enlarged by the user.
    static void SetUpTestSuite()
    {
        screen = {0, 0, 1280, 800, 0, 25, 1280, 775};
        userEnlarges = false;
        StartedProgram::SetUpTestSuite();
    }

    void SetUp() override
    {
        StartedProgram::SetUp();
        activate();
    }

    static void activate()
    {
        main()->window->raise();
        main()->window->activateWindow();
        (void)QTest::qWaitForWindowActive(main()->window.get());
        view()->setFocus(Qt::OtherFocusReason);
    }
};

TEST_F(FirstRun, OnASmallScreenTheWindowFitsAboutClosesAndCtrlNMakesAPlaylist)
{
    // The first window lies inside the screen's room below the menu bar and
    // shows the library list with rows.
    QTest::qWait(300);
    const QRect available(screen.availableLeft, screen.availableTop, screen.availableWidth, screen.availableHeight);
    const QRect frame = main()->window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "window at " << frame.x() << "," << frame.y() << ", " << frame.width()
                                           << " x " << frame.height();
    const Ref<plistertsyd>& library = mawra::tlistview;
    ASSERT_TRUE(library && mawra::tlist);
    EXPECT_TRUE(library->s_Visibleget());
    EXPECT_GT(mawra::tlist->Height(), 100);
    EXPECT_GE(mawra::tlist->TotalVisiblefloor(), 3);
    EXPECT_TRUE(QRect(QPoint(0, 0), view()->size()).contains(roadtest::onCanvas(library)));
    guitest::saveScreen(grabs, QStringLiteral("firstrun-window"), main()->interf->dbpv->pv->image());

    // "About Zembrio" from the application menu, closed by its window's
    // close as the title bar's button closes it.
    const Ref<DMenu> application = openBarMenu(QStringLiteral("Zembrio"));
    ASSERT_TRUE(application) << "the application menu did not open";
    ASSERT_TRUE(clickMenuEntry(application, QStringLiteral("About Zembrio")));
    ASSERT_TRUE(guitest::waitUntil([] { return AboutWin::exists() && AboutWin::instance()->window(); }, 3000))
        << "the About window did not open";
    QPointer<QWidget> about = AboutWin::instance()->window();
    ASSERT_TRUE(about);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about.data()));
    QTest::qWait(200);
    guitest::saveScreen(grabs, QStringLiteral("firstrun-about"), about->grab().toImage());
    about->windowHandle()->close();
    ASSERT_TRUE(guitest::waitUntil([] { return !AboutWin::exists(); }, 3000)) << "the About window stayed";
    QTest::qWait(300);
    EXPECT_TRUE(main()->window->isVisible());
    EXPECT_FALSE(app().Quitting);

    // Ctrl+N on the main window asks for a name and makes the playlist.
    activate();
    const qsizetype before = tabmodule::curlibp()->playlist.size();
    QTest::keyClick(view(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([] { return namewinSkin::exists(); }, 3000)) << "Ctrl+N asked for no name";
    QWidget* nameCanvas = namewinSkin::instance()->window()->pg()->canvas();
    QTest::keyClicks(nameCanvas, QStringLiteral("First Set"));
    QTest::keyClick(nameCanvas, Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !namewinSkin::exists(); }, 3000));
    EXPECT_EQ(tabmodule::curlibp()->playlist.size(), before + 1);
    bool made = false;
    for (const Ref<plitli>& playlist : tabmodule::curlibp()->playlist)
        made = made || playlist->Name() == QStringLiteral("First Set");
    EXPECT_TRUE(made) << "no playlist \"First Set\"";
    QTest::qWait(300);
    guitest::saveScreen(grabs, QStringLiteral("firstrun-playlist"), main()->interf->dbpv->pv->image());
}

} // namespace
