// File items as the other forms the program hands locations around in:
// file-system references for the engine, POSIX paths, the URL path records
// store, and the short texts lists show. A file-system reference is a memory
// block holding the POSIX path of an existing item as zero-terminated UTF-8;
// the engine's exports take it as a path.
#pragma once

#include "platform/folderitem.h"
#include "platform/memoryblock.h"

#include <QString>

namespace Globals {

// The reference of an item that exists (every folder up to it existing);
// nothing otherwise.
platform::Ref<platform::MemoryBlock> NewFSRef(const platform::Ref<platform::FolderItem>& item);
// The POSIX path: of an existing item its own, of a missing one that of the
// nearest existing folder above it followed by the missing names; the empty
// text for nothing.
QString POSIXPath(const platform::Ref<platform::FolderItem>& item);
// The path a reference holds; the empty text for nothing.
QString POSIXPathFromFsref(const platform::Ref<platform::MemoryBlock>& reference);
// The item's "file:///" URL path, the form records store. Nothing raises
// MissingObjectException.
QString fpath(const platform::Ref<platform::FolderItem>& item);
// The item of a stored URL path when the kind is -1; nothing for any other
// kind.
platform::Ref<platform::FolderItem> getFolderItemOS(const QString& text, int kind);
// "file://localhost/..." for "file:///...", else the empty text.
QString pathlocalhost(const QString& text);
// Every "%20" as a blank.
QString pathDisp(const QString& text);
// The last component first, three blanks, then the folders: "Track.mp3   :
// Users: u: Music".
QString PathRev(const QString& text);
// The name of the item's parent folder, " " when it has none. Nothing raises
// MissingObjectException.
QString parentname(const platform::Ref<platform::FolderItem>& item);

} // namespace Globals
