// The song-list menu's "Rename": the file of the first selected entry gets
// the name the user types, with its old extension. The typed text is a file
// name, so it is checked before anything changes on disk: no path parts,
// no NUL, and no name another file of the folder already has (the folder's
// child lookup ignores letter case, and so does this check). The rename
// itself never replaces a file; the song follows only a rename that took
// place.
#include "ui/main/maw.h"

#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "model/files/filelookup.h"
#include "model/songs/smallservices.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/lists/songlistsc.h"

using platform::Ref;

namespace {

// Why the typed name cannot become the file's name; empty when it can.
QString refusal(const QString& typed, const QString& newName, const Ref<platform::FolderItem>& file)
{
    if (typed == QLatin1String(".") || typed == QLatin1String(".."))
        return QStringLiteral("\"%1\" cannot be a file name.").arg(typed);
    if (typed.contains(QLatin1Char('/')))
        return QStringLiteral("A file name cannot hold \"/\".");
    if (typed.contains(QChar(u'\0')))
        return QStringLiteral("A file name cannot hold a NUL character.");
    const Ref<platform::FolderItem> parent = file->Parent();
    if (!parent)
        return QStringLiteral("The file's folder was not found.");
    const Ref<platform::FolderItem> other = parent->Child(newName);
    if (other && other->Exists() && other->NativePath() != file->NativePath())
        return QStringLiteral("Another file is already named \"%1\".").arg(other->Name());
    return QString();
}

} // namespace

void maw::songlistMenuRename(const Ref<songListsc>& list)
{
    if (!list)
        return;
    const Ref<plit> entry = list->plit(list->listn());
    if (!entry || !entry->oso)
        return;
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file)
        return;
    const QString oldName = file->Name();
    const QString extension = Module1::namext(oldName);
    const QString typed = Globals::renameThis(Module1::namex(oldName));
    // An empty answer is the naming window's cancel.
    if (typed.isEmpty())
        return;
    const QString newName = extension.isEmpty() ? typed : typed + QLatin1Char('.') + extension;
    if (newName == oldName)
        return;
    if (const QString why = refusal(typed, newName, file); !why.isEmpty()) {
        Globals::MessDWait(QStringLiteral("The file was not renamed. ") + why);
        return;
    }
    const Ref<platform::FolderItem> parent = file->Parent();
    file->SetName(newName);
    const Ref<platform::FolderItem> renamed = parent->Child(newName);
    if (file->LastErrorCode() != 0 || !renamed || !renamed->Exists() || renamed->Name() != newName) {
        Globals::MessDWait(QStringLiteral("The file was not renamed."));
        return;
    }
    prefmo::setpath(*entry->oso, renamed, 0);
    entry->oso->SetTitle(typed);
}
