// The main window's menu actions of the Help menu and the application menu,
// whichever menu bar they were chosen in.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "app/common/helppage.h"
#include "app/files/folders.h"
#include "ui/kit/dialogs/aboutwin.h"

bool maw::HelpMenuAction(const QString& action)
{
    if (action == QLatin1String("Check for Update..."))
        app().CheckVersion(0);
    else if (action == QLatin1String("Version Status... (Online)"))
        app().CheckVersion(1);
    else if (action == QLatin1String("Zembrio Website"))
        Module1::ShowHomePage();
    else if (action == QLatin1String("Guides"))
        Globals::showDocumentation();
    else if (action == QLatin1String("License Agreement"))
        app()._HelpLicenseAgreement_Action();
    else if (action == QLatin1String("About Zembrio"))
    {
        AboutWin::instance()->Construct();
        AboutWin::instance()->ShowModeless();
    }
    else
        return false;
    return true;
}
