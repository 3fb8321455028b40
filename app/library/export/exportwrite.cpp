// Writing the exported-playlists file.
#include "app/library/export/exportmodule.h"

#include "app/system/chooserservice.h"
#include "base/files/safereplace.h"
#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitli.h"
#include "model/records/playlistrecords.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace ExportModule {

// Cutting at the first "." rather than the last turns "Mix.old.zmb" into "Mix", and a name that
// starts with "." gives the empty text.
QString firstPart(const QString& name) { return name.section(QLatin1Char('.'), 0, 0); }

void ExportListToFile()
{
    if (ExportList.isEmpty())
        return;
    const Ref<FolderItem> file = FileBrowserModule::UIGetSaveFolderitem(QString(), defaultFileName, nullptr,
                                                                       QString(), nullptr);
    if (file)
        WriteExportFile(file);
}

bool WriteExportFile(const Ref<FolderItem>& file)
{
    // The new file goes beside the old one and replaces it once complete, so
    // a failed write leaves any earlier file as it was.
    FileReplacement replacement(file);
    const Ref<BinaryStream>& stream = replacement.stream();
    if (!stream)
        return false;
    stream->SetLittleEndian(true);
    stream->Write(magic.toLatin1());
    stream->WriteInt32(ZEMBRIO_VERSION_MAJOR);
    stream->WriteInt32(ZEMBRIO_VERSION_MINOR);
    stream->WriteInt32(ZEMBRIO_VERSION_PATCH);
    writers::WriteString(stream, firstPart(file->Name()));
    // Null and repeated playlists count here too: WritePlaylistExport writes a marker 0 entry for
    // them, so the number matches the entries that follow.
    stream->WriteInt32(qint32(ExportList.size()));
    // Marks left from an earlier export would turn its playlists into bare marker 0 entries in
    // this file.
    writtenplaylistdict.clear();
    for (const Ref<plitli>& playlist : ExportList)
        WritePlaylistExport(Module1::newbmstream(stream), playlist);
    return replacement.Commit();
}

void WritePlaylistExport(const Ref<bmStream>& stream, const Ref<plitli>& playlist)
{
    if (!playlist || writtenplaylistdict.contains(playlist.get())) {
        stream->writeint32(0);
        return;
    }
    stream->writeint32(1);
    writers::WPlaylist(stream, playlist, 0);
    // Entered before its contents, so a folder listed inside itself, or a
    // ring of folders, is written once and the walk ends.
    writtenplaylistdict.insert(playlist.get(), playlist);
    // The bound is taken before the walk, so playlists appended meanwhile are not visited; the
    // second test in the loop covers a list that has shrunk.
    const std::int64_t last = tabmodule::uboundPlaylist();
    stream->WriteBoolean(playlist->IsFolder);
    if (!playlist->IsFolder)
        return;
    // The child count is known only after the children are written, so a 0 holds its place. With
    // countAt 500 the children begin at 504; if they end at 900, the count is written at 500 and
    // the position goes back to 900, or the next entry would overwrite the first child.
    const std::int64_t countAt = stream->Position();
    stream->writeint32(0);
    std::int64_t count = 0;
    for (std::int64_t i = 0; i <= last && i <= tabmodule::uboundPlaylist(); ++i) {
        const Ref<plitli> child = tabmodule::playlist(i);
        // Contents are found by parent identifier in a pass over the whole playlist list, repeated
        // for each nested folder.
        if (child && child->ParentFolderID == playlist->UniqueID) {
            WritePlaylistExport(stream, child);
            ++count;
        }
    }
    const std::int64_t after = stream->Position();
    stream->SetPosition(countAt);
    stream->writeint32(count);
    stream->SetPosition(after);
}

} // namespace ExportModule
