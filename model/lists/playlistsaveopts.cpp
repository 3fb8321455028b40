#include "model/lists/playlistsaveopts.h"

#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "model/records/playlistrecords.h"
#include "base/records/records.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "model/transitions/playbackoptions.h"
#include "platform/folderitem.h"

void playlistSaveOpts::updatePath(const platform::Ref<plit>& entry, const platform::Ref<platform::FolderItem>& folder)
{
    const platform::Ref<platform::FolderItem> copies = folder ? folder : audioFolder;
    if (CopyAudioFilesMode != 1 || !copies || !entry || !entry->oso)
        return;
    const platform::Ref<platform::FolderItem> copy = copies->Child(entry->oso->filename);
    if (copy && copy->Exists())
        entry->oso->path(copy->NativePath());
}

bool playlistSaveOpts::Open(const platform::Ref<platform::FolderItem>& item,
                            const platform::Ref<platform::BinaryStream>& given, std::int64_t)
{
    const platform::Ref<platform::BinaryStream> stream =
        given ? given : (item ? platform::BinaryStream::Open(*item, false) : nullptr);
    if (!stream)
        return false;
    stream->SetLittleEndian(true);
    if (writers::ReadString(stream).compare(QLatin1String("zembrioplaylist"), Qt::CaseInsensitive) != 0) {
        stream->Close();
        Globals::MessD(QStringLiteral("Not a valid Zembrio playlist file!"), 2);
        return false;
    }
    file = item;
    name = item ? Module1::namex(item->Name()) : QString();
    try {
        writers::RplitliSave(writers::bmSt(stream), platform::Self(this));
    } catch (const platform::RuntimeException&) {
        // A damaged document yields no playlist.
    }
    stream->Close();
    return true;
}

void playlistSaveOpts::openOnLaunch()
{
    const platform::Ref<platform::FolderItem>& last = playbackOptions::lastSavedPlaylist;
    if (last && last->Exists())
        Open(last, nullptr, 0);
    launchLoaded = true;
}
