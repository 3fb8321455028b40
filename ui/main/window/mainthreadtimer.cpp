#include "ui/main/window/mainthreadtimer.h"

#include "app/library/export/exportmodule.h"

void MainThreadTimer::addAction(const QString& name)
{
    queue.append(name);
    SetPeriod(100);
    SetMode(platform::TimerMode::Single);
}

void MainThreadTimer::Event_Action()
{
    while (!queue.isEmpty()) {
        const QString name = queue.takeFirst();
        if (name.compare(QLatin1String("import playlists..."), Qt::CaseInsensitive) == 0)
            ExportModule::ImportListFromFile();
        else if (name.compare(QLatin1String("export playlists..."), Qt::CaseInsensitive) == 0)
            ExportModule::ExportListToFile();
    }
}
