/*
 * Finds the now-playing file below the application support folder, giving up with null when a
 * parent cannot be had; the folder is created on the way, the file is not.
 */
#include "app/lifecycle/nowplayingfile.h"

#include "base/system/mbsrepsystem.h"
#include "platform/folderitem.h"

using platform::FolderItem;
using platform::Ref;

namespace nowplayingfile {

Ref<FolderItem> file()
{
    const Ref<FolderItem> support = mbsrep::ApplicationSupportFolderMBSv(0);
    const Ref<FolderItem> folder = support ? support->Child(QStringLiteral("Nicecast")) : nullptr;
    if (!folder)
        return nullptr;
    if (!folder->Exists())
        folder->CreateAsFolder();
    return folder->Child(QStringLiteral("NowPlaying.txt"));
}

} // namespace nowplayingfile
