// Autosave copies: one per changed document in the settings folder
// "backups", named after the document's file ("<base>.zembriocomp") or, for
// a document without one, "untitled<editor index>.zembriocomp". A new copy
// is written completely under a "__" name before the old copy goes and the
// new one takes its name.
#include "composition/complayer.h"

#include "base/common/module1.h"
#include "base/files/fileops.h"
#include "base/settings/folders/settingsfolders.h"
#include "composition/complayermod.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// Nothing when the system names no settings folder.
Ref<FolderItem> compositionBackupsFolder()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    return settings ? settings->Child(QStringLiteral("backups")) : nullptr;
}

} // namespace

void compLayer::backup()
{
    if (PartCount() == 0 || saved())
        return;
    const Ref<FolderItem> folder = compositionBackupsFolder();
    if (!folder)
        return;
    Globals::existsC(folder);
    const QString base =
        savefile ? Module1::namex(savefile->Name()) : QStringLiteral("untitled") + QString::number(indd);
    const QString keptName = name;
    const Ref<FolderItem> keptFile = savefile;
    savefile = folder->Child(QStringLiteral("__") + base + complayermod::compExt());
    Save(0, nullptr, nullptr);
    if (savefile && savefile->Exists()) {
        const QString finished = base + QLatin1Char('.') + complayermod::compExtT();
        const Ref<FolderItem> old = folder->Child(finished);
        if (old->Exists())
            old->Delete();
        savefile->SetName(finished);
    }
    name = keptName;
    savefile = keptFile;
}

void compLayer::backupDelete()
{
    const Ref<FolderItem> folder = compositionBackupsFolder();
    if (!folder || !folder->Exists() || !savefile)
        return;
    const Ref<FolderItem> copy = folder->Child(savefile->Name());
    if (copy->Exists())
        copy->Delete();
}
