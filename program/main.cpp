// Zembrio's entry point: the application whose events all enter the program
// through the guard, the drawn dialogs, and the open event, posted so that
// the start-up chain runs inside the event loop.

#include "app/appobject.h"
#include "base/dialogs/dialogwindows.h"
#include "app/lifecycle/unhandledexception.h"
#include "platform/guard.h"
#include "base/dialogs/actioncontainer.h"
#include "tools/toolsteps.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/dialogs/openfailedwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/artwork/artworkscanwin.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/video/compvidwin.h"
#include "ui/main/assembly/applicationhooks.h"
#include "ui/main/assembly/interfaceanswers.h"
#include "ui/main/maw.h"
#include "ui/pictures/web/engine/webengineview.h"
#include "program/zembrioapplication.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    // The picture window's web view over the web engine; installed before
    // the application exists, which the engine needs.
    webengineview::install();
    ZembrioApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    applifecycle::InstallUnhandledExceptionHandler();
    maw::InstallModelRequests();
    static DrawnWindows windows;
    // A confirmed dialog's named action runs in the main window's action
    // buffer, within the confirming call.
    windows.actionBuffer = &maw::DialogAnswer;
    SetWindows(&windows);
    openfailedwin::Install();
    artworkscanwin::Install();
    // The interface's answers to the layers below, before any panel is built.
    InstallInterfaceAnswers();
    installApplicationHooks();
    installToolSteps();

    App& zembrio = app();
    zembrio.quitRequest = [&zembrio] { zembrio.CloseRequest(); };
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, [&zembrio](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            zembrio.Event_Activate();
        else
            zembrio.Event_Deactivate();
    });
    QTimer::singleShot(0, [&zembrio] { zembrio.Event_Open(); });
    const int status = application.exec();
    // The windows go while the application still exists.
    if (const platform::Ref<maw> main = Globals::mainWindow) {
        Globals::mainWindow = nullptr;
        if (main->interf)
            main->interf->Destruct(0);
        main->window = nullptr;
    }
    // So does the video window, which the file browser keeps.
    FileBrowserModule::videowin.clear();
    return status;
}
