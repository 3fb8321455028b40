/*
 * Copies a file in pieces while overwriting chosen four-byte numbers, then puts the finished copy
 * in the target's place. A writer calls copyRange for each stretch it keeps, with its own bytes
 * written between, and calls commit last.
 */
#include "media/tagfilecopy.h"

#include "base/files/safereplace.h"
#include "platform/thread.h"

#include <QFile>

#include <algorithm>

namespace tagfilecopy {

bool copyRange(platform::BinaryStream& source, platform::BinaryStream& output, std::int64_t from, std::int64_t to,
               const Patches& patches)
{
    constexpr std::int64_t piece = 1 << 16;
    source.SetPosition(from);
    for (std::int64_t at = from; at < to;) {
        const std::int64_t count = std::min(piece, to - at);
        QByteArray bytes = source.Read(count);
        if (bytes.size() != count)
            return false;
        // Patches that overlap this piece, byte by byte.
        for (auto it = patches.lower_bound(at - 3); it != patches.end() && it->first < at + count; ++it) {
            for (int i = 0; i < 4; ++i) {
                // A patch may straddle two pieces, hence the search from three bytes back. One at
                // 65534 puts its last two bytes at offsets 0 and 1 of a piece starting at 65536.
                const std::int64_t offset = it->first + i - at;
                if (offset >= 0 && offset < count)
                    bytes[qsizetype(offset)] = char(it->second >> (24 - 8 * i));
            }
        }
        output.Write(bytes);
        if (output.LastErrorCode() != 0)
            return false;
        at += count;
        platform::YieldToNextThread();
    }
    return true;
}

bool commit(FileReplacement& replacement, const platform::FolderItem& target)
{
    if (!replacement.Finish())
        return false;
    // Set before the rename, so the target's name never shows a file with other permissions.
    QFile::setPermissions(replacement.temporary()->NativePath(), QFile::permissions(target.NativePath()));
    return replacement.Commit();
}

} // namespace tagfilecopy
