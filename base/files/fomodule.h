// The file layer around foitem: wrappers of disk items with their folder
// cache, the temporary files of packed entries, and the packed resources
// file, one file that holds a whole folder tree, read into a tree of foitem
// entries whose contents stay in the file and are read when asked for.
//
// Packed format, all integers signed 32-bit little-endian: the 16 bytes
// "ZembrioResources" (any letter case), a file version (any value), then the
// root record. A record: its version (above 100 it is refused), the byte
// count and UTF-8 bytes of its name, a folder flag byte, then for a folder
// the count of its child records and the records, for a file the count of
// its bytes and the bytes. Records carry no length of their own: a record is
// found only by reading everything before it.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class foitem;

namespace fomodule {

// The parents of packed entries, which the entries do not hold themselves:
// the packed-file reader records every child it reads, foitem::Child the
// missing entries it makes. An entry is known by its identity; entries that
// no longer live drop out.
class ParentTable {
public:
    void record(const platform::Ref<foitem>& child, const platform::Ref<foitem>& parent);
    // The recorded parent, or none (the root, an entry not recorded).
    platform::Ref<foitem> parentOf(const foitem* child) const;

private:
    struct Entry {
        std::weak_ptr<foitem> child;
        platform::Ref<foitem> parent;
    };
    QHash<const foitem*, Entry> entries_;
    qsizetype sizeAfterPurge_ = 0;
};

// The parent table in force; opening a packed file starts a new one.
ParentTable& parentsdict();

// A wrapper of the disk item: a folder comes from the folder cache, kept by
// its absolute path, where it is put when first wrapped; a file is wrapped
// anew at every call. The empty wrapper for nothing.
platform::Ref<foitem> newfoitem(const platform::Ref<platform::FolderItem>& file);

// A new empty file in "loadtemporary" of the application's folder in the
// user's application data folder (both made when missing), created so that
// no other caller can take the same name: the first free one of "tempfile",
// "tempfile_2", "tempfile_3", ...; none when no file can be made there. The
// first call of a run removes the copies earlier runs left.
platform::Ref<platform::FolderItem> gettempfile();

// The root entry of the packed file, or nothing when it cannot be opened,
// does not begin with the header or its root record is refused. The file
// stays open for the entries' read windows.
platform::Ref<foitem> openfile(const platform::Ref<platform::FolderItem>& file);

// Writing the packed file: asks for a destination folder and writes
// "ZembrioResources" there from the source, replacing a file of that name;
// nothing, and no message, when no folder is chosen or the file cannot be
// made.
void createfromfolder(const platform::Ref<platform::FolderItem>& source);
// The record of the item, with everything below it, at the stream's
// position. A folder's children follow in listing order, missing ones and
// names beginning with "." left out, links taken as what they point to; a
// folder that is already on the branch being written (a link looping back
// up) is written as an empty folder, so the walk ends. A file that cannot be
// opened, or too long for the 32-bit length (2 GiB or more), is written with
// no bytes. The item skip, when given, is left out wherever it is met (the
// packed file being written).
void writefolderitem(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<platform::FolderItem>& item,
                     const platform::Ref<platform::FolderItem>& skip = nullptr);
// The text's UTF-8 byte count as an int32, then the bytes.
void fo_writestring(platform::BinaryStream& stream, const QString& text);
// An int32 byte count and that many bytes as UTF-8; nothing when the count is
// negative or runs past the end (the stream then stands after the count).
std::optional<QString> fo_readstring(platform::BinaryStream& stream);

// One record with everything below it, from the stream's position; nothing
// when it is refused. A refused child, or a count that the rest of the file
// cannot hold, ends its folder with the children read before it.
platform::Ref<foitem> readfoitem(const platform::Ref<platform::BinaryStream>& stream);

} // namespace fomodule
