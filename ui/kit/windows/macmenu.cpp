#include "ui/kit/windows/macmenu.h"

#include "app/appobject.h"
#include "ui/kit/windows/mainwindowview.h"


using platform::MenuItem;
using platform::Ref;
using Kind = platform::MenuItem::Kind;

void MacMenu::Build()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
    Untitled8();
    installHandlers();
}

namespace {

// The quit items run the main menu's "Quit" once there is a main window, so
// that every way of quitting is that one command; before it they make the
// application's close request, after the platform's own handling of the
// choice has ended, since quitting tears the windows down.
bool quit()
{
    if (Globals::mainView().present())
        Globals::mainView().MainMenuSelection(QStringLiteral("Quit"));
    else
        app().RequestQuitSoon();
    return true;
}

} // namespace

void MacMenu::installHandlers()
{
    if (const Ref<MenuItem> file = Menu(QStringLiteral("FileMenu")))
        if (const Ref<MenuItem> item = file->Child(QStringLiteral("FileQuit")))
            item->handler = quit;
    if (const Ref<MenuItem> help = Menu(QStringLiteral("SupportHelp"))) {
        if (const Ref<MenuItem> item = help->Child(QStringLiteral("SupportQuit")))
            item->handler = quit;
        app().InstallHelpMenuHandlers(*help);
    }
}

const Ref<MacMenu>& MacMenu::instance()
{
    static const Ref<MacMenu> menu = [] {
        auto made = platform::New<MacMenu>();
        made->Build();
        return made;
    }();
    return menu;
}

Ref<MenuItem> MacMenu::addMenu(const QString& name, const QString& caption)
{
    auto menu = platform::New<MenuItem>(name, caption);
    Append(menu);
    return menu;
}

void MacMenu::Untitled0()
{
    addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"))
        ->Append(platform::New<MenuItem>(QStringLiteral("FileQuit"), QStringLiteral("&Quit"), Kind::Quit));
}

void MacMenu::Untitled1() { addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit")); }
void MacMenu::Untitled2() { addMenu(QStringLiteral("TabsMenu"), QStringLiteral("Tabs")); }
void MacMenu::Untitled3() { addMenu(QStringLiteral("MainListMenu"), QStringLiteral("Main List")); }
void MacMenu::Untitled4() { addMenu(QStringLiteral("MixMenu"), QStringLiteral("Mix")); }
void MacMenu::Untitled5() { addMenu(QStringLiteral("DecksMenu"), QStringLiteral("Decks")); }
void MacMenu::Untitled6() { addMenu(QStringLiteral("DevicesMenu"), QStringLiteral("Devices")); }
void MacMenu::Untitled7() { addMenu(QStringLiteral("ViewMenu"), QStringLiteral("View")); }

void MacMenu::Untitled8()
{
    const Ref<MenuItem> help = addMenu(QStringLiteral("SupportHelp"), QStringLiteral("Help"));
    struct Fixed {
        const char* name;
        const char* caption;
        Kind kind;
    };
    // The platform would move the quit, preferences and application-menu
    // kinds to its application menu; without one they stay here.
    const Fixed items[] = {
        {"SupportQuit", "Quit", Kind::Quit},
        {"SupportPreferences", "Preferences...", Kind::Preferences},
        {"SupportAboutZembrio", "About Zembrio", Kind::ApplicationMenu},
        {"HelpCheckForUpdate", "Check For Update...", Kind::ApplicationMenu},
        {"HelpDocumentation", "Documentation", Kind::Plain},
        {"HelpLicenseAgreement", "License Agreement", Kind::Plain},
        {"HelpZembrioWebsite", "Zembrio Website", Kind::Plain},
    };
    for (const Fixed& f : items)
        help->Append(platform::New<MenuItem>(QString::fromLatin1(f.name), QString::fromLatin1(f.caption), f.kind));
}
