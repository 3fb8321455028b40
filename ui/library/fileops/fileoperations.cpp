/*
 * Moves the files of list entries to the Trash, or copies or moves them into a folder, and then
 * reloads the lists. A transfer has two stages: moveto or copyto fills the shared movecopytotemp
 * and opens the folder chooser, and movecopyto works through that list with the folder it is
 * given. Both runs find files with ResolvePath and judge success by looking at the disk again
 * through lookedUp. Failures are counted on the way and reported after the loop.
 */
#include "ui/library/fileops/fileoperations.h"

#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/system/systemqueries.h"
#include "app/library/playlistfiles.h"
#include "base/common/numbertext.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/filemod.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/files/filelookup.h"
#include "model/library/tabmodule.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "model/library/filebrowserstate.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "platform/binarystream.h"
#include "platform/clock.h"
#include "platform/folderitem.h"
#include "platform/usercancel.h"
#include "ui/dialogs/valuedialogs.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::FolderItem;
using platform::Ref;

namespace FileBrowserModule {

namespace {

// The item anew by its parent and name, so that its state is read from disk.
Ref<FolderItem> lookedUp(const Ref<FolderItem>& item)
{
    // A separate object on the same path also keeps that path when the first one is moved or
    // renamed, which the before-and-after checks below depend on. The item must not be null.
    return platform::New<FolderItem>(item->NativePath());
}

// Two lines for each file found, at the end of the log in the Documents
// folder; a log that cannot be opened is left out.
void logMove(const Ref<FolderItem>& source, const Ref<FolderItem>& destination)
{
    const Ref<FolderItem> documents = Module1::SpecialFolder_Documents();
    const Ref<FolderItem> log = documents ? documents->Child(QStringLiteral("Zembrio_move_copy_log.txt")) : nullptr;
    if (!log)
        return;
    const Ref<platform::BinaryStream> stream =
        log->Exists() ? platform::BinaryStream::Open(*log, true) : platform::BinaryStream::Create(*log, false);
    if (!stream)
        return;
    // Writing starts at the end, so earlier runs stay in the log; for a new file the end is 0.
    stream->SetPosition(stream->Length());
    stream->Write((QStringLiteral("orig: ") + libpaths::AbsolutePathd(source) + QLatin1Char('\n')).toUtf8());
    // This is the destination folder, not the final file name: the line is written before a name
    // clash is settled, so files skipped later are logged too.
    stream->Write((QStringLiteral("new: ") + libpaths::AbsolutePathd(destination) + QLatin1Char('\n')).toUtf8());
    stream->Close();
}

// The run's progress in the wait window, at most every two seconds.
class Progress {
public:
    // The clock starts with the run, so a run that ends within 120 ticks opens no window.
    Progress(bool copy, qsizetype total) : copy_(copy), total_(total), last_(platform::Ticks()) {}

    void step(qsizetype position)
    {
        // Ticks run at 60 a second. Started at 1000, a step at 1120 is still too early and one at
        // 1121 goes through. The time is looked at between files, so one long copy delays the next
        // report.
        if (platform::Ticks() - last_ <= 120)
            return;
        last_ = platform::Ticks();
        const Ref<waitWin> wait = waitWin::instance();
        // The first step that is due opens the window; the count is written from the next due step
        // on.
        if (!waitwinopen) {
            wait->Construct(copy_ ? QStringLiteral("File Copy...") : QStringLiteral("File Move..."), 1);
            wait->ShowModeless();
        } else if (wait->labelit) {
            wait->labelit->Text(QStringLiteral("%1 of %2").arg(position).arg(total_));
        }
    }
    void close()
    {
        if (waitwinopen && waitWin::exists())
            waitWin::instance()->Closer(0);
    }

private:
    bool copy_;
    qsizetype total_;
    std::int64_t last_;
};

} // namespace

void openinfilebrowser(const Ref<FolderItem>& folder)
{
    ++openinfilebrowserCalls;
    openinfilebrowserFolder = folder;
}

std::int64_t getplitListFileSize(const QList<Ref<plit>>& entries, std::int64_t& size)
{
    std::int64_t count = 0;
    size = 0;
    for (const Ref<plit>& entry : entries) {
        // A null entry or a file that is not found adds to neither figure. Files of 100 and 250
        // bytes plus one missing give a count of 2 and a size of 350.
        if (const Ref<FolderItem> file = entry ? FileLookupModule::ResolvePath(entry, QString(), false, 0) : nullptr) {
            size += file->Length();
            ++count;
        }
    }
    return count;
}

void movetrashask()
{
    const Ref<plitli>& trash = prefmo::trashplaylist;
    // A missing preference reads as 0, so the trash counts as off until it is set to 1.
    if (!Globals::Prefs || Globals::Prefs->Int(QStringLiteral("enable trash"), 0) != 1 || !trash)
        return;
    std::int64_t size = 0;
    const std::int64_t count = getplitListFileSize(trash->itemvalue, size);
    if (count == 0)
        return;
    const QString question = QStringLiteral("Are you sure you want to move %1 files (%2) to your computer trash?")
                                 .arg(count)
                                 .arg(Globals::FormatSize(size));
    if (Globals::messAsker(question, QString(), QString(), QString(), 0) == 1)
        movetrash();
}

std::int64_t movetrash()
{
    const Ref<plitli>& trash = prefmo::trashplaylist;
    std::int64_t failed = 0;
    const Ref<FolderItem> trashFolder = platform::SpecialFolder::Trash();
    if (trash && trashFolder && Globals::Prefs && Globals::Prefs->Int(QStringLiteral("enable trash"), 0) == 1) {
        Globals::existsC(trashFolder);
        // Going backwards keeps the loop right while entries are removed: taking out entry 2 moves
        // entry 3 down to 2, but 3 has already been handled.
        for (qsizetype i = trash->itemvalue.size() - 1; i >= 0; --i) {
            const Ref<plit> entry = trash->itemvalue[i];
            const Ref<FolderItem> file = entry ? FileLookupModule::ResolvePath(entry, QString(), false, 0) : nullptr;
            // These entries are passed over without counting as failures, and they stay on the
            // trash list.
            if (!file || !entry->oso)
                continue;
            const std::int64_t id = entry->oso->LibraryUniqueID;
            filemod::ClearOldFile(file);
            // Remembers the old place, because after the move the path of the moved item is read
            // to find the new one.
            const Ref<FolderItem> before = lookedUp(file);
            FolderItem moving(file->NativePath());
            moving.MoveFileTo(*trashFolder);
            // Only a song whose file reached the Trash leaves the players and
            // lists; the others stay where they are, and on the trash list.
            if (moving.LastErrorCode() != 0 || lookedUp(before)->Exists() || !lookedUp(Ref<FolderItem>(platform::New<FolderItem>(moving.NativePath())))->Exists()) {
                ++failed;
                continue;
            }
            // From here on the file is in the Trash. The song's library number serves to clear it
            // from the players first and then from the lists.
            for (const Ref<ppla>& player : mawra::pla)
                if (player)
                    player->Clearfile(id);
            for (const Ref<ppla>& player : {mainwindow::PreviewPlayer, mawra::editorplayer, mawra::transitionpreview[0],
                                            mawra::transitionpreview[1]})
                if (player)
                    player->Clearfile(id);
            for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview) {
                if (!view)
                    continue;
                if (view->pla)
                    view->pla->Clearfile(id);
                if (view->placue)
                    view->placue->Clearfile(id);
            }
            for (const Ref<plitLibrary>& library : tabmodule::libraries()) {
                if (!library)
                    continue;
                for (const Ref<plitli>& playlist : library->playlist)
                    if (playlist)
                        playlist->removefile(id);
                if (library->library)
                    library->library->removefile(id);
            }
            for (const Ref<plitli>& special : {Globals::RecentlyPlayed, Globals::DrawerListTemp, Globals::MasterPlaylist})
                if (special)
                    special->removefile(id);
            trash->itemvalue.removeAt(i);
        }
    }
    if (failed > 0)
        Globals::MessD(QStringLiteral("%1 files could not be moved to the Trash and were kept").arg(failed), 0);
    if (const Ref<songListsc>& list = mawra::sublist)
        list->Load(-1);
    if (const Ref<songListsc>& list = mawra::tlist) {
        // The playlist renews its file browser entries before the list loads, so that the load
        // shows the new state.
        if (list->Current && list->Current->playlist)
            list->Current->playlist->updatefilebrowserlist();
        list->Load(-1);
    }
    if (const Ref<songListsc>& list = mawra::drawerlist)
        list->Load(-1);
    return failed;
}

void convertListStart() { ++convertListStartCalls; }

Ref<FolderItem> folderVolume(const Ref<FolderItem>& item)
{
    Ref<FolderItem> volume = item;
    while (volume) {
        const Ref<FolderItem> parent = volume->Parent();
        // The climb ends at an item without a parent or at one whose parent has the same path;
        // without the second test a root that names itself as parent would loop forever. A null
        // item gives null.
        if (!parent || parent->NativePath() == volume->NativePath())
            break;
        volume = parent;
    }
    return volume;
}

void moveto(std::int64_t mode, const std::vector<Ref<plit>>& entries)
{
    movecopytotemp.clear();
    for (const Ref<plit>& entry : entries)
        movecopytotemp.append(entry);
    prefmo::selectfoldersc(mode == 0 ? QStringLiteral("move to") : QStringLiteral("copy to"));
}

void copyto(const std::vector<Ref<plit>>& entries) { moveto(1, entries); }

MoveCopyCounts movecopyto(std::int64_t mode, const Ref<FolderItem>& destination)
{
    MoveCopyCounts counts;
    if (!destination)
        return counts;
    const bool copy = mode == 1;
    Globals::messaskerchecked = -1;
    const QString destinationPath = libpaths::AbsolutePathd(destination);
    Progress progress(copy, movecopytotemp.size());
    // Counting from 1 lets p serve as the number shown in "p of total"; the index is one less.
    for (qsizetype p = 1; p <= movecopytotemp.size(); ++p) {
        const Ref<plit>& entry = movecopytotemp[p - 1];
        const Ref<FolderItem> source = entry ? FileLookupModule::ResolvePath(entry, QString(), false, 0) : nullptr;
        if (!source || !source->Exists()) {
            ++counts.missing;
            continue;
        }
        logMove(source, destination);
        progress.step(p);

        // A file already in the destination stays as it is: nothing to move.
        const Ref<FolderItem> sourceFolder = source->Parent();
        // Compared as absolute paths. Copying ends here too, so a file is not duplicated inside
        // its own folder.
        if (sourceFolder && libpaths::AbsolutePathd(sourceFolder) == destinationPath) {
            if (platform::UserCancelled())
                break;
            continue;
        }

        Ref<FolderItem> target = destination->Child(source->Name());
        Ref<FolderItem> setAside;
        QString setAsideName;
        if (target && target->Exists()) {
            const std::int64_t answer =
                Globals::messAsker(QStringLiteral("File with same name already exists at that location!"),
                                   QStringLiteral("Cancel"), QStringLiteral("Rename"), QStringLiteral("Replace"), 1);
            // Answer 1 is Rename and 2 is Replace. Any other answer skips this file, and the run
            // goes on with the next.
            if (answer == 1) {
                target = libpaths::ChildMultiple(destination, source->Name(), 0, 0);
            } else if (answer == 2) {
                setAsideName = target->Name();
                // The old file is renamed to a free "temp_" name instead of being deleted at once,
                // so it can be restored if the transfer fails.
                const Ref<FolderItem> free = libpaths::ChildMultiple(destination, QStringLiteral("temp_"), 0, 0);
                setAside = lookedUp(target);
                if (free)
                    setAside->SetName(free->Name());
                // The target is fetched anew, since the old file should no longer hold the name.
                // If no free name was found or the name is still taken, the replacement is counted
                // as failed and the source stays.
                target = destination->Child(source->Name());
                if (!free || lookedUp(target)->Exists()) {
                    ++counts.failedReplacements;
                    continue;
                }
            } else {
                continue;
            }
        }
        if (!target)
            continue;

        bool done = false;
        // Read before the transfer, while the source is certainly still in its place.
        const qint64 size = source->Length();
        // Within one volume the file itself can be moved; across volumes a move becomes a copy
        // followed by deleting the source.
        const bool sameVolume = libpaths::AbsolutePathd(folderVolume(destination))
                                == libpaths::AbsolutePathd(folderVolume(source));
        if (!copy && sameVolume) {
            // Checked like the other ways: the file stands at the target and
            // has left its place.
            const Ref<FolderItem> before = lookedUp(source);
            source->MoveFileTo(*target);
            done = lookedUp(target)->Exists() && !lookedUp(before)->Exists();
            if (!done)
                ++counts.failedMoves;
        } else {
            source->CopyFileTo(*target);
            const Ref<FolderItem> made = lookedUp(target);
            // A plain copy just has to exist. For a move the length must match and be at least 1,
            // since the source is deleted next: 500 of 500 bytes passes, 480 of 500 fails, and an
            // empty file counts as failed and keeps its source.
            done = made->Exists() && (copy || (made->Length() == size && size >= 1));
            if (!done)
                ++counts.failedCopies;
            else if (!copy)
                source->Delete();
        }
        // The file set aside goes once the new one stands in its place, and
        // gets its name back when it does not.
        if (setAside) {
            // The old name is given back just when nothing stands at the target. If a partial copy
            // is there, the old file keeps its "temp_" name.
            if (done)
                setAside->Delete();
            else if (!lookedUp(target)->Exists())
                setAside->SetName(setAsideName);
        }
        // Asked after the file and its set-aside copy are settled, so a cancel takes effect
        // between two files.
        if (platform::UserCancelled())
            break;
    }

    progress.close();
    // A move to another volume that fails was counted as a failed copy, so it is reported here and
    // not in the "Move failed" message.
    if (counts.failedCopies > 0)
        Globals::MessD(QStringLiteral("Copy failed for %1 items").arg(counts.failedCopies), 0);
    if (counts.missing > 0)
        Globals::MessD(QStringLiteral("%1 files were missing and were skipped").arg(counts.missing), 0);
    if (counts.failedReplacements + counts.failedMoves > 0)
        Globals::MessD(QStringLiteral("Move failed for %1 items").arg(counts.failedReplacements + counts.failedMoves), 0);
    if (const Ref<songListsc>& list = mawra::tlist) {
        if (list->Current && list->Current->playlist)
            list->Current->playlist->updatefilebrowserlist();
        list->Load(-1);
    }
    return counts;
}

} // namespace FileBrowserModule
