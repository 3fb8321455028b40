// The exported-playlists file: chosen playlists and playlist folders of the
// current library written into one file with their folder structure, and
// such a file read back into the current library under new folders.
//
// Layout, every number little-endian:
//
//   "QRSTT__", int32 major, minor and bug version of the writer,
//   the export name (uint16 byte count, UTF-8), int32 entry count, entries
//
// An entry is an int32 marker (0: this playlist was written earlier in the
// file, and the entry ends), the playlist record, a folder flag byte and,
// for a folder, an int32 child count and that many entries: its contents.
// Counts include the marker-0 entries. Record end offsets count from the
// first byte of the file.
//
// Reading never trusts the file: a cut or crafted file ends the import at
// the damage with every playlist read completely until then, and nesting
// deeper than maxNesting levels is refused.
#pragma once

#include "platform/ref.h"

#include <QHash>
#include <QList>
#include <QString>

class bmStream;
class plitli;
namespace platform {
class BinaryStream;
class FolderItem;
} // namespace platform

namespace ExportModule {

inline const QString magic = QStringLiteral("QRSTT__");
inline const QString defaultFileName = QStringLiteral("Exported Playlists.zmb");
// Folder levels an import follows; a deeper entry counts as damage.
inline constexpr int maxNesting = 256;

// The playlists and folders the next export writes, in order. The export
// playlists window fills it; an export reads it and leaves it as it is.
inline QList<platform::Ref<plitli>> ExportList;
// The playlists the last export wrote, by identity.
inline QHash<const plitli*, platform::Ref<plitli>> writtenplaylistdict;

// Asks where to save (default name "Exported Playlists.zmb") and writes
// ExportList there; nothing happens for an empty list or a cancelled
// choice. The file takes its place only once written whole.
void ExportListToFile();
// Writes ExportList to the file, named in the file after the file's name up
// to its first "."; whether the file was written.
bool WriteExportFile(const platform::Ref<platform::FolderItem>& file);
// One entry: marker 0 for a playlist already written by this export, else
// marker 1, the record, the folder flag and, for a folder, its contents.
void WritePlaylistExport(const platform::Ref<bmStream>& stream, const platform::Ref<plitli>& playlist);

// Asks for a file with the open-file dialog and imports it.
void ImportListFromFile();
// Adds the file's playlists to the current library: under a new open
// folder named after the file (its name up to the first "."), and, when the
// file holds more than one entry, a second folder inside it bearing the
// export name. A file without the magic is tried as a playlist document.
// Failures show the message keys "unablefile" and "notvalid1".
void ImportFile(const platform::Ref<platform::FolderItem>& file);
// Reads one entry with its contents, appending every playlist read to the
// current library; none for a marker 0, a refused record or damage.
platform::Ref<plitli> ReadPlaylistImport(const platform::Ref<platform::BinaryStream>& stream);

// Text up to the first "." (the whole text without one).
QString firstPart(const QString& name);

} // namespace ExportModule
