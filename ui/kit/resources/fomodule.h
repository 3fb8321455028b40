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
// its bytes and the bytes.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QHash>

#include <memory>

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

// A file that does not exist yet in "loadtemporary" of the application's
// folder in the user's application data folder (made when missing): the
// first free one of "tempfile", "tempfile_2", "tempfile_3", ...; none when
// there is no such folder.
platform::Ref<platform::FolderItem> gettempfile();

// The root entry of the packed file, or nothing when it cannot be opened,
// does not begin with the header or its root record is refused. The file
// stays open for the entries' read windows.
platform::Ref<foitem> openfile(const platform::Ref<platform::FolderItem>& file);

// One record with everything below it, from the stream's position; nothing
// when it is refused. A refused child, or a count that the rest of the file
// cannot hold, ends its folder with the children read before it.
platform::Ref<foitem> readfoitem(const platform::Ref<platform::BinaryStream>& stream);

} // namespace fomodule
