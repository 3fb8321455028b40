#include "app/lifecycle/unhandledexception.h"

#include "app/appobject.h"
#include "app/lifecycle/crashreport.h"
#include "app/lifecycle/logmod.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "platform/guard.h"
#include "recording/recdonewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/keybmod.h"
#include "ui/kit/widgets/scexcept.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplereditorsc.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

namespace {

bool isReviewWindow(platform::Window* window)
{
    for (const platform::Ref<RecDoneWin>& review : RecDoneWin::openWindows()) {
        if (review->window == window)
            return true;
    }
    return false;
}

// Closes the window in front unless it is the main window, clearing the
// open flag of the kinds of window that keep one, and shows the main window.
void closeFrontWindow()
{
    platform::Window* front = Globals::fwindow(0);
    const platform::Ref<maw> main = Globals::mainWindow;
    windowm* mainWindow = main ? main->window.get() : nullptr;
    if (!front || front == mainWindow)
        return;
    if (front == keybmod::shortwin)
        keybmod::shortwinopen = false;
    if (front == keybmod::MidiWin)
        keybmod::midiwinopen = false;
    if (isReviewWindow(front))
        amo::IsRecordingEditor = false;
    front->close();
    if (mainWindow)
        mainWindow->show();
}

// What a failure typically leaves half done in the interface.
void repairInterface()
{
    if (mawra::samplereditor && mawra::samplereditor->samplersource)
        mawra::samplereditor->samplersource->LoadingMode = false;
    closeFrontWindow();
}

void redrawMainCanvas()
{
    if (const platform::Ref<maw> main = Globals::mainWindow; main && main->interf)
        main->interf->DrawAll(nullptr, false, 0);
}

bool onMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

bool App::Event_UnhandledException(std::exception_ptr exception)
{
    const QString report = crashreport::Build(exception);
    if (!LaunchFinished) {
        logmod::logtofile(report, 0);
        // Nothing is on screen yet: whoever started the program also reads
        // why it ended.
        std::fprintf(stderr, "Zembrio could not start:\n%s\n", report.toLocal8Bit().constData());
        // Quit mode 2 lets the close request end the program at once,
        // without asking and without saving anything.
        prefmo::quitmode = 2;
        RequestQuit();
        // The platform then ends the program with status 1.
        return false;
    }
    // A worker thread's failure repairs the windows from the main thread,
    // the only one that may touch them.
    if (onMainThread()) {
        repairInterface();
    } else if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, [] { platform::Guard(repairInterface); }, Qt::QueuedConnection);
    }
    scexcept::quarantineLast();
    logmod::logtofile(report, 0);
    if (onMainThread())
        redrawMainCanvas();
    return true;
}

void App::WriteLog(const QString& text)
{
    const platform::Ref<platform::FolderItem> folder = prefmo::GetSettingsFolder(0);
    if (!folder)
        return;
    logmod::appendToRegularFile(QDir(folder->NativePath()).filePath(QStringLiteral("ExceptionLog")),
                                text.toUtf8() + '\n');
}

namespace applifecycle {

bool UnhandledException(std::exception_ptr exception) { return app().Event_UnhandledException(exception); }

void InstallUnhandledExceptionHandler() { platform::SetUnhandledExceptionHandler(UnhandledException); }

} // namespace applifecycle
