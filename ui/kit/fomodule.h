// The packed resources file: one file that holds a whole folder tree, read
// into a tree of foitem entries whose contents stay in the file and are read
// when asked for.
//
// Format, all integers signed 32-bit little-endian: the 16 bytes
// "ZembrioResources" (any letter case), a file version (any value), then the
// root record. A record: its version (above 100 it is refused), the byte
// count and UTF-8 bytes of its name, a folder flag byte, then for a folder
// the count of its child records and the records, for a file the count of
// its bytes and the bytes.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

class foitem;

namespace fomodule {

// A wrapper of the real file item; an empty entry for nothing.
platform::Ref<foitem> newfoitem(const platform::Ref<platform::FolderItem>& file);

// The root entry of the packed file, or nothing when it cannot be opened,
// does not begin with the header or its root record is refused. The file
// stays open for the entries' read windows.
platform::Ref<foitem> openfile(const platform::Ref<platform::FolderItem>& file);

// One record with everything below it, from the stream's position; nothing
// when it is refused. A refused child, or a count that the rest of the file
// cannot hold, ends its folder with the children read before it.
platform::Ref<foitem> readfoitem(const platform::Ref<platform::BinaryStream>& stream);

} // namespace fomodule
