// The handlers of the platform menu bar's Help menu. Most hand the choice to
// the main window's menu dispatcher as the action text its drawn menu bar
// produces, so both menus do one and the same thing.
#include "app/appobject.h"
#include "base/common/helppage.h"
#include "base/common/module1.h"
#include "base/dialogs/dialogwindows.h"
#include "platform/gui/menubar.h"
#include "ui/dialogs/revisionwin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/main/maw.h"

#include <QRegularExpression>

#include <utility>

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

// The licence text's caption and body: the caption is the text before its
// first line end (LF, CR or CR LF) and the body the rest; a text without a
// line end is all body under "License Agreement".
std::pair<QString, QString> captionAndBody(const QString& text)
{
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end < 0)
        return {QStringLiteral("License Agreement"), text};
    const qsizetype body = text.mid(end, 2) == QStringLiteral("\r\n") ? end + 2 : end + 1;
    return {text.left(end), text.mid(body)};
}

} // namespace

bool App::_HelpCheckForUpdate_Action() { return forward(QStringLiteral("Check for Update...")); }
bool App::_HelpZembrioWebsite_Action() { return forward(QStringLiteral("Zembrio Website")); }
bool App::_SupportAboutZembrio_Action() { return forward(QStringLiteral("About Zembrio")); }
bool App::_SupportPreferences_Action() { return forward(QStringLiteral("Preferences...")); }
bool App::_HelpDocumentation_Action() { return forward(QStringLiteral("Guides")); }

bool App::_HelpLicenseAgreement_Action()
{
    // Viewing only: the agreement is shown and nothing about its acceptance
    // changes.
    const auto [caption, body] = captionAndBody(Module1::gettextfile_text(QStringLiteral("lag")));
    platform::New<textareawin>()->Construct(body, caption);
    return false;
}

bool App::_HelpWhatsNew_Action()
{
    const platform::Ref<revisionwin> window = revisionwin::instance();
    window->Construct();
    window->Show();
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

bool App::_HelpHelp_Action() { return false; }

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
