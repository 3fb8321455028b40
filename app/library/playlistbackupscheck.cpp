// The check at launch for backups an earlier run left behind, and their
// restore.
#include "app/library/playlistbackups.h"

#include "app/system/folderchooser.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/settings/folders/settingsfolders.h"
#include "model/lists/playlistsaveopts.h"
#include "model/transitions/playbackoptions.h"
#include "platform/folderitem.h"

#include <QStringList>

#include <QList>

using platform::FolderItem;
using platform::Ref;

namespace backups {

namespace {

// Null when the settings folder or its "backups" is missing, or when that name belongs to a file;
// both callers then have nothing to restore.
Ref<FolderItem> backupsFolder()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    const Ref<FolderItem> folder = settings ? settings->Child(QStringLiteral("backups")) : nullptr;
    return folder && folder->IsFolder() ? folder : nullptr;
}

// The folder's items whose names do not begin with ".", the last first.
QList<Ref<FolderItem>> backupList(const Ref<FolderItem>& folder)
{
    QList<Ref<FolderItem>> list;
    // Collecting the items first means that later moves and deletions do not disturb this walk.
    // Folders are listed too, so whoever goes through the list has to skip them.
    for (int index = folder->Count(); index >= 1; --index) {
        const Ref<FolderItem> item = folder->Item(index);
        if (item && !item->Name().startsWith(QLatin1Char('.')))
            list.append(item);
    }
    return list;
}

// The text after the last dot: "Set.v2.zembrioplist" gives "zembrioplist". A name without a dot,
// or ending in one, gives an empty string.
QString extension(const Ref<FolderItem>& item)
{
    const QString name = item->Name();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// True for exactly one item whose extension matches in any letter case. The size is tested first,
// so list[0] is not read from an empty list.
bool single(const QList<Ref<FolderItem>>& list, const char* kind)
{
    return list.size() == 1 && extension(list[0]).compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

// Folders stay, and so do names beginning with ".", which backupList left out.
void deleteAll(const QList<Ref<FolderItem>>& list)
{
    for (const Ref<FolderItem>& item : list)
        if (!item->IsFolder())
            item->Delete();
}

// The backup goes into the folder under its name or a free numbered one,
// and leaves "backups" only once the copy is there with the backup's size.
// The copy, or nothing when it failed (the backup stays).
Ref<FolderItem> moveInto(const Ref<FolderItem>& backup, const Ref<FolderItem>& folder)
{
    const Ref<FolderItem> target = libpaths::ChildMultiple(folder, backup->Name(), 0, 0);
    if (!target)
        return nullptr;
    // Read before the copy is made, as the measure the copy has to meet.
    const qint64 size = backup->Length();
    backup->CopyFileTo(*target);
    const Ref<FolderItem> copy = platform::New<FolderItem>(target->NativePath());
    // The backup is deleted only if the copy reported no error, exists and has the same length: a
    // 4096-byte backup with a 1024-byte copy returns null and stays.
    if (backup->LastErrorCode() != 0 || !copy->Exists() || copy->Length() != size)
        return nullptr;
    backup->Delete();
    return copy;
}

// One status message naming the backups whose copies failed.
void reportKept(const QStringList& kept)
{
    if (!kept.isEmpty())
        Globals::MessD(QStringLiteral("Could not copy, kept in the backups folder: ") + kept.join(QStringLiteral(", ")),
                       0);
}

} // namespace

void playlistBackupsCheck()
{
    if (const Ref<FolderItem> folder = backupsFolder()) {
        const QList<Ref<FolderItem>> list = backupList(folder);
        if (!list.isEmpty()) {
            // Only a lone item gets the specific wording; two playlists already get the general
            // question.
            const QString question = single(list, "zembrioplist")
                                         ? QStringLiteral("Restore unsaved playlist from previous session?")
                                     : single(list, "zembrioedit")
                                         ? QStringLiteral("Restore unsaved editor document from previous session?")
                                         : QStringLiteral("Restore unsaved documents from previous session?");
            // The second question appears only when the first answer was not 1, so deleteAll needs
            // two refusals in a row.
            if (Globals::messAsker(question, QString(), QString(), QString(), 0) == 1
                || Globals::messAsker(question, QString(), QString(), QString(), 0) == 1)
                playlistBackupsRestore();
            else
                deleteAll(list);
        }
    }
    // Set last and on every path, even without a folder or backups. Until then playlistBackupsMake
    // returns early, so no cycle adds files while the questions or the restore are under way.
    playlistBackupsCheckok = true;
}

void playlistBackupsRestore()
{
    const Ref<FolderItem> folder = backupsFolder();
    if (!folder)
        return;
    const QList<Ref<FolderItem>> list = backupList(folder);
    // A lone editor document skips the folder choice: it goes straight to the Documents folder and
    // is not opened here.
    if (single(list, "zembrioedit")) {
        const Ref<FolderItem> documents = Module1::SpecialFolder_Documents();
        const Ref<FolderItem> restored = documents ? documents->Child(QStringLiteral("Zembrio Comp Restored")) : nullptr;
        if (!restored)
            return;
        Globals::CreateAsFolderM(restored);
        if (!moveInto(list[0], restored)) {
            reportKept({list[0]->Name()});
            return;
        }
        Globals::MessD(QStringLiteral("Opened document was saved to the 'Documents' folder"), 0);
        return;
    }
    const auto dialog = platform::New<UISelectFolderDialog>();
    // Leaves only by a return: after a folder was chosen and the list worked through, or after
    // giving up the backups was confirmed.
    for (;;) {
        dialog->prompttext = QStringLiteral("Select a folder to save the playlist/comps to");
        dialog->initialdirectory = platform::SpecialFolder::Desktop();
        if (const Ref<FolderItem> chosen = dialog->showmodal()) {
            QStringList kept;
            for (const Ref<FolderItem>& backup : list) {
                if (backup->IsFolder())
                    continue;
                // Taken before moveInto, which deletes the backup when it succeeds.
                const QString name = backup->Name();
                // From here on the copy is used, since a moved backup is gone. Its extension
                // decides whether it is opened, and a failed copy does not stop the remaining
                // ones.
                const Ref<FolderItem> copy = moveInto(backup, chosen);
                if (!copy)
                    kept.append(name);
                else if (Module1::namext(copy->Name()).compare(playlistSaveOpts::extension(), Qt::CaseInsensitive) == 0
                         && playbackOptions::saveOpts)
                    playbackOptions::saveOpts->Open(copy);
            }
            reportKept(kept);
            return;
        }
        if (Globals::messAsker(QStringLiteral("Are you sure you want to cancel saving the unsaved documents?"),
                               QString(), QString(), QString(), 0)
            == 1) {
            deleteAll(list);
            return;
        }
    }
}

} // namespace backups
