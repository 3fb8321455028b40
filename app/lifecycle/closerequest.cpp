// The application's close request, made by the menus' Quit and the main
// window's close: unless the close is cancelled, the files are saved and the
// event loop ends with status 0.
#include "app/appobject.h"

#include "app/settings/prefmo.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "ui/kit/windows/windowm.h"

#include <QCoreApplication>

bool App::Event_CancelClose() { return false; }

void App::CloseRequest()
{
    // Quit mode 2 ends the program at once, saving nothing (a failed
    // start-up).
    if (prefmo::quitmode == 2) {
        QCoreApplication::exit(1);
        return;
    }
    if (Event_CancelClose())
        return;
    windowm::quittingv = true;
    SaveDB(0);
    WritePlaylists(0);
    imageModul::initPrefs(1);
    QuitApp();
    launchModeFile(1);
    QCoreApplication::exit(0);
}
