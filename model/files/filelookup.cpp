/*
 * Turns a stored location into a file item by trying several readings of the same text until one
 * gives a file. ResolvePath and ResolvePath2 both run ResolvePathInternal and then drop a result
 * that does not exist; ResolvePath alone goes on to the relocation table. DisplayURL bypasses that
 * chain and asks for the entry's location directly, while ResolveNativePath only rewrites text
 * into a colon path.
 */
#include "model/files/filelookup.h"

#include "base/files/paths.h"
#include "base/globals/globalsettings.h"
#include "base/system/cfurlmbsv.h"
#include "base/system/mbsrepsystem.h"
#include "base/system/systemqueries.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "platform/volumes.h"
#include "model/library/itunesrelocatemod.h"

#include <QDir>
#include <QStringList>

using platform::FolderItem;
using platform::Ref;

namespace FileLookupModule {

namespace {

Ref<FolderItem> urlFile(const QString& text) { return mbsrep::NewCFURLMBSStrv(text, nullptr)->file; }

Ref<FolderItem> existing(Ref<FolderItem> item) { return item && item->Exists() ? item : nullptr; }

} // namespace

Ref<FolderItem> ResolvePathInternal(const Ref<plit>& entry, const QString& path, bool, std::int64_t)
{
    if (entry && entry->oso && entry->oso->IsFileBrowseritem())
        entry->oso = entry->oso->FileBrowserScan(nullptr);

    QString query;
    if (entry && !entry->Path().isEmpty())
        query = entry->Path();
    else if (!path.isEmpty())
        query = path;
    else if (entry && entry->oso->IsFileBrowseritem())
        return entry->oso->FileBrowserItem();
    else
        return nullptr;

    if (Ref<FolderItem> file = urlFile(query))
        return file;
    if (Ref<FolderItem> file = urlFile(Globals::pathlocalhost(query)))
        return file;
    // Passing through existing() matters for the order: an item whose file is missing counts as no
    // result, so the colon-path reading below still gets its turn.
    if (Ref<FolderItem> file = existing(platform::FolderItem::FromURLPath(query)))
        return file;
    return existing(platform::FolderItemFromAbsolutePath(query));
}

Ref<FolderItem> ResolvePath(const Ref<plit>& entry, const QString& path, bool flag, std::int64_t number)
{
    if (Ref<FolderItem> file = existing(ResolvePathInternal(entry, path, flag, number)))
        return file;
    if (!Globals::useituneslibrary || !entry)
        return nullptr;
    const QString id = entry->PersistentID();
    const Ref<platform::Dictionary>& relocated = itunesrelocatemod::dict();
    if (id.isEmpty() || !relocated->HasKey(id))
        return nullptr;
    // The null entry makes the relocated text the query and stops the nested call at the entry
    // test above, so at most one relocation is followed. An empty relocated text ends as nothing.
    return ResolvePath(nullptr, relocated->Value(id).StringValue(), false, number);
}

Ref<FolderItem> ResolvePath2(const Ref<plit>& entry, const QString& path, bool flag)
{
    return existing(ResolvePathInternal(entry, path, flag, 0));
}

Ref<FolderItem> ResolveNativePath(const QString& posixPath)
{
    static const QChar placeholder(1);
    // A colon may occur inside a POSIX name but separates folders in the colon form, so it is
    // parked as character 1 while the slashes are split and returns as a slash at the end.
    // "/Users/a:b" becomes the startup volume's name followed by ":Users:a/b".
    QStringList parts = QString(posixPath).replace(QLatin1Char(':'), placeholder).split(QLatin1Char('/'));
    QString prefix;
    if (parts.size() < 2) {
        // No separator is added between this prefix and the name, so the folder path must already
        // end in a colon.
        prefix = libpaths::AbsolutePathd(platform::New<platform::FolderItem>(QDir::currentPath()));
    } else if (parts[0].isEmpty() && platform::TextEquals(parts[1], QStringLiteral("Volumes"))) {
        // "/Volumes/Disk/x" splits into "", "Volumes", "Disk" and "x"; dropping the first two
        // leaves the volume name in front, as the colon form needs.
        parts.remove(0, 2);
    } else {
        parts[0] = platform::StartupVolumeName;
    }
    const QString colonPath = prefix + parts.join(QLatin1Char(':')).replace(placeholder, QLatin1Char('/'));
    return platform::FolderItemFromAbsolutePath(colonPath);
}

QString DisplayURL(const Ref<plit>& entry)
{
    if (!entry)
        platform::throwMissingObject();
    return DisplayURL(*entry);
}

QString DisplayURL(const plit& entry)
{
    if (entry.searchLink == 1)
        return {};
    return mbsrep::NewCFURLMBSStrv(entry.Path(), nullptr)->posixFileSystemPath();
}

void winVolumeListMake() {}

} // namespace FileLookupModule
