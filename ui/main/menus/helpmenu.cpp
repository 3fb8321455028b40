// The handlers of the platform menu bar's Help menu. Most hand the choice to
// the main window's menu dispatcher as the action text its drawn menu bar
// produces, so both menus do one and the same thing.
#include "app/appobject.h"
#include "base/common/helppage.h"
#include "base/common/module1.h"
#include "base/dialogs/dialogwindows.h"
#include "platform/gui/menubar.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/main/maw.h"

namespace {

// A one-entry drawn menu with the action text, its entry selected, handed to
// the main window.
bool forward(const QString& action)
{
    auto menu = platform::New<DMenu>();
    auto item = platform::New<DMenuitem>();
    item->text = action;
    menu->Items.push_back(item);
    menu->SelectedItem(0);
    if (const platform::Ref<maw> main = Globals::mainWindow)
        main->Osxmenu(menu);
    return true;
}

} // namespace

bool App::_HelpCheckForUpdate_Action() { return forward(QStringLiteral("Check for Update...")); }
bool App::_HelpZembrioWebsite_Action() { return forward(QStringLiteral("Zembrio Website")); }
bool App::_SupportAboutZembrio_Action() { return forward(QStringLiteral("About Zembrio")); }
bool App::_SupportPreferences_Action() { return forward(QStringLiteral("Preferences...")); }
bool App::_HelpDocumentation_Action() { return forward(QStringLiteral("Guides")); }

// Viewing only: the main window opens the agreement in its reading mode.
bool App::_HelpLicenseAgreement_Action() { return forward(QStringLiteral("License Agreement")); }

bool App::_HelpWhatsNew_Action()
{
    platform::New<textareawin>()->Construct(Module1::gettextfile_text(QStringLiteral("revision")),
                                            QStringLiteral("What's New?"));
    return forward(QStringLiteral("What's New?"));
}

bool App::_HelpVersionStatusOnline_Action()
{
    CheckVersion(1);
    return false;
}

bool App::_HelpHelpWWW_Action()
{
    Module1::ShowhelpWWW();
    return false;
}

bool App::_HelpHelp_Action()
{
    helperw();
    return true;
}

void App::InstallHelpMenuHandlers(platform::MenuItem& menu)
{
    using Handler = bool (App::*)();
    static const std::pair<const char*, Handler> handlers[] = {
        {"HelpCheckForUpdate", &App::_HelpCheckForUpdate_Action},
        {"HelpZembrioWebsite", &App::_HelpZembrioWebsite_Action},
        {"SupportAboutZembrio", &App::_SupportAboutZembrio_Action},
        {"SupportPreferences", &App::_SupportPreferences_Action},
        {"HelpDocumentation", &App::_HelpDocumentation_Action},
        {"HelpLicenseAgreement", &App::_HelpLicenseAgreement_Action},
        {"HelpWhatsNew", &App::_HelpWhatsNew_Action},
        {"HelpVersionStatusOnline", &App::_HelpVersionStatusOnline_Action},
        {"HelpHelpWWW", &App::_HelpHelpWWW_Action},
        {"HelpHelp", &App::_HelpHelp_Action},
    };
    for (const auto& [name, handler] : handlers) {
        if (menu.Name == QLatin1String(name))
            menu.handler = [this, handler = handler] { return (this->*handler)(); };
    }
    for (int i = 0; i < menu.Count(); ++i)
        InstallHelpMenuHandlers(*menu.Item(i));
}
