// The "File Browser" window's folder loading: the file list and the path
// pop-up for a folder or the mounted volumes, the way up, the opening of the
// selected row, and the rows of the locations list.
#include "ui/library/filebrowserwin.h"

#include "base/files/filelistmbsv.h"
#include "base/system/systemqueries.h"
#include "model/decks/ppla.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "model/files/audiofiletypes.h"
#include "model/library/filebrowserstate.h"
#include "platform/volumes.h"
#include "ui/library/filebrowser/fbwparts.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

using platform::FolderItem;
using platform::Ref;

namespace {

// Deeper descents through single-subfolder levels are not followed.
constexpr int descentLimit = 64;

QString canonicalOf(const Ref<FolderItem>& folder)
{
    const QString canonical = QFileInfo(folder->NativePath()).canonicalFilePath();
    return canonical.isEmpty() ? folder->NativePath() : canonical;
}

QString volumeName(int index, const Ref<FolderItem>& mount)
{
    return index == 0 ? platform::StartupVolumeName : mount->Name();
}

} // namespace

bool FileBrowserWin::isVolumeRoot(const Ref<FolderItem>& folder)
{
    if (!folder)
        return false;
    for (int i = 0; i < platform::VolumeCount(); ++i)
        if (const Ref<FolderItem> mount = platform::Volume(i); mount && *mount == *folder)
            return true;
    return !folder->Parent();
}

Ref<FolderItem> FileBrowserWin::FolderItemListRetrieve(std::int64_t row) const
{
    if (row < 0 || row >= FolderitemName.size())
        return nullptr;
    if (!Folder)
        return platform::Volume(int(row));
    const std::int64_t index = FolderItemIndex[row];
    return index >= 0 && index < Folder->Count() ? Folder->item(index) : nullptr;
}

void FileBrowserWin::LoadFolder(const Ref<FolderItem>& folder, bool goingBack)
{
    // The outermost call of a load starts a fresh record of the folders the
    // descent entered.
    const bool outermost = descentDepth_ == 0;
    if (outermost)
        descentSeen_.clear();
    const Ref<fileListMBSV> snapshot = folder ? platform::New<fileListMBSV>(folder) : nullptr;
    if (folder)
        descentSeen_.insert(canonicalOf(folder));

    // Through a folder that holds one subfolder and no listed file: down
    // into it, or, going back, up to the parent; a folder the load already
    // entered (a link to an ancestor) and a descent past the limit end here.
    if (snapshot && snapshot->Count() > 0 && descentDepth_ < descentLimit) {
        std::int64_t folders = 0;
        Ref<FolderItem> only;
        bool listedFile = false;
        for (std::int64_t i = 0; i < snapshot->Count() && folders < 2 && !listedFile; ++i) {
            const QString name = snapshot->name(i);
            if (name.startsWith(QLatin1Char('.')))
                continue;
            if (snapshot->Directory(i)) {
                ++folders;
                only = snapshot->item(i);
            } else if (AudioFileTypes::IsSupportedL(name)) {
                listedFile = true;
            }
        }
        if (folders == 1 && !listedFile) {
            const Ref<FolderItem> next = goingBack ? (isVolumeRoot(folder) ? nullptr : folder->Parent()) : only;
            if (!next || !descentSeen_.contains(canonicalOf(next))) {
                ++descentDepth_;
                LoadFolder(next, goingBack);
                --descentDepth_;
                return;
            }
        }
    }

    // Remembers where the folder being left stood.
    if (CurrentFolder)
        FolderPositionDict.insert(libpaths::AbsolutePathd(CurrentFolder),
                                  QStringLiteral("%1/%2").arg(FileList->ScrollPosition()).arg(FileList->listn()));
    if (!FirstLaunch && preview->player)
        PreviewPlayer->Reset(false);

    lastlistn = -1;
    FileList->DeleteAllRows(false);
    FolderitemName.clear();
    FolderitemDirectory.clear();
    FolderItemListSelected.clear();
    FolderItemIndex.clear();
    CurrentFolder = folder;

    if (!folder) {
        for (int i = 0; i < platform::VolumeCount(); ++i) {
            FolderitemName.append(volumeName(i, platform::Volume(i)));
            FolderitemDirectory.append(true);
            FolderItemListSelected.append(false);
            FolderItemIndex.append(0);
        }
        Folder = nullptr;
    } else {
        QStringList names;
        QList<bool> directories;
        QList<std::int64_t> indices;
        for (std::int64_t i = 0; i < snapshot->Count(); ++i) {
            if (!snapshot->visible(i))
                continue;
            const bool directory = snapshot->Directory(i);
            const QString name = snapshot->name(i);
            if (!directory && !AudioFileTypes::IsSupportedL(name))
                continue;
            names.append(name);
            directories.append(directory);
            indices.append(i);
        }
        // Folders and files in one order, by name, letter case ignored.
        std::vector<qsizetype> order(std::size_t(names.size()));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&names](qsizetype a, qsizetype b) {
            return names[a].compare(names[b], Qt::CaseInsensitive) < 0;
        });
        for (const qsizetype k : order) {
            FolderitemName.append(names[k]);
            FolderitemDirectory.append(directories[k]);
            FolderItemListSelected.append(false);
            FolderItemIndex.append(indices[k]);
        }
        Folder = snapshot;
    }
    FileList->AddRows(FolderitemName.size());

    // The path pop-up: "Computer", the volume, the folders down to this one.
    FilePopup->DeleteAllRows(true);
    QStringList path;
    for (Ref<FolderItem> level = folder; level; level = isVolumeRoot(level) ? nullptr : level->Parent()) {
        int volume = -1;
        for (int i = 0; i < platform::VolumeCount() && volume < 0; ++i)
            if (const Ref<FolderItem> mount = platform::Volume(i); mount && *mount == *level)
                volume = i;
        path.prepend(volume >= 0 ? volumeName(volume, level) : level->Name());
    }
    path.prepend(FileBrowserModule::FileBrowserFolderItemName(nullptr));
    for (const QString& level : path)
        FilePopup->AddRow(level, true);
    FilePopup->listn(FilePopup->Count() - 1);

    // Back where the folder stood when it was left, else on its first row.
    const auto remembered = folder ? FolderPositionDict.constFind(libpaths::AbsolutePathd(folder))
                                   : FolderPositionDict.constEnd();
    if (remembered != FolderPositionDict.constEnd()) {
        const QStringList parts = remembered->split(QLatin1Char('/'));
        const std::int64_t row = parts.value(1).toLongLong();
        FileList->listn(false, row < FileList->ListCount() ? row : -1);
        FileList->ScrollPosition(false, parts.value(0).toLongLong());
    } else {
        FileList->listn(false, FileList->ListCount() > 0 ? 0 : -1);
    }
    FileList->Draw(-1);
}

void FileBrowserWin::ChangeParent(std::int64_t levels)
{
    Ref<FolderItem> q = CurrentFolder;
    if (!q)
        return;
    for (std::int64_t i = 0; i < levels; ++i) {
        const Ref<FolderItem> parent = isVolumeRoot(q) ? nullptr : q->Parent();
        if (!parent) {
            LoadFolder(nullptr, false);
            return;
        }
        q = parent;
    }
    LoadFolder(q, true);
}

void FileBrowserWin::Openfolder()
{
    const Ref<FolderItem> folder = FolderItemListRetrieve(FileList->listn());
    if (folder && folder->Exists() && folder->IsFolder())
        LoadFolder(folder, false);
}

void FileBrowserWin::LoadLocations()
{
    LocationsList->DeleteAllRows(false);
    LocationsList->current = -1;
    LocationsList->AddRows(FileBrowserModule::Locations.size());
    LocationsList->Draw(-1);
}
