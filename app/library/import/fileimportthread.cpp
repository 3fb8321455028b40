#include "app/library/import/fileimportthread.h"

#include "app/files/audiofiletypes.h"
#include "app/globals/globalobjects.h"
#include "app/globals/globalsettings.h"
#include "model/songs/song.h"
#include "ui/kit/platform/threadsuiclass.h"

#include <QFileInfo>

using platform::FolderItem;
using platform::Ref;

namespace {

// The progress window's actions: 4 a file found (with the flag: finding is
// over), 5 a song added.
void post(std::int64_t kind, bool flag = false)
{
    if (Globals::threadsuip)
        Globals::threadsuip->add(kind, flag, 0, QString(), nullptr, {});
}

bool isLink(const Ref<FolderItem>& item) { return QFileInfo(item->NativePath()).isSymLink(); }

} // namespace

FileImportThread::~FileImportThread()
{
    if (State() == platform::ThreadState::NotRunning)
        return;
    Globals::StopFileImportThread = true;
    while (State() != platform::ThreadState::NotRunning)
        platform::SleepYielding(1);
}

bool FileImportThread::find(const Ref<FolderItem>& item, QList<Ref<FolderItem>>& found, bool chosen)
{
    if (Globals::StopFileImportThread)
        return false;
    if (!item || !item->Exists())
        return true;
    if (item->IsFolder()) {
        if (!chosen && isLink(item))
            return true;
        const int count = item->Count();
        for (int i = 1; i <= count; ++i)
            if (!find(item->Item(i), found, false))
                return false;
        return true;
    }
    if (AudioFileTypes::IsSupportedL(item)) {
        found.append(item);
        post(4);
    }
    platform::YieldToNextThread();
    return true;
}

void FileImportThread::Event_Run()
{
    QList<Ref<FolderItem>> found;
    bool going = true;
    for (const Ref<FolderItem>& item : files)
        if (!(going = find(item, found, true)))
            break;
    post(4, true);
    if (going) {
        for (const Ref<FolderItem>& file : found) {
            if (Globals::StopFileImportThread)
                break;
            // The body holds the application lock between yield points, so
            // the song is made and added as the main thread would.
            if (Globals::PathToSong(QString(), file, true, nullptr))
                post(5);
            platform::YieldToNextThread();
        }
    }
    done = true;
    Globals::StopFileImportThread = false;
}
