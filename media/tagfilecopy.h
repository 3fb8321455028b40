// The copy step every tag writer shares: the new file is built beside the old
// one through a FileReplacement and renamed over it only once complete.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"

#include <cstdint>
#include <map>

class FileReplacement;

namespace tagfilecopy {

// Four-byte big-endian values that replace the source's bytes at their
// offsets while they are copied.
using Patches = std::map<std::int64_t, std::uint32_t>;

// Copies the source's bytes from `from` up to `to` to the end of the output,
// with the patches that fall inside applied. False when a read came short or
// the output reported an error.
bool copyRange(platform::BinaryStream& source, platform::BinaryStream& output, std::int64_t from, std::int64_t to,
               const Patches& patches = {});

// Renames the finished new file over the target, giving it the target's
// permissions first. False when the target was not replaced.
bool commit(FileReplacement& replacement, const platform::FolderItem& target);

} // namespace tagfilecopy
