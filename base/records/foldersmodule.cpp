/*
 * Stores file locations in records and resolves colon-separated paths.
 * ResolveAbsoutePathFromVolume picks the volume and leaves the walk below it to
 * ResolveAbsoutePath; neither touches a stream.
 */
#include "base/records/foldersmodule.h"

#include "base/files/paths.h"
#include "base/records/bmstream.h"
#include "platform/text.h"
#include "platform/volumes.h"

using platform::FolderItem;
using platform::Ref;

namespace FoldersModule {

void WriteFolderitem(const Ref<bmStream>& stream, const Ref<FolderItem>& item)
{
    if (!item) {
        stream->WriteUint16(0);
        return;
    }
    stream->WriteString(Globals::fpath(item).toUtf8());
}

Ref<FolderItem> ReadFolderitem(const Ref<bmStream>& stream)
{
    const std::int64_t count = stream->ReadUInt16();
    if (count == 0)
        return nullptr;
    return Globals::getFolderItemOS(stream->Read(count, platform::TextEncoding::UTF8), -1);
}

Ref<FolderItem> ResolveAbsoutePath(const Ref<FolderItem>& base, const QString& path, bool)
{
    Ref<FolderItem> item = base;
    QString rest = path;
    // Ends when no colon is left or a step gives none: "a:b:c" asks the base for a, a for b, and
    // returns the child c of b.
    while (item) {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return item->Child(rest);
        item = item->Child(rest.left(colon));
        rest = rest.mid(colon + 1);
    }
    return nullptr;
}

Ref<FolderItem> ResolveAbsoutePathFromVolume(const QString& path)
{
    const QString first = platform::NthField(path, QStringLiteral(":"), 1);
    // The extra 1 drops the colon: "Disk:Music" leaves "Music".
    const QString rest = path.mid(first.size() + 1);
    const int count = platform::VolumeCount();
    for (int i = 0; i < count; ++i) {
        const Ref<FolderItem> volume = platform::Volume(i);
        if (!volume)
            continue;
        // Volume 0 is matched by a fixed name, not by its own.
        const QString name = i == 0 ? platform::StartupVolumeName : volume->Name();
        if (!platform::TextEquals(name, first))
            continue;
        // When the path leads nowhere on this volume, a later one of the same name still gets its
        // turn.
        if (Ref<FolderItem> found = ResolveAbsoutePath(volume, rest, true))
            return found;
    }
    return nullptr;
}

} // namespace FoldersModule
