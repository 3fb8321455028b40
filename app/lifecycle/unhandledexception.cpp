#include "app/lifecycle/unhandledexception.h"

#include "app/appobject.h"
#include "app/lifecycle/crashreport.h"
#include "app/lifecycle/interfacesteps.h"
#include "app/lifecycle/logmod.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "platform/guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

namespace {

void repairInterface() { lifecycle::run(lifecycle::interfacesteps().repairinterface); }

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
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    lifecycle::run(steps.quarantinecontrol);
    logmod::logtofile(report, 0);
    if (onMainThread())
        lifecycle::run(steps.redrawmainwindow);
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
