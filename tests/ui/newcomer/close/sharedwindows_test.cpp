// The shared windows of the running program, each opened as the program
// opens it and closed by the platform's close (what the title bar's close
// button sends), then opened again and closed by Escape: the program runs
// on after every close and the next opening makes a fresh window. The About
// and License Agreement windows show the bundle's credits and licence texts.
// Grabs to build/screens/ui-newcomer/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "platform/gui/window.h"
#include "platform/variant.h"
#include "ui/dialogs/lagwin.h"
#include "ui/dialogs/prefwin/prefwin.h"
#include "ui/kit/dialogs/aboutviewer.h"
#include "ui/kit/dialogs/aboutwin.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "ui/kit/dialogs/askforname.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/dialogs/quitwin.h"
#include "ui/kit/dialogs/updatewin.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/library/filebrowserwin.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QPointer>
#include <QWindow>

using platform::New;
using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-newcomer");

// A choice in the main window's menu bar, as the platform menu hands it on.
void menuCommand(const QString& action)
{
    auto menu = New<DMenu>();
    auto item = New<DMenuitem>();
    item->text = action;
    menu->Items.push_back(item);
    menu->SelectedItem(0);
    Globals::mainWindow->Osxmenu(menu);
}

// The visible drawn window in front of the main window, or nothing.
windowm* frontDialog()
{
    for (platform::Window* window : platform::WindowStack::FrontToBack())
        if (auto* drawn = dynamic_cast<windowm*>(window);
            drawn && drawn->isVisible() && drawn != Globals::mainWindow->window.get() && drawn->pg())
            return drawn;
    return nullptr;
}

// The first control of that class on the window's canvas.
template <class C> Ref<C> controlOf(windowm& window)
{
    for (const Ref<sc>& control : window.pg()->Controls)
        if (platform::IsA<C>(control))
            return platform::Cast<C>(control);
    return nullptr;
}

// A shared window: how the program opens it, whether one is open and
// whether Escape closes it (the update notice and the wait window take no
// keys: they close by their buttons, their opener or the platform).
struct SharedWindow {
    const char* name;
    std::function<void()> open;
    std::function<bool()> isOpen;
    bool escapeCloses = true;
};

const std::vector<SharedWindow>& sharedWindows()
{
    static const std::vector<SharedWindow> windows{
        {"About Zembrio", [] { app()._SupportAboutZembrio_Action(); }, [] { return AboutWin::exists(); }},
        // In its reading mode the licence takes no key.
        {"License Agreement", [] { app()._HelpLicenseAgreement_Action(); }, [] { return lagwin::exists(); }, false},
        {"Preferences", [] { app()._SupportPreferences_Action(); }, [] { return PrefWin::exists(); }},
        {"File Browser", [] { menuCommand(QStringLiteral("Add to Library...")); },
         [] { return FileBrowserWin::exists(); }},
        {"folder chooser",
         [] {
             const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
             chooser->action = QStringLiteral("newcomer folder");
             chooser->Construct(1);
             chooser->Show();
         },
         [] { return SingleFileBrowserWin::exists(); }},
        {"update notice",
         [] {
             updatewin::instance()->Construct();
             updatewin::instance()->ShowModeless();
         },
         [] { return updatewin::exists(); }, false},
        {"quit question",
         [] {
             QuitWin::instance()->Construct();
             QuitWin::instance()->ShowModeless();
         },
         [] { return QuitWin::exists(); }},
        {"name",
         [] {
             Module1::askforname_opts(Globals::mainWindow->window.get(), QStringLiteral("Set 1"),
                                      QStringLiteral("newcomer name"), nullptr, 60, 60);
         },
         [] { return namewinSkin::exists(); }},
        {"value",
         [] { valuewin::instance()->Construct(nullptr, QStringLiteral("120"), QStringLiteral("newcomer value")); },
         [] { return valuewin::exists(); }},
        {"question",
         [] {
             areyousurewinskin::instance()->Open(QStringLiteral("Remove the songs?"), QStringLiteral("newcomer question"),
                                                 platform::Variant(), QString(), QString());
         },
         [] { return areyousurewinskin::exists(); }},
        {"wait",
         [] {
             waitWin::instance()->Construct(QStringLiteral("Working"), 1);
             waitWin::instance()->ShowModeless();
         },
         [] { return waitWin::exists(); }, false},
    };
    return windows;
}

class SharedWindows : public roadtest::StartedProgram {
protected:
    // Opens the window and returns it once it shows in front.
    static QPointer<windowm> opened(const SharedWindow& shared)
    {
        shared.open();
        windowm* window = nullptr;
        guitest::waitUntil([&] { return (window = frontDialog()) != nullptr; }, 3000);
        return window;
    }
    // The program runs on: its main window shows and its canvas draws.
    static void expectRunning(const char* after)
    {
        SCOPED_TRACE(after);
        ASSERT_TRUE(Globals::mainWindow);
        EXPECT_TRUE(main()->window->isVisible());
        main()->interf->DrawAll(nullptr, false, 0);
        EXPECT_FALSE(main()->interf->dbpv->pv->image().isNull());
    }
};

} // namespace

TEST_F(SharedWindows, ClosedByThePlatformThenByEscapeTheProgramRunsOn)
{
    for (const SharedWindow& shared : sharedWindows()) {
        SCOPED_TRACE(shared.name);
        QPointer<windowm> window = opened(shared);
        ASSERT_TRUE(window) << "did not show";
        ASSERT_TRUE(shared.isOpen());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        // The title bar's close: the window system asks the platform window
        // to close.
        window->windowHandle()->close();
        QTest::qWait(50);
        EXPECT_FALSE(window) << "the window was let go";
        EXPECT_FALSE(shared.isOpen()) << "the holder let go of it";
        expectRunning("after the platform's close");

        window = opened(shared);
        ASSERT_TRUE(window) << "did not show a second time";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        QTest::keyClick(window->pg()->canvas(), Qt::Key_Escape);
        QTest::qWait(50);
        EXPECT_EQ(!window, shared.escapeCloses) << "Escape";
        EXPECT_EQ(shared.isOpen(), !shared.escapeCloses);
        expectRunning("after Escape");
        if (window) {
            window->windowHandle()->close();
            QTest::qWait(50);
            EXPECT_FALSE(window || shared.isOpen()) << "the platform's close after Escape";
        }
        QTest::qWait(20);
    }
}

// The About window shows the name and version, then the credits; the
// License Agreement window the licence's first line as its caption and the
// agreement under it.
TEST_F(SharedWindows, AboutAndLicenceShowTheBundlesTexts)
{
    app()._SupportAboutZembrio_Action();
    QPointer<windowm> about = frontDialog();
    ASSERT_TRUE(about && AboutWin::exists());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about.data()));
    const QStringList aboutRows = AboutWin::instance()->aboutviewerp->rows;
    EXPECT_TRUE(aboutRows.contains(QStringLiteral("Zembrio")));
    EXPECT_EQ(aboutRows.filter(QStringLiteral("Made by the Zembrio developers")).size(), 1)
        << aboutRows.join('|').toStdString();
    EXPECT_GT(aboutRows.size(), 10);
    EXPECT_TRUE(guitest::saveScreen(grabs, QStringLiteral("about"), about->grab().toImage()));
    about->windowHandle()->close();
    QTest::qWait(50);
    ASSERT_FALSE(AboutWin::exists());

    app()._HelpLicenseAgreement_Action();
    QPointer<windowm> licence = frontDialog();
    ASSERT_TRUE(licence && lagwin::exists());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(licence.data()));
    const Ref<labelsc> caption = lagwin::instance()->RevisionCaption;
    const Ref<RevisionFieldsc> body = lagwin::instance()->RevisionField;
    ASSERT_TRUE(caption && body);
    EXPECT_EQ(caption->TextValue, QStringLiteral("License Agreement"));
    EXPECT_GT(body->RowCount(), 10);
    EXPECT_FALSE(body->rows.filter(QStringLiteral("No warranty")).isEmpty()) << body->rows.join('|').toStdString();
    EXPECT_TRUE(body->rows.filter(QStringLiteral("License Agreement")).isEmpty()) << "the caption is not in the body";
    EXPECT_TRUE(guitest::saveScreen(grabs, QStringLiteral("licence"), licence->grab().toImage()));
    licence->windowHandle()->close();
    QTest::qWait(50);
    EXPECT_FALSE(lagwin::exists());
}
