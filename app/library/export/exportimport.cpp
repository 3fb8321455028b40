// Reading an exported-playlists file, or a playlist document, into the
// current library.
#include "app/library/export/exportmodule.h"

#include "app/system/chooserservice.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/records/records.h"
#include "model/library/playlistsorting.h"
#include "model/library/tabmodule.h"
#include "model/lists/playlistsaveopts.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/lists/songlistsview.h"
#include "model/records/playlistrecords.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace ExportModule {

namespace {

// What stands between the reader and the damage of a file.
struct Reading {
    const Ref<BinaryStream>& stream;
    bool damaged = false;

    bool holds(qint64 count) const { return count <= stream->Length() - stream->Position(); }
    // An int32 that the file holds; marks the damage otherwise.
    bool int32(qint64& value)
    {
        if (damaged || !holds(4)) {
            damaged = true;
            return false;
        }
        value = stream->ReadInt32();
        return true;
    }
};

// The record at the position, read with a new identifier; afterwards the
// stream stands at the record's end offset. None for a refused record;
// damage for a frame whose end lies outside the file or that its reader
// overran.
Ref<plitli> readRecord(Reading& in)
{
    const Ref<BinaryStream>& stream = in.stream;
    const qint64 start = stream->Position();
    if (!in.holds(8)) {
        in.damaged = true;
        return nullptr;
    }
    stream->ReadInt16();
    stream->ReadInt16();
    const qint64 end = stream->ReadInt32();
    stream->SetPosition(start);
    if (end < start + 8 || end > stream->Length()) {
        in.damaged = true;
        return nullptr;
    }
    Ref<plitli> playlist;
    try {
        playlist = writers::RPlaylist(stream, true, 0);
    } catch (const platform::RuntimeException&) {
        in.damaged = true;
        return nullptr;
    }
    if (stream->Position() > end) {
        in.damaged = true;
        return nullptr;
    }
    stream->SetPosition(end);
    return playlist;
}

Ref<plitli> readListEntry(Reading& in, int depth)
{
    if (depth > maxNesting) {
        in.damaged = true;
        return nullptr;
    }
    qint64 marker = 0;
    if (!in.int32(marker) || marker == 0)
        return nullptr;
    const Ref<plitli> playlist = readRecord(in);
    if (!playlist)
        return nullptr;
    tabmodule::playlistAppend(playlist);
    if (!in.holds(1)) {
        in.damaged = true;
        return playlist;
    }
    if (!in.stream->ReadBoolean())
        return playlist;
    qint64 count = 0;
    if (!in.int32(count))
        return playlist;
    for (qint64 i = 0; i < count && !in.damaged; ++i) {
        if (const Ref<plitli> child = readListEntry(in, depth + 1))
            child->ParentFolderID = playlist->UniqueID;
    }
    return playlist;
}

// A new folder of the current library, appended before it is named.
Ref<plitli> newFolder(const QString& name)
{
    auto folder = platform::New<plitli>();
    folder->IsFolder = true;
    folder->editableplaylist = true;
    tabmodule::playlistAppend(folder);
    folder->Name(name);
    return folder;
}

// The playlists in their order, the source list reloaded and the row of the
// playlist made current.
void showImported(const Ref<plitli>& current)
{
    Globals::SortPlaylists();
    songListsView().playlistsImported(current);
}

void importDocument(const Ref<FolderItem>& file)
{
    auto document = platform::New<playlistSaveOpts>();
    document->temporary = true;
    if (!document->Open(file) || !document->list) {
        Globals::MessageboxUi(QStringLiteral("notvalid1"));
        return;
    }
    const Ref<plitli> playlist = document->list;
    playlist->Name(Module1::namex(file->Name()));
    tabmodule::playlistAppend(playlist);
    showImported(playlist);
}

} // namespace

Ref<plitli> ReadPlaylistImport(const Ref<BinaryStream>& stream)
{
    Reading in{stream};
    return readListEntry(in, 0);
}

void ImportListFromFile()
{
    const Ref<FolderItem> file = FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 1, nullptr);
    if (file)
        ImportFile(file);
}

void ImportFile(const Ref<FolderItem>& file)
{
    const Ref<BinaryStream> stream = file ? BinaryStream::Open(*file, false) : nullptr;
    if (!stream) {
        Globals::MessageboxUi(QStringLiteral("unablefile"));
        return;
    }
    stream->SetLittleEndian(true);
    const QString base = firstPart(file->Name());
    if (QString::fromLatin1(stream->Read(magic.size())).compare(magic, Qt::CaseInsensitive) != 0) {
        stream->Close();
        importDocument(file);
        return;
    }
    // A header cut short holds nothing to import. The three version numbers
    // play no part.
    Reading in{stream};
    bool whole = in.holds(12 + 2);
    if (whole) {
        stream->Read(12);
        const qint64 nameAt = stream->Position();
        whole = in.holds(stream->ReadUInt16() + 4); // the name and the entry count
        stream->SetPosition(nameAt);
    }
    if (!whole) {
        stream->Close();
        Globals::MessageboxUi(QStringLiteral("notvalid1"));
        return;
    }
    const QString exportName = writers::ReadString(stream);
    qint64 entries = 0;
    in.int32(entries);

    const Ref<plitli> top = base.isEmpty() ? nullptr : newFolder(base);
    if (top)
        top->IsOpen = true;
    Ref<plitli> inner;
    if (entries > 1) {
        inner = newFolder(exportName);
        if (top)
            inner->ParentFolderID = top->UniqueID;
    }
    const Ref<plitli>& home = inner ? inner : top;
    for (qint64 i = 0; i < entries && !in.damaged; ++i) {
        const Ref<plitli> playlist = readListEntry(in, 0);
        if (playlist && home)
            playlist->ParentFolderID = home->UniqueID;
    }
    stream->Close();
    showImported(top);
}

} // namespace ExportModule
