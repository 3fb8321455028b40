// What kind of listing a playlist view shows.
#pragma once

#include "platform/ref.h"
#include "ui/library/filebrowserplitli.h"

namespace hdcontentmod {

// Whether the playlist lists a disk folder (the file browser's listing);
// false for nothing.
inline bool browserKeysfbList(const platform::Ref<plitli>& playlist) { return platform::IsA<filebrowserplitli>(playlist); }

} // namespace hdcontentmod
