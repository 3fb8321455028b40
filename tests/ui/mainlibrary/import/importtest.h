// The folder import on the started program: generated WAV folders in the
// test's home, the wait for an import to complete through the program's own
// timers, and a way to stop the worker at a known point. The worker is a
// cooperative thread: it runs only while the main thread yields, so the test
// yields until the worker has posted what it waits for and then suspends
// it, which keeps it where it is while the test looks and clicks.
#pragma once

#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/files/addtolibrarythread.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "app/library/import/drops/filedropparser.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/thread.h"
#include "app/system/threadsuiclass.h"
#include "ui/library/folders/faddwin.h"
#include "model/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

namespace importtest {

inline const QString label = QStringLiteral("ui-library-import");

using platform::Ref;

// The file names of the entries, in order.
inline QStringList fileNames(const QList<Ref<plit>>& entries)
{
    QStringList names;
    for (const Ref<plit>& entry : entries)
        names.append(entry && entry->oso ? QFileInfo(QUrl(entry->oso->path()).toLocalFile()).fileName()
                                         : QStringLiteral("<none>"));
    return names;
}

inline QList<Ref<plit>> rows(const Ref<songListsc>& list)
{
    QList<Ref<plit>> entries;
    for (std::int64_t row = 0; row < list->ListCount(); ++row)
        entries.append(list->plit(row));
    return entries;
}

inline const QList<Ref<plit>>& library() { return tabmodule::libraryPlaylist()->itemvalue; }

// The one fixture of the test program: the started program goes at the end
// of a test suite, so every test of the program is in this one.
class Import : public roadtest::StartedProgram {
protected:
    void TearDown() override
    {
        if (thread() && thread()->State() == platform::ThreadState::Suspended)
            thread()->Resume();
        imported();
    }

    static Ref<AddToLibraryThread> thread() { return main()->AddFolderThread; }
    static QPoint libraryListMiddle()
    {
        const Ref<songListsc> list = mawra::tlist;
        return QPoint(int(list->Left() + list->Width() / 2), int(list->Top() + list->Height() / 2));
    }

    // Short tones at the relative paths of a new folder of the home; the
    // folder's path.
    static QString folderOf(const QString& name, const QStringList& files)
    {
        const QString folder = roadtest::homeFolder(name);
        for (const QString& file : files)
            roadtest::writeTone(folder + QLatin1Char('/') + file, 0.1, 440);
        return folder;
    }
    static void writeText(const QString& path)
    {
        QFile text(path);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not audio");
    }
    static std::vector<Ref<platform::FolderItem>> items(const QStringList& paths)
    {
        std::vector<Ref<platform::FolderItem>> made;
        for (const QString& path : paths)
            made.push_back(platform::New<platform::FolderItem>(path));
        return made;
    }

    // Every add asked for has been completed by the slow pass, within the
    // time (the program's timers run while the test waits).
    static bool imported(int milliseconds = 10000)
    {
        return guitest::waitUntil(
            [] { return !main()->folderAddRunning && main()->folderAddRequests.empty(); }, milliseconds);
    }

    // Yields to the worker until it has posted a found file (or ended), then
    // suspends it; whether it posted one. Nothing else runs meanwhile: the
    // main thread handles no events here.
    static bool stopAtFirstFound()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 10000) {
            platform::YieldToNextThread();
            for (const Ref<threadsuiclassitem>& item : Globals::threadsuip->pending()) {
                if (item->index == 4 && !item->bval) {
                    thread()->Suspend();
                    return true;
                }
            }
            if (main()->AddFolderThreadRefresh)
                return false;
        }
        return false;
    }

    // The progress window as drawn.
    static QImage grabProgress()
    {
        const Ref<faddwin> progress = faddwin::openWindow();
        if (!progress || !progress->window())
            return {};
        progress->Main->DrawAll(nullptr, false, 0);
        return progress->window()->grab().toImage();
    }
};

} // namespace importtest
