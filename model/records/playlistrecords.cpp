/*
 * Stores playlists in two forms that share the entry records and the preset table: the full
 * playlist record with its flags and ids, and the shorter document record, which keeps only the
 * copy mode, entries and presets. The caller's mode is passed down to each entry record and, in
 * the playlist record, also decides which fields exist. It is not stored there, so a record must
 * be read in the mode it was written in. Both readers append the entries first and then call
 * updateTransitionresetinfo once.
 */
#include "model/records/playlistrecords.h"

#include "model/records/entryrecords.h"
#include "model/records/imgrecords.h"
#include "model/records/playback/playbacknesting.h"
#include "base/records/records.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/library/libfunctions.h"
#include "model/lists/playlistsaveopts.h"
#include "model/lists/plitlivie.h"

#include <utility>

using platform::Ref;

namespace writers {

namespace {

// In this mode a playlist record also holds the image list set-up, and a library keeps all its
// entries.
constexpr std::int64_t imageMode = 3;

// Whether a library playlist stores the entry: iTunes songs are stored by
// iTunes unless this program changed them.
bool storedInLibrary(const Ref<plit>& entry, std::int64_t mode)
{
    // With iTunes id 512 and no change made here, an entry is left out in mode 0 and stored in
    // mode 3; with id 0 it is stored in every mode.
    return entry->iTunesID() == 0 || entry->ModifiedInZembrio() || mode == imageMode;
}

// The playlist's 100 plain preset slots, row by row; a playlist whose slots
// all read none makes no table.
void readPlainPresets(const Ref<bmStream>& stream, plitli& playlist)
{
    for (std::size_t row = 0; row < PresetTable::size(); ++row) {
        for (std::size_t slot = 0; slot < PresetTable::Row().size(); ++slot) {
            // Every slot's record is read, even for none, to move the stream on; only a preset
            // found touches plainpreset, as indexing it for writing is what makes the table.
            if (Ref<effepres> preset = REffePreset(stream))
                playlist.plainpreset[row][slot] = std::move(preset);
        }
    }
}

} // namespace

void WPlaylist(const Ref<bmStream>& stream, const Ref<plitli>& playlist, std::int64_t mode)
{
    const std::int64_t end = writeheader(stream, playlistVersion);
    if (!playlist) {
        stream->writeint16(0);
        writenewPos(stream, end);
        return;
    }
    stream->writeint16(1);
    stream->WriteString(playlist->Name());
    for (const bool flag : {playlist->AllowDelete, playlist->AllowEdit, playlist->AllowLive, playlist->Locked,
                            playlist->Library, playlist->IsFolder, playlist->IsOpen, playlist->NoManualFileAdding})
        stream->WriteBoolean(flag);
    stream->writeint32(playlist->SortedColumn);
    stream->WriteBoolean(playlist->SortDescending);
    stream->WriteBoolean(playlist->NoPlaylistDeleting);
    stream->writeint32(playlist->UniqueID);
    stream->writeint32(playlist->ParentFolderID);
    for (const std::int64_t flag : playlist->cflag)
        stream->writeint32(flag);

    if (playlist->Library) {
        const std::int64_t countAt = stream->Position();
        // Holds the place of the count, which is known only after the entries have been filtered.
        // Of five entries with two left out, 0 is written here, three records follow, and then 3
        // is put over the 0.
        stream->writeint32(0);
        std::int64_t written = 0;
        for (const Ref<plit>& entry : playlist->itemvalue) {
            if (storedInLibrary(entry, mode)) {
                Wplit(stream, entry, mode);
                ++written;
            }
        }
        const std::int64_t after = stream->Position();
        stream->SetPosition(countAt);
        stream->writeint32(written);
        // Without going back to the end, the next fields would overwrite the first entry.
        stream->SetPosition(after);
    } else {
        stream->writeint32(playlist->itemvalue.size());
        for (const Ref<plit>& entry : playlist->itemvalue)
            Wplit(stream, entry, mode);
    }

    stream->writeint16(std::int16_t(playlist->prel));
    stream->WriteSingle(float(playlist->prelpos));
    if (mode == imageMode)
        wImgListSetup(stream, playlist->imgListSetupp);
    // Read through as_const so that saving does not make a table for a playlist without one. Each
    // slot is written, preset or none, as the reader expects 100 of them.
    for (const auto& row : std::as_const(playlist->plainpreset)) {
        for (const Ref<effepres>& preset : row)
            WEffePreset(stream, preset);
    }
    stream->WriteString(playlist->topfolder_id);
    stream->WriteDouble(playlist->lastmodified ? playlist->lastmodified->TotalSeconds() : 0.0);
    writenewPos(stream, end);
}

Ref<plitli> RPlaylist(const Ref<bmStream>& stream, bool freshIds, std::int64_t mode)
{
    const std::int64_t version = checkHeader(stream, playlistVersion, 667);
    if (version == 0 || stream->readint16() != 1)
        return nullptr;
    auto playlist = platform::New<plitli>();
    playlist->Name(stream->ReadString());
    playlist->AllowDelete = stream->ReadBoolean();
    playlist->AllowEdit = stream->ReadBoolean();
    playlist->AllowLive = stream->ReadBoolean();
    playlist->Locked = stream->ReadBoolean();
    playlist->Library = stream->ReadBoolean();
    // The order of these rules settles conflicts, and the stored AllowEdit counts only where none
    // applies: a live library playlist ends up editable, but as a folder it does not.
    if (playlist->Library)
        playlist->AllowEdit = false;
    if (playlist->AllowLive)
        playlist->AllowEdit = true;
    playlist->IsFolder = stream->ReadBoolean();
    if (playlist->IsFolder) {
        playlist->AllowEdit = false;
        playlist->editableplaylist = true;
        playlist->AllowDelete = false;
    }
    playlist->IsOpen = stream->ReadBoolean();
    playlist->NoManualFileAdding = stream->ReadBoolean();
    playlist->SortedColumn = stream->readint32();
    playlist->SortDescending = stream->ReadBoolean();
    playlist->NoPlaylistDeleting = stream->ReadBoolean();

    // Fresh ids: the playlist keeps the new one it was made with.
    const std::int64_t id = stream->readint32();
    if (!freshIds)
        playlist->TakeStoredId(id);
    playlist->ParentFolderID = stream->readint32();
    if (version >= 670) {
        requireBytes(*stream, 20 * 4);
        // Most lists keep every flag at 0: only the others make their flags.
        for (std::size_t i = 0; i < playlist->cflag.size(); ++i) {
            if (const std::int64_t flag = stream->readint32())
                playlist->cflag[i] = flag;
        }
    }

    const std::int64_t count = readCount(stream, 8);
    for (std::int64_t i = 0; i < count; ++i) {
        // An entry that reads as nil is left out, so the list can be shorter than the stored
        // count.
        if (const Ref<plit> entry = Rplit(stream, mode))
            playlist->itemvalue.append(entry);
    }
    if (version >= 668) {
        playlist->prel = stream->readint16();
        playlist->prelpos = stream->ReadSingle();
    }
    if (mode == imageMode)
        playlist->imgListSetupp = rImgListSetup(stream);
    if (version >= 669) {
        readPlainPresets(stream, *playlist);
    }
    if (version >= 671) {
        playlist->topfolder_id = stream->ReadString();
        const double seconds = stream->ReadDouble();
        if (seconds != 0)
            playlist->lastmodified = platform::Date(seconds);
    }
    playlist->updateTransitionresetinfo();
    return playlist;
}

Ref<plitli> RPlaylist(const Ref<platform::BinaryStream>& stream, bool freshIds, std::int64_t mode)
{
    return RPlaylist(bmSt(stream), freshIds, mode);
}

namespace {

constexpr std::int64_t documentVersion = 102;
constexpr std::int64_t documentMode = 2;

} // namespace

void wplitliSave(const Ref<bmStream>& stream, const Ref<playlistSaveOpts>& document)
{
    const std::int64_t end = writeheader(stream, documentVersion);
    stream->writeint32(document->CopyAudioFilesMode);
    // A document without a list is stored as one with no entries and 100 empty presets, which
    // keeps the layout the same.
    const QList<Ref<plit>> entries = document->list ? document->list->itemvalue : QList<Ref<plit>>();
    stream->writeint32(entries.size());
    for (const Ref<plit>& entry : entries)
        Wplit(stream, entry, documentMode);
    for (std::size_t i = 0; i < 10; ++i) {
        for (std::size_t j = 0; j < 10; ++j)
            WEffePreset(stream, document->list ? std::as_const(document->list->plainpreset)[i][j] : nullptr);
    }
    writenewPos(stream, end);
}

bool RplitliSave(const Ref<bmStream>& stream, const Ref<playlistSaveOpts>& document)
{
    const std::int64_t version = checkHeader(stream, documentVersion, 101);
    if (version == 0)
        return false;
    // From here the document is being changed: this field at once, list and listvie only when all
    // entries have been read.
    document->CopyAudioFilesMode = stream->readint32();
    const std::int64_t count = readCount(stream, 8);
    const Ref<plitli> playlist = Module2::NewEditPlaylist();
    for (std::int64_t i = 0; i < count; ++i) {
        if (const Ref<plit> entry = Rplit(stream, documentMode)) {
            document->updatePath(entry, nullptr);
            playlist->itemvalue.append(entry);
        }
    }
    playlist->updateTransitionresetinfo();
    document->list = playlist;
    document->listvie = platform::New<plitlivie>(playlist);
    // The document already holds this playlist, so presets read now still reach it. Version 101
    // ends before them.
    if (version >= 102) {
        readPlainPresets(stream, *playlist);
    }
    return true;
}

} // namespace writers
