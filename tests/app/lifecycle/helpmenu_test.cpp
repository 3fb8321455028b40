// The Help menu of the platform menu bar: the handlers its items get, the
// choices handed to the main window's dispatcher as the drawn menu bar's
// action texts, and the handlers that act themselves.
#include "app/appobject.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/system/desktop.h"
#include "platform/gui/menubar.h"
#include "ui/dialogs/helpwin.h"
#include "ui/dialogs/lagwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/main/maw.h"

#include "tests/app/lifecycle/httpstub.h"
#include "tests/platform/qstring_printer.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/dialogs/revisionwin.h"
#include "ui/kit/skinmanager/skinchange.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// The main window's canvas, keeping the action texts it is handed.
class Dispatcher : public pgui {
public:
    // An ASSERT returns from the function that holds it, so a null menu or one without exactly one
    // item is never recorded. The choice travels as the text of that single item, selected at
    // index 0, and the item argument stays empty.
    void MainMenuSelection(const Ref<DMenu>& menu, const QString& item) override
    {
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->Items.size(), 1u);
        EXPECT_EQ(menu->SelectedItem(), 0);
        EXPECT_TRUE(item.isEmpty());
        actions.append(menu->Items[0]->text);
        if (act)
            maw::HelpMenuAction(menu->Items[0]->text);
    }
    QStringList actions;
    // Off, a choice ends as an entry in actions; on, the same text also goes through
    // maw::HelpMenuAction and takes effect.
    bool act = false;
};

// Records what a help choice leads to in three places: the dispatcher for menu actions, windows
// for dialogs, opened for URLs. SetUp installs the handlers last, on the shared MacMenu instance.
class HelpMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        previousWindows = SetWindows(&windows);
        Globals::mainWindow = New<maw>();
        dispatcher = New<Dispatcher>();
        Globals::mainWindow->interf = dispatcher;
        savedOpener = Globals::SetURLOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        app().InstallHelpMenuHandlers(*MacMenu::instance());
    }
    // Hands back what SetUp replaced. The URL opener and the dialog windows lead into members of
    // this fixture and would dangle in the globals after the test. The main window is let go while
    // the scripted windows and the settings are still in place.
    void TearDown() override
    {
        Globals::SetURLOpener(savedOpener);
        Globals::mainWindow = nullptr;
        SetWindows(previousWindows);
        Globals::Prefs = nullptr;
    }
    static Ref<platform::MenuItem> item(const QString& name)
    {
        return MacMenu::instance()->Menu(QStringLiteral("SupportHelp"))->Child(name);
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    Ref<Dispatcher> dispatcher;
    QList<QUrl> opened;
    std::function<bool(const QUrl&)> savedOpener;
};

// The dispatcher's act stays off, so each choice stops there, which is why no text window and no
// URL may turn up at the end.
TEST_F(HelpMenu, ThePlatformMenusItemsHandTheDrawnMenusActionsToTheMainWindow)
{
    const struct {
        const char* item;
        const char* action;
    } cases[] = {
        {"HelpCheckForUpdate", "Check for Update..."}, // the caption says "For"
        {"HelpZembrioWebsite", "Zembrio Website"},
        {"SupportAboutZembrio", "About Zembrio"},
        {"SupportPreferences", "Preferences..."},
        {"HelpDocumentation", "Guides"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        dispatcher->actions.clear();
        const Ref<platform::MenuItem> chosen = item(QString::fromLatin1(c.item));
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(chosen->Action()) << "handled";
        EXPECT_EQ(dispatcher->actions, QStringList{QString::fromLatin1(c.action)});
    }
    EXPECT_EQ(item(QStringLiteral("HelpCheckForUpdate"))->Text, QStringLiteral("Check For Update..."));
    EXPECT_TRUE(windows.textWindows.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

// Runs each choice twice, first through the platform item and then straight through
// maw::HelpMenuAction, and compares the two lists of effects that observed() gathers.
TEST_F(HelpMenu, AChoiceInThePlatformMenuDoesWhatTheSameChoiceInTheDrawnMenuDoes)
{
    // The dispatcher acts on the actions it is handed, as the main window's
    // does.
    dispatcher->act = true;
    HttpStub server;
    server.body = "";
    Globals::Prefs->SetStr(QStringLiteral("update server address"), server.address());
    // Turns the effects since the last call into strings and clears them, so each run is judged by
    // its own. Entries are grouped by kind, not by time. An open licence window is closed here,
    // since exists() would otherwise count it again for the next run.
    const auto observed = [&] {
        QStringList seen;
        for (const QUrl& url : opened)
            seen << QStringLiteral("url ") + url.toString();
        for (const Ref<textareawin>& w : windows.textWindows)
            seen << QStringLiteral("text window ") + w->title;
        for (const Ref<MessageWindow>& m : windows.messages)
            seen << QStringLiteral("message ") + m->text;
        if (lagwin::exists()) {
            seen << QStringLiteral("licence, mode ") + QString::number(lagwin::instance()->mode1);
            lagwin::instance()->Closer();
        }
        opened.clear();
        windows.textWindows.clear();
        windows.messages.clear();
        return seen;
    };
    const struct {
        const char* item;
        const char* action;
        int requests;
    } cases[] = {
        {"HelpCheckForUpdate", "Check for Update...", 1},
        {"HelpDocumentation", "Guides", 0},
        {"HelpZembrioWebsite", "Zembrio Website", 0},
        {"HelpLicenseAgreement", "License Agreement", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        observed();
        server.requests.clear();
        item(QString::fromLatin1(c.item))->Action();
        guitest::waitUntil([&] { return server.requests.size() == c.requests; });
        // The stub records a request before it sends the reply, so the count alone comes too
        // early: the further 100 ms let the answer arrive and take effect. Choices without a
        // request wait 0.
        QTest::qWait(c.requests ? 100 : 0);
        const QStringList fromPlatformMenu = observed();
        EXPECT_FALSE(fromPlatformMenu.isEmpty());
        ASSERT_TRUE(maw::HelpMenuAction(QString::fromLatin1(c.action)));
        // The requests are not cleared between the two runs, so the count is a total: 2 * 1 = 2
        // for the update check, 2 * 0 = 0 for the others.
        guitest::waitUntil([&] { return server.requests.size() == 2 * c.requests; });
        QTest::qWait(c.requests ? 100 : 0);
        EXPECT_EQ(observed(), fromPlatformMenu);
    }
    EXPECT_FALSE(maw::HelpMenuAction(QStringLiteral("Check for Update... ")))
        << "the whole text is compared";
}

TEST_F(HelpMenu, TheHandlersThatActThemselves)
{
    // The licence agreement goes to the main window, which shows it for
    // reading: its acceptance stays as it was.
    Globals::LicenseAgreementShownv2 = false;
    EXPECT_TRUE(item(QStringLiteral("HelpLicenseAgreement"))->Action());
    EXPECT_EQ(dispatcher->actions, QStringList{QStringLiteral("License Agreement")});
    EXPECT_FALSE(Globals::LicenseAgreementShownv2);
    dispatcher->actions.clear();

    // The items other menus may carry: a menu of their names gets their
    // handlers.
    auto extra = New<platform::MenuItem>(QStringLiteral("Extra"), QStringLiteral("Extra"));
    for (const char* name : {"HelpWhatsNew", "HelpVersionStatusOnline", "HelpHelpWWW", "HelpHelp", "Unknown"})
        extra->Append(New<platform::MenuItem>(QString::fromLatin1(name), QString::fromLatin1(name)));
    // Handlers go to items by name under whichever menu is passed: the whole menu bar in SetUp,
    // here a loose item with five children. A name that is not known keeps a null handler.
    app().InstallHelpMenuHandlers(*extra);
    EXPECT_FALSE(extra->Child(QStringLiteral("Unknown"))->handler);

    // The revision window is drawn with the skin's pictures.
    skintest::freshSkin();
    imageModul::UpdateSkin();
    EXPECT_TRUE(extra->Child(QStringLiteral("HelpWhatsNew"))->Action());
    ASSERT_TRUE(revisionwin::exists());
    EXPECT_TRUE(revisionwin::instance()->IsVisible());
    revisionwin::instance()->Closer();
    // The dispatcher only recorded the text, act being off, so the revision window was opened by
    // the handler itself.
    EXPECT_EQ(dispatcher->actions, QStringList{QStringLiteral("What's New?")});

    // The result is false although an address was opened, and likewise for the version status
    // below, so the effect is read from what was recorded, not from the return value.
    EXPECT_FALSE(extra->Child(QStringLiteral("HelpHelpWWW"))->Action());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toString().endsWith(QStringLiteral("/documentation"))) << opened[0].toString().toStdString();

    // The version status through the server.
    HttpStub server;
    server.body = "All fine.";
    Globals::Prefs->SetStr(QStringLiteral("update server address"), server.address());
    windows.textWindows.clear();
    EXPECT_FALSE(extra->Child(QStringLiteral("HelpVersionStatusOnline"))->Action());
    // The reply comes through the event loop, after Action() has returned; the ASSERT keeps the
    // next line from indexing an empty list.
    ASSERT_TRUE(guitest::waitUntil([&] { return !windows.textWindows.isEmpty(); }));
    EXPECT_EQ(windows.textWindows[0]->text, QStringLiteral("All fine."));
    EXPECT_EQ(server.requests.size(), 1);

    // Emptied so that the checks below show the help command using neither the dispatcher, a text
    // window nor a URL.
    dispatcher->actions.clear();
    windows.textWindows.clear();
    opened.clear();
    // The help command opens the help window itself.
    EXPECT_TRUE(extra->Child(QStringLiteral("HelpHelp"))->Action());
    QTest::qWait(20);
    EXPECT_TRUE(windowmod::helpwinVisible);
    EXPECT_TRUE(dispatcher->actions.isEmpty());
    EXPECT_TRUE(windows.textWindows.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    helpWin::instance()->close();
    QTest::qWait(20);
    EXPECT_FALSE(windowmod::helpwinVisible);
}

} // namespace
