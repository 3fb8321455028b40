// Adding folders and files to the library. The walk and the making of the
// library tracks run here, on the calling thread, one file after another;
// the library list shows the new tracks when it returns.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "app/files/audiofiletypes.h"
#include "app/globals/globalsettings.h"
#include "app/library/songfromfile.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/thread.h"
#include "ui/kit/platform/filelistmbsv.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/libfunctions.h"
#include "ui/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"

#include <QFileInfo>

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace {

// An import of this many new tracks or more saves the song database at once.
constexpr qsizetype saveAfter = 31;

// A folder reached through a symbolic link inside a walked folder is not
// entered: a link back up would never end the walk.
bool linkedFolder(const Ref<FolderItem>& item) { return QFileInfo(item->NativePath()).isSymLink(); }

// The supported audio files of the item: a file itself, a folder's own
// files in its listing's (name) order, then those of its sub-folders.
void collect(const Ref<FolderItem>& item, bool top, QList<Ref<FolderItem>>& files)
{
    if (!item || !item->Exists() || Globals::StopFileImportThread)
        return;
    if (!item->IsFolder()) {
        if (AudioFileTypes::IsSupportedL(item))
            files.append(item);
        return;
    }
    if (!top && linkedFolder(item))
        return;
    const auto listing = platform::New<fileListMBSV>(item);
    QList<Ref<FolderItem>> folders;
    for (std::int64_t i = 0; i < listing->Count(); ++i) {
        const Ref<FolderItem> entry = listing->item(i);
        if (entry->IsFolder())
            folders.append(entry);
        else if (AudioFileTypes::IsSupportedL(entry))
            files.append(entry);
    }
    for (const Ref<FolderItem>& folder : folders)
        collect(folder, false, files);
}

} // namespace

void maw::AddToLibrary(const Ref<plitli>& target, std::int64_t position, const std::vector<Ref<FolderItem>>& items)
{
    MoreGlobals::lastimportplaylistClear();
    threadbasefolders = items;
    if (threadbasefolders.empty())
        return;
    Globals::StopFileImportThread = false;
    const Ref<plitli> destination = target == tabmodule::libraryPlaylist() ? nullptr : target;

    QList<Ref<FolderItem>> files;
    for (const Ref<FolderItem>& item : threadbasefolders)
        collect(item, true, files);

    const qsizetype before = tabmodule::trackdict()->Count();
    QList<Ref<plit>> added;
    for (const Ref<FolderItem>& file : files) {
        if (Globals::StopFileImportThread)
            break;
        // A file that cannot be read gives no song and is passed over.
        const Ref<Song> song = Globals::FileToSong(file, false);
        if (!song)
            continue;
        LibFunctions::AddTrackToDB(song, false, false, 0);
        // The library's own song of that path, also when it held it before.
        const Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
        const QString path = song->path();
        const Ref<Song> standing = tracks->HasKey(path) ? tracks->Value(path).ObjectValue<Song>() : song;
        added.append(platform::New<plit>(standing));
        platform::YieldToNextThread();
    }
    const qsizetype imported = tabmodule::trackdict()->Count() - before;

    // The completion of the import.
    if (imported >= saveAfter)
        app().SaveDB(0);
    LibFunctions::AfterImport();
    if (destination && !added.isEmpty()) {
        const std::int64_t at = std::clamp<std::int64_t>(position, 0, destination->itemvalue.size());
        destination->Insert(at, added);
        // The list that shows the playlist shows the new rows selected.
        for (const Ref<songListsc>& list : {Ref<songListsc>(mawra::sublist), Ref<songListsc>(mawra::requestsbox),
                                            Ref<songListsc>(mawra::drawerlist)}) {
            if (list && list->Current && list->Current->playlist == destination) {
                list->Load(-1);
                list->SetSelection(at, added.size());
            }
        }
    }
    if (mawra::tlist)
        mawra::tlist->Load(-1);
}
