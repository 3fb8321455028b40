// The application's close request, made by the menus' Quit and the main
// window's close: unless the close is cancelled, the files are saved and the
// event loop ends with status 0.
#include "app/appobject.h"

#include "base/settings/prefmo.h"

#include <QCoreApplication>

void App::CloseRequest()
{
    // Quit mode 2 ends the program at once, saving nothing (a failed
    // start-up).
    if (prefmo::quitmode == 2) {
        QCoreApplication::exit(1);
        return;
    }
    // Event_CancelClose asks, and once the start-up has finished runs the
    // shut-down, which saves every file.
    if (Event_CancelClose())
        return;
    launchModeFile(1);
    QCoreApplication::exit(0);
}
