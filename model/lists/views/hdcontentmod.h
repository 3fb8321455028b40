// What kind of listing a playlist view shows, and the content source of
// the archive listings.
#pragma once

#include "platform/ref.h"
#include "model/lists/filebrowserplitli.h"

#include <QStringList>

#include <cstdint>

namespace hdcontentmod {

// Whether the playlist lists a disk folder (the file browser's listing);
// false for nothing.
inline bool browserKeysfbList(const platform::Ref<plitli>& playlist) { return platform::IsA<filebrowserplitli>(playlist); }

// The content source of the archive listings (ui/library/hdcontplitli.h).
// Least form until the archive lands: each request to read a folder path's
// content is counted and the path kept.
inline std::int64_t contentReads = 0;
inline QStringList contentPath;
inline void ReadContent(const QStringList& path)
{
    ++contentReads;
    contentPath = path;
}

} // namespace hdcontentmod
