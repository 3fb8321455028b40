/*
 * Queues names and arms a one-shot timer, whose event takes them off the front and calls the
 * matching ExportModule import or export.
 */
#include "ui/main/window/mainthreadtimer.h"

#include "app/library/export/exportmodule.h"
#include "platform/thread.h"

void MainThreadTimer::addAction(const QString& name)
{
    action.append(name);
    SetMode(platform::TimerMode::Single);
    SetPeriod(100);
}

void MainThreadTimer::Event_Action()
{
    // Tested anew each turn, so a name posted by a running action still runs in this firing.
    while (!action.isEmpty()) {
        const QString name = action.takeFirst();
        if (name.compare(QLatin1String("import playlists..."), Qt::CaseInsensitive) == 0)
            ExportModule::ImportListFromFile();
        else if (name.compare(QLatin1String("export Playlists..."), Qt::CaseInsensitive) == 0)
            ExportModule::ExportListToFile();
        if (!action.isEmpty())
            platform::YieldToNextThread();
    }
}
