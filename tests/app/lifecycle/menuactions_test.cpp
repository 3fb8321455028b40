// The main window's menu commands, chosen on a real offscreen main window:
// through clicks on its drawn menu bar, through the shortcut path for the
// commands its menus do not list, and through the platform menu bar's Quit
// and Help items. Each choice must reach its command; grabs of the open
// menus go to build/screens/app-lifecycle/.
#include "tests/ui/kit/dialogs/noticestest.h"

#include "app/appobject.h"
#include "base/common/messagetable.h"
#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/ipod/ipodparser.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/desktop.h"
#include "base/system/macfullscreen.h"
#include "platform/folderitem.h"
#include "platform/gui/menubar.h"
#include "platform/volumes.h"
#include "tests/platform/scratch.h"
#include "tests/support/vorta_standin.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/sourcesext.h"
#include "ui/registry/mawra.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/assembly/applicationhooks.h"
#include "ui/dialogs/lagwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/main/maw.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <optional>

using platform::New;
using platform::Ref;
using Reply = ScriptedWindows::Reply;

namespace {

class MenuActions : public noticestest::Fixture {
protected:
    void SetUp() override
    {
        bundle = platform::executableDirectory();
        engine.emplace();
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::SetUp();
        // The interface's steps (the notes window among them), as the
        // program installs them.
        installApplicationHooks();
        SetWindows(&windows);
        Globals::MessInit();
        QDir(prefmo::GetSettingsFolder(2)->NativePath()).removeRecursively();
        app().AfterActivate();
        app().ReadSetupDicts();
        app().AfterRestore();
        prefmo::UpdateValues(0);
        app().ReadSettingsRest();
        prefmo::quitmode = 0;
        app().quitRequest = [this] { ++requests; };
        savedOpener = Globals::SetURLOpener([this](const QUrl& url) {
            opened.append(url.toString());
            return true;
        });

        // Wide enough for every title of the bar.
        macfullscreenmodule::mawwidth = 1000;
        macfullscreenmodule::mawheight = 600;
        main = maw::Instance();
        main->ConstructWindow();
        main->mawMenuBar->Construct();
        main->Ready();
        main->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        main->ShowGrophics();
        VortaStandin::clear();
    }
    void TearDown() override
    {
        if (main && main->interf && main->interf->CurrentMenu)
            main->interf->StopMenu(true, false);
        Globals::SetURLOpener(savedOpener);
        app().quitRequest = nullptr;
        app().notesp = nullptr;
        prefmo::quitmode = 0;
        FileBrowserModule::SetChooser(nullptr);
        Globals::mainWindow = nullptr;
        main = nullptr;
        SetWindows(&drawn);
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        noticestest::Fixture::TearDown();
    }

    QWidget* view() const { return main->interf->canvas(); }

    // Clicks the title on the drawn bar, grabs its open menu and clicks the
    // row of that text.
    void choose(const QString& title, const QString& text, const QString& grab = {})
    {
        const Ref<DMenuBar> bar = main->mawMenuBar;
        QTest::qWait(400); // no double click with the last choice
        const auto t = bar->Items.indexOf(title);
        ASSERT_GE(t, 0) << title.toStdString();
        const QPoint at(int(bar->ItemLeft[std::size_t(t)] + bar->ItemWidth[std::size_t(t)] / 2), int(bar->hei / 2));
        QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        const Ref<DMenu> menu = main->interf->CurrentMenu;
        ASSERT_TRUE(menu) << "no menu under " << title.toStdString();
        std::size_t row = menu->Items.size();
        for (std::size_t i = 0; i < menu->Items.size(); ++i)
            if (menu->Items[i]->text == text)
                row = i;
        ASSERT_LT(row, menu->Items.size()) << text.toStdString() << " not in " << title.toStdString();
        const QPoint on(int(menu->left + 30), int(menu->top + menu->ItemTop[row] + menu->RowHeight() / 2));
        // Two steps, so that the pointer really moves onto the row also when
        // it rests there from the last choice.
        QTest::mouseMove(view(), on + QPoint(5, 0));
        QTest::mouseMove(view(), on);
        if (!grab.isEmpty()) {
            EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-lifecycle"), grab, main->interf->dbpv->pv->image()));
        }
        QTest::mouseClick(view(), Qt::LeftButton, {}, on);
        EXPECT_FALSE(main->interf->CurrentMenu) << "the choice closes the menu";
        QTest::qWait(10); // commands deferred past the menu's handling
    }
    // The path of a keyboard shortcut bound to a menu item.
    void shortcut(const QString& text)
    {
        main->interf->CallShortcutMainMenuSelection(QStringLiteral("__Edit Menu: ") + text);
        QTest::qWait(10);
    }
    QStringList questions()
    {
        QStringList asked;
        for (const QuestionWindow& q : windows.questions)
            asked << q.message;
        windows.questions.clear();
        return asked;
    }
    // The licence agreement open in its reading mode, with its one button
    // "Close"; closed again.
    static void expectLicenceForReading()
    {
        ASSERT_TRUE(lagwin::exists());
        const Ref<lagwin> licence = lagwin::instance();
        EXPECT_TRUE(licence->IsVisible());
        EXPECT_EQ(licence->mode1, 1);
        EXPECT_EQ(licence->okcancb[0]->Labeli, QStringLiteral("Close"));
        licence->Closer();
    }
    std::size_t engineReloads() const { return VortaStandin::calls({"conv_module_init"}).size(); }

    std::filesystem::path bundle;
    std::optional<VortaStandin> engine;
    ScriptedWindows windows;
    Ref<maw> main;
    int requests = 0;
    QStringList opened;
    std::function<bool(const QUrl&)> savedOpener;
};

TEST_F(MenuActions, TheDrawnBarsItemsRunTheirCommands)
{
    // Quit makes the application's close request.
    choose(QStringLiteral("Zembrio"), QStringLiteral("Quit"), QStringLiteral("menus-application"));
    EXPECT_EQ(requests, 1);

    // The Help items.
    choose(QStringLiteral("Help"), QStringLiteral("Guides"), QStringLiteral("menus-help"));
    choose(QStringLiteral("Help"), QStringLiteral("Zembrio Website"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("downloaddocumentation.html"))) << opened[0].toStdString();
    choose(QStringLiteral("Help"), QStringLiteral("License Agreement"));
    expectLicenceForReading();

    // The three-band wave switches: switched off nothing is asked; switched
    // on the reload of the decks' songs is offered, and "Yes" reloads them
    // with a fresh decoder module.
    const QString reload = QStringLiteral("Stop and reload songs?");
    const struct {
        const char* item;
        bool (*value)();
    } waves[] = {
        {"3-Band Wave Display", prefmo::triplewavesetting},
        {"3-Band Wave Display (Prelisten)", prefmo::triplewavesubsetting},
        {"3-Band Wave Display (Entire)", prefmo::triplewaveentiresetting},
    };
    for (const auto& w : waves) {
        SCOPED_TRACE(w.item);
        const QString item = QString::fromLatin1(w.item);
        if (w.value()) {
            choose(QStringLiteral("Decks"), item, QStringLiteral("menus-decks"));
            EXPECT_FALSE(w.value());
            EXPECT_TRUE(questions().isEmpty());
        }
        VortaStandin::clear();
        windows.Script(ScriptedWindows::PressEscape());
        choose(QStringLiteral("Decks"), item);
        EXPECT_TRUE(w.value());
        EXPECT_EQ(questions(), QStringList{reload});
        EXPECT_EQ(engineReloads(), 0u) << "refused";
        choose(QStringLiteral("Decks"), item);
        EXPECT_FALSE(w.value());
        windows.Script(ScriptedWindows::PressButton(2)); // Yes
        choose(QStringLiteral("Decks"), item);
        EXPECT_EQ(questions(), QStringList{reload});
        EXPECT_EQ(engineReloads(), 1u) << "reloaded";
    }
    EXPECT_EQ(requests, 1);
}

TEST_F(MenuActions, TheCommandsOutsideTheMenusRunFromTheirShortcutText)
{
    // "No Sound?" checks the levels and says what it found.
    shortcut(QStringLiteral("No Sound?"));
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text,
              QStringLiteral("None of the volume/crossfader controls being checked were incorrect."));

    // "Notes..." shows the application's notes window.
    app().notesp = New<edittextwin>();
    app().notesp->Construct();
    app().notesp->Closer();
    ASSERT_FALSE(app().notesp->IsVisible());
    shortcut(QStringLiteral("notes..."));
    EXPECT_TRUE(app().notesp->IsVisible()) << "letter case is ignored";
    if (app().notesp->window())
        EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-lifecycle"), QStringLiteral("menus-notes"),
                                        shown(*app().notesp->window())));
    app().notesp->Closer();

    // "Backup Settings..." writes the settings and copies their folder into
    // the chosen one.
    const QString destination = scratchFolder("menus-backup").NativePath();
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest&) {
        return platform::New<platform::FolderItem>(destination);
    });
    const QString version = prefmo::GetSettingsFolder(0)->Name();
    shortcut(QStringLiteral("Backup Settings..."));
    EXPECT_TRUE(QFile::exists(destination + QLatin1Char('/') + version + QStringLiteral("/ppreffs")));
    EXPECT_TRUE(QFile::exists(prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/ppreffs")));

    // "Erase App Data and Close..." asks twice; only two "Yes" mark the quit
    // as erasing and make the close request.
    const QString erase = QStringLiteral("Erase all user data for this application (all versions) and close?");
    const struct {
        const char* name;
        std::vector<Reply> replies;
        QStringList asked;
        bool erases;
    } cases[] = {
        {"No", {ScriptedWindows::PressButton(1)}, {erase}, false},
        {"Yes, then No", {ScriptedWindows::PressButton(2), ScriptedWindows::PressButton(1)}, {erase, erase}, false},
        {"Yes twice", {ScriptedWindows::PressButton(2), ScriptedWindows::PressButton(2)}, {erase, erase}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefmo::quitmode = 0;
        requests = 0;
        for (const Reply& r : c.replies)
            windows.Script(r);
        shortcut(QStringLiteral("Erase App Data and Close..."));
        EXPECT_EQ(questions(), c.asked);
        EXPECT_EQ(prefmo::quitmode, c.erases ? 1 : 0);
        EXPECT_EQ(requests, c.erases ? 1 : 0);
    }
    // The preferences can hide the command: it then does nothing at all.
    Globals::Prefs->SetInt(QStringLiteral("Hide erase exit menu"), 1);
    prefmo::quitmode = 0;
    requests = 0;
    shortcut(QStringLiteral("Erase App Data and Close..."));
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(requests, 0);
}

TEST_F(MenuActions, RefreshIpodsReadsTheMountedIpodsAndShowsThemInTheSourceList)
{
    // A temporary folder made a volume, holding an iPod database without data
    // sets.
    const QString volume = scratchFolder("REFRESHPOD").NativePath();
    QByteArray database("mhbd\x20\0\0\0\x20\0\0\0", 12);
    database += QByteArray(20, '\0');
    QDir().mkpath(volume + QStringLiteral("/iPod_Control/iTunes"));
    writeFile(volume + QStringLiteral("/iPod_Control/iTunes/iTunesDB"), database);
    const QStringList mounts{volume};
    platform::SetInjectedMountPoints(&mounts);
    for (Ref<platform::Dictionary>& tracks : Module2::iPodDict)
        tracks = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    app().ipodSync = New<iPodParser>();
    Globals::Prefs->SetInt(QStringLiteral("ipod support"), 1);
    // The program's lists, which the reading re-points and the source list
    // shows, as the start-up makes them.
    app().ReadPlaylists();

    // The source list the main window's sources panel makes, which this
    // window has not.
    ASSERT_FALSE(mawra::playlistmenuc);
    mawra::playlistmenuc = New<SourceListbox>();
    const bool madeSources = !mawra::sourcesextp;
    if (madeSources)
        mawra::sourcesextp = New<sourcesext>();
    // The library and main playlist lists, which the command reloads too.
    const Ref<songListsc> savedLists[] = {mawra::tlist, mawra::sublist};
    if (!mawra::tlist)
        mawra::tlist = New<songListsc>();
    if (!mawra::sublist)
        mawra::sublist = New<songListsc>();

    shortcut(QStringLiteral("Refresh iPods"));
    platform::SetInjectedMountPoints(nullptr);
    ASSERT_EQ(Module2::iPodLibrary.size(), 1);
    EXPECT_EQ(Module2::iPodLibrary[0]->Name(), QStringLiteral("REFRESHPOD"));
    EXPECT_GT(mawra::playlistmenuc->listnPlaylist(Module2::iPodLibrary[0]), 0) << "a row of the source list";
    mawra::playlistmenuc = nullptr;
    if (madeSources)
        mawra::sourcesextp = nullptr;
    mawra::tlist = savedLists[0];
    mawra::sublist = savedLists[1];

    Module2::iPodLibrary.clear();
    for (Ref<platform::Dictionary>& tracks : Module2::iPodDict)
        tracks = nullptr;
    app().ipodSync = nullptr;
}

TEST_F(MenuActions, TheItemIsNamedByItsBuiltWordingAndADisabledOneDoesNothing)
{
    const struct {
        const char* name;
        const char* text;
        const char* origText;
        bool disabled;
        int requests;
    } cases[] = {
        {"the built wording wins over the shown one", "Beenden", "Quit", false, 1},
        {"no built wording: the shown text", "QUIT", "", false, 1},
        {"a trailing blank is another text", "Quit ", "", false, 0},
        {"disabled", "Quit", "", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests = 0;
        auto menu = New<DMenu>();
        auto item = New<DMenuitem>();
        item->text = QString::fromLatin1(c.text);
        item->origText = QString::fromLatin1(c.origText);
        item->Disabled = c.disabled;
        menu->Items.push_back(item);
        menu->SelectedItem(0);
        main->interf->CallMainMenuSelection(menu);
        QTest::qWait(10);
        EXPECT_EQ(requests, c.requests);
    }
}

TEST_F(MenuActions, ThePlatformBarsQuitAndHelpItemsRunTheirCommands)
{
    const Ref<MacMenu> bar = MacMenu::instance();
    main->window->SetMenuBar(bar);
    bar->UpdateView();
    QMenuBar* shown = bar->View(main->window.get());
    ASSERT_TRUE(shown);
    // The action the platform shows for the model's item of that caption.
    const auto trigger = [&](const QString& menuCaption, const QString& caption) {
        for (QAction* top : shown->actions()) {
            if (!top->menu() || top->text().remove(QLatin1Char('&')) != menuCaption)
                continue;
            for (QAction* action : top->menu()->actions())
                if (action->text() == caption) {
                    action->trigger();
                    QTest::qWait(10);
                    return true;
                }
        }
        QStringList seen;
        for (QAction* top : shown->actions())
            if (top->menu())
                for (QAction* action : top->menu()->actions())
                    seen << top->text() + QLatin1Char('>') + action->text();
        ADD_FAILURE() << "no " << caption.toStdString() << " in " << seen.join(QLatin1Char('|')).toStdString();
        return false;
    };
    ASSERT_TRUE(trigger(QStringLiteral("Help"), QStringLiteral("Documentation")));
    ASSERT_TRUE(trigger(QStringLiteral("Help"), QStringLiteral("Zembrio Website")));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("downloaddocumentation.html"))) << opened[0].toStdString();
    ASSERT_TRUE(trigger(QStringLiteral("Help"), QStringLiteral("License Agreement")));
    expectLicenceForReading();
    EXPECT_EQ(requests, 0);
    ASSERT_TRUE(trigger(QStringLiteral("Help"), QStringLiteral("Quit")));
    EXPECT_EQ(requests, 1);

    // A drawn item mirrored into the platform bar runs the drawn command.
    const bool before = prefmo::triplewavesetting();
    ASSERT_TRUE(trigger(QStringLiteral("Decks"), QStringLiteral("3-Band Wave Display")));
    EXPECT_NE(prefmo::triplewavesetting(), before);
    main->window->SetMenuBar(nullptr);
}

} // namespace
