#include "base/settings/folders/settingsfolders.h"

#include "base/files/foitem.h"

#include <QList>

#include <filesystem>

using platform::FolderItem;
using platform::Ref;

namespace prefmo {

namespace {

// Versions before this one kept skin settings that no longer apply, and
// version folders above it hold the large caches that the move trims.
constexpr std::int64_t skinSettingsVersion = 700;

std::filesystem::path fsPath(const FolderItem& item) { return std::filesystem::path(item.NativePath().toStdString()); }

bool isLink(const FolderItem& item)
{
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(fsPath(item), error));
}

// A folder of its own, not a link to one.
bool isRealFolder(const FolderItem& item) { return !isLink(item) && item.IsFolder(); }

bool samePath(const FolderItem& a, const FolderItem& b)
{
    return a.NativePath().compare(b.NativePath(), Qt::CaseInsensitive) == 0;
}

// A version folder other than the running version's.
bool isOtherVersionFolder(const Ref<FolderItem>& entry)
{
    if (!entry || !entry->IsFolder())
        return false;
    const QString name = entry->Name();
    return name.startsWith(QLatin1String("vers_"), Qt::CaseInsensitive) &&
           name.compare(versionString(), Qt::CaseInsensitive) != 0;
}

// The entries of a folder, taken before anything changes in it.
QList<Ref<FolderItem>> entriesOf(const FolderItem& folder)
{
    QList<Ref<FolderItem>> entries;
    for (int i = 1; i <= folder.Count(); ++i) {
        if (Ref<FolderItem> entry = folder.Item(i))
            entries.append(entry);
    }
    return entries;
}

// A file, or a link as a link, into the folder under its own name; an item
// of that name already there stays.
void copyEntryInto(const Ref<FolderItem>& entry, const Ref<FolderItem>& folder)
{
    if (!isLink(*entry)) {
        entry->CopyFileTo(*folder);
        return;
    }
    std::error_code error;
    std::filesystem::copy_symlink(fsPath(*entry), fsPath(*folder) / fsPath(*entry).filename(), error);
}

// The factory tab of that name from the group's "tabs" into the version
// folder's "tabs": an entry of the packed resources file writes its bytes,
// one on disk is copied.
void addFactoryTab(const Ref<foitem>& group, const Ref<FolderItem>& tabs, const QString& name)
{
    const Ref<foitem> factory = group->Child(QStringLiteral("tabs"))->Child(name);
    if (!factory->exists)
        return;
    if (factory->f)
        factory->f->CopyFileTo(*tabs);
    else
        factory->CopyFileTo(tabs->Child(name));
}

} // namespace

void CopyFileOrFolder(const Ref<FolderItem>& source, const Ref<FolderItem>& destination, int contentsOnly)
{
    if (!source || !destination)
        platform::throwMissingObject();
    if (!isRealFolder(*source)) {
        copyEntryInto(source, destination);
        return;
    }
    const Ref<FolderItem> target = contentsOnly != 0 ? destination : destination->Child(source->Name());
    if (!target)
        return;
    target->CreateAsFolder();
    for (const Ref<FolderItem>& entry : entriesOf(*source)) {
        if (samePath(*entry, *destination))
            continue; // the destination inside the source is not copied into itself
        if (isRealFolder(*entry))
            CopyFileOrFolder(entry, target, 0);
        else
            copyEntryInto(entry, target);
    }
}

void settingsmove_deletelargesettingsfiles()
{
    const Ref<FolderItem> root = GetSettingsFolder(2);
    if (!root)
        return;
    const std::int64_t running = runningVersionNumber();
    for (const Ref<FolderItem>& entry : entriesOf(*root)) {
        if (!isOtherVersionFolder(entry))
            continue;
        const std::int64_t number = versionStringtoN(entry->Name());
        if (number <= skinSettingsVersion || number >= running)
            continue;
        const Ref<FolderItem> artworks = entry->Child(QStringLiteral("ZMB Artworks"));
        if (artworks && artworks->Exists())
            artworks->Delete();
        const Ref<FolderItem> sampler = entry->Child(QStringLiteral("SamplerData"));
        if (!sampler || !sampler->IsFolder())
            continue;
        for (const Ref<FolderItem>& data : entriesOf(*sampler)) {
            if (data->Name().startsWith(QLatin1String("mainsample"), Qt::CaseInsensitive))
                data->Delete();
        }
    }
}

void SettingsMove()
{
    const Ref<FolderItem> version = GetSettingsFolder(0);
    if (!version || version->Child(QStringLiteral("ppreffs"))->Exists())
        return;
    const Ref<FolderItem> root = GetSettingsFolder(2);
    if (!root)
        return;

    // The newest older version; ties keep the folder listed first.
    const std::int64_t running = runningVersionNumber();
    Ref<FolderItem> source;
    std::int64_t best = 0;
    for (const Ref<FolderItem>& entry : entriesOf(*root)) {
        if (!isOtherVersionFolder(entry))
            continue;
        const std::int64_t number = versionStringtoN(entry->Name());
        if (number <= running && number > best) {
            source = entry;
            best = number;
        }
    }
    CopyFileOrFolder(source ? source : root, version, 1);
    settingsmove_deletelargesettingsfiles();

    // The older single files take the first of the numbered names; a rename
    // that cannot be done changes nothing.
    version->Child(QStringLiteral("playlists"))->SetName(QStringLiteral("playlists0"));
    version->Child(QStringLiteral("song data"))->SetName(QStringLiteral("song data0"));
    if (best < skinSettingsVersion) {
        const Ref<FolderItem> skin = version->Child(QStringLiteral("initprefs.pref"));
        if (skin->Exists())
            skin->Delete();
    }

    const Ref<FolderItem> tabs = version->Child(QStringLiteral("tabs"));
    if (!tabs->IsFolder() || !tabs->Child(QStringLiteral("04DecksCD"))->Exists())
        return;
    const Ref<foitem> group = prefFileTempG(QString());
    if (!group)
        return;
    for (const QString& name : {QStringLiteral("05CompA"), QStringLiteral("06CompB")}) {
        if (!tabs->Child(name)->Exists())
            addFactoryTab(group, tabs, name);
    }
}

} // namespace prefmo
