#include "model/lists/filebrowserplitli.h"

#include "model/files/audiofiletypes.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/volumes.h"
#include "model/library/filebrowserstate.h"

using platform::FolderItem;
using platform::Ref;

void filebrowserplitli::Location(const Ref<FolderItem>& folder)
{
    location_ = folder;
    if (folder) {
        Name(folder->Name());
        pathText = platform::AbsolutePath(*folder);
    } else {
        Name(QStringLiteral("Computer"));
        pathText = QStringLiteral("computer");
    }
}

Ref<filebrowserplitli> filebrowserplitli::OpenFolder(const Ref<FolderItem>& folder) const
{
    const Ref<filebrowserplitli> opened = Module2::NewFileBrowserPlaylist(1);
    opened->Location(folder);
    opened->UpdateList(false, 0);
    return opened;
}

Ref<filebrowserplitli> filebrowserplitli::OpenFolder(std::int64_t position)
{
    const auto folderAt = [&] { return platform::At(itemvalue, position)->oso->FileBrowserItem(); };
    Ref<FolderItem> folder = folderAt();
    if (!folder) {
        UpdateList(false, 0);
        folder = folderAt();
    }
    if (!folder)
        return platform::Self(this);
    return OpenFolder(folder);
}

Ref<filebrowserplitli> filebrowserplitli::GoBack()
{
    const Ref<FolderItem> parent = location_ ? location_->Parent() : nullptr;
    if (!parent)
        return platform::Self(this);
    return OpenFolder(parent);
}

void filebrowserplitli::UpdateList(bool, std::int64_t mode)
{
    itemvalue.clear();
    loadMode = mode;
    LoadFolder();
    loadMode = 0;
    lastlistn = -1;
}

void filebrowserplitli::LoadFolder()
{
    if (!location_) {
        for (int volume = 0; volume < platform::VolumeCount(); ++volume) {
            auto song = platform::New<Song>();
            const Ref<FolderItem> mount = platform::Volume(volume);
            song->SetTitle(volume == 0 ? platform::StartupVolumeName : mount->Name());
            song->FileBrowserFileListVolume = true;
            song->FileBrowserFilelistn = volume;
            song->FileBrowserFileListFolder = true;
            itemvalue.append(platform::New<plit>(song));
        }
        return;
    }
    auto listing = std::make_shared<QList<Ref<FolderItem>>>();
    // The listing options: every file or supported audio files only, the
    // size filter for files, and the most entries of one listing.
    const auto listed = [](const FolderItem& item) {
        if (item.IsFolder())
            return true;
        if (!FileBrowserModule::allfiletypes && !AudioFileTypes::IsSupportedL(item.Name()))
            return false;
        const qint64 size = item.Length();
        return size >= FileBrowserModule::minfilesize &&
               (FileBrowserModule::maxfilesize <= 0 || size <= FileBrowserModule::maxfilesize);
    };
    for (int i = 1; i <= location_->Count() && listing->size() < FileBrowserModule::maxfiles; ++i) {
        const Ref<FolderItem> item = location_->Item(i);
        if (item && item->Visible() && listed(*item))
            listing->append(item);
    }
    for (qsizetype n = 0; n < listing->size(); ++n) {
        const Ref<FolderItem>& item = listing->at(n);
        auto song = platform::New<Song>();
        song->SetTitle(item->Name());
        song->filesizeSet(item->Length());
        song->FileBrowserFileList = listing;
        song->FileBrowserFilelistn = n;
        song->FileBrowserFileListFolder = item->IsFolder();
        song->par(0, location_->Name());
        itemvalue.append(platform::New<plit>(song));
    }
}
