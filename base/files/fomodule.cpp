/*
 * Makes foitem wrappers for disk items and for the entries of a packed file, and hands out
 * temporary files. openfile checks the header and readRecord then builds the tree recursively,
 * entering each child in the parent table. File contents are not loaded: each entry keeps a window
 * on the shared stream, which therefore stays open. Disk folders go through a table by path that
 * lasts for the whole run.
 */
#include "base/files/fomodule.h"

#include "base/files/foitem.h"
#include "base/globals/appstate.h"
#include "base/system/systemqueries.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace fomodule {

namespace {

constexpr int newestRecordVersion = 100;

qint64 remaining(const platform::BinaryStream& stream) { return stream.Length() - stream.Position(); }

// A record whose counts do not fit the rest of the file is cut short there.
platform::Ref<foitem> readRecord(const platform::Ref<platform::BinaryStream>& stream, bool& intact)
{
    // Set to true only when the whole record was read, which means that the stream stands at the
    // start of the next one. A caller may get an entry and still find this false.
    intact = false;
    // A record holds a version, the name's length and bytes, one byte for the folder flag and a
    // count. The count is the content's bytes for a file and the number of child records for a
    // folder.
    if (remaining(*stream) < 4 || stream->ReadInt32() > newestRecordVersion)
        return nullptr;
    std::optional<QString> name = fo_readstring(*stream);
    if (!name)
        return nullptr;
    auto entry = platform::New<foitem>();
    entry->name = *std::move(name);
    // One byte for the flag and four for the count.
    if (remaining(*stream) < 5)
        return nullptr;
    entry->directory = stream->ReadUInt8() != 0;
    const qint32 count = stream->ReadInt32();
    if (!entry->directory) {
        if (count < 0 || count > remaining(*stream))
            return nullptr;
        // Only the place of the content is noted; the position then moves past it to the next
        // record.
        entry->stream = platform::New<fostream>(stream, stream->Position(), qint64(count));
        stream->SetPosition(stream->Position() + count);
        intact = true;
        return entry;
    }
    // A count of zero or less gives an empty folder.
    for (qint32 i = 0; i < count; ++i) {
        bool childIntact = false;
        const platform::Ref<foitem> child = readRecord(stream, childIntact);
        if (child) {
            // A child that was cut short is still kept. The folder then returns with intact false,
            // so the folders above it stop reading too.
            entry->item.append(child);
            parentsdict().record(child, entry);
        }
        if (!childIntact)
            return entry; // the bytes after it cannot be located
    }
    intact = true;
    return entry;
}

std::unique_ptr<ParentTable>& parentTable()
{
    // Held by pointer so that openfile can put a new table in its place.
    static std::unique_ptr<ParentTable> table = std::make_unique<ParentTable>();
    return table;
}

// Folder wrappers by their absolute path. Paths are told apart by exact
// spelling: two folders whose names differ only in letter case are two.
QHash<QString, platform::Ref<foitem>>& folderitemsdict()
{
    // Nothing is ever removed, so a folder's wrapper keeps the children listed when it was first
    // wrapped.
    static QHash<QString, platform::Ref<foitem>> folders;
    return folders;
}

platform::Ref<platform::FolderItem> madeFolder(const platform::Ref<platform::FolderItem>& folder)
{
    if (folder && !folder->Exists())
        folder->CreateAsFolder();
    // Tested again after the creation, which may have failed, and because a plain file may have
    // the name.
    return folder && folder->IsFolder() ? folder : nullptr;
}

// Copies of packed entries: "tempfile", "tempfile_2", "tempfile_3", ...
constexpr int maxTemporaryCopies = 100000;

QString temporaryName(int counter)
{
    return counter == 1 ? QStringLiteral("tempfile") : QStringLiteral("tempfile_%1").arg(counter);
}

void removeTemporaryCopies(const platform::FolderItem& folder)
{
    static const QRegularExpression copyName(QStringLiteral("^tempfile(_[0-9]+)?$"));
    for (const QString& name : QDir(folder.NativePath()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (copyName.match(name).hasMatch())
            QFile::remove(folder.NativePath() + QLatin1Char('/') + name);
    }
}

} // namespace

void ParentTable::record(const platform::Ref<foitem>& child, const platform::Ref<foitem>& parent)
{
    // Entries of wrappers that are gone are dropped from time to time, so
    // that the table does not grow with every missing entry ever asked for.
    if (entries_.size() >= 2 * sizeAfterPurge_ + 64) {
        // After a purge that leaves 100 entries the next one comes at 264, so the cost of the
        // scans stays small against the number of insertions.
        entries_.removeIf([](const auto& entry) { return entry.value().child.expired(); });
        sizeAfterPurge_ = entries_.size();
    }
    entries_.insert(child.get(), {child.shared(), parent});
}

platform::Ref<foitem> ParentTable::parentOf(const foitem* child) const
{
    const auto found = entries_.constFind(child);
    // A new object can get the address of one that is gone. The entry counts only if its own child
    // is still alive and is the one asked about.
    if (found == entries_.constEnd() || found->child.lock().get() != child)
        return nullptr;
    return found->parent;
}

// The reference is valid until the next openfile, which replaces the table.
ParentTable& parentsdict() { return *parentTable(); }

platform::Ref<foitem> newfoitem(const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        return platform::New<foitem>();
    if (!file->IsFolder())
        return platform::New<foitem>(file);
    const QString path = libpaths::AbsolutePathd(file);
    if (const auto known = folderitemsdict().constFind(path); known != folderitemsdict().constEnd())
        return *known;
    // The constructor comes back to this function for subfolders, which add themselves to the same
    // table. The folder is inserted only afterwards, so no iterator is held across those
    // insertions.
    auto folder = platform::New<foitem>(file);
    folderitemsdict().insert(path, folder);
    return folder;
}

platform::Ref<platform::FolderItem> gettempfile()
{
    const platform::Ref<platform::FolderItem> data = platform::SpecialFolder::ApplicationData();
    const platform::Ref<platform::FolderItem> own = madeFolder(data ? data->Child(Globals::appname1) : nullptr);
    const platform::Ref<platform::FolderItem> folder =
        madeFolder(own ? own->Child(QStringLiteral("loadtemporary")) : nullptr);
    if (!folder)
        return nullptr;
    static bool earlierRunsRemoved = false;
    // Done once per run, before the first copy is made, so that the run's own copies are not
    // removed.
    if (!earlierRunsRemoved) {
        earlierRunsRemoved = true;
        removeTemporaryCopies(*folder);
    }
    // The name is taken by creating the file: of two callers, one gets it.
    for (int counter = 1; counter <= maxTemporaryCopies; ++counter) {
        const platform::Ref<platform::FolderItem> file = folder->Child(temporaryName(counter));
        QFile created(file->NativePath());
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        if (created.error() != QFileDevice::OpenError || !file->Exists())
            return nullptr; // not a name taken, but a folder that takes no file
    }
    return nullptr;
}

platform::Ref<foitem> openfile(const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        return nullptr;
    // Parents recorded for an earlier packed file are forgotten here, even if this file then fails
    // to open.
    parentTable() = std::make_unique<ParentTable>();
    const platform::Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file);
    if (!stream)
        return nullptr;
    // Must come before the first number is read, as the lengths and counts depend on it.
    stream->SetLittleEndian(true);
    if (QString::fromLatin1(stream->Read(16)).compare(QLatin1String("ZembrioResources"), Qt::CaseInsensitive) != 0) {
        stream->Close();
        return nullptr;
    }
    stream->ReadInt32(); // the file version: any value
    platform::Ref<foitem> root = readfoitem(stream);
    if (!root)
        stream->Close();
    return root;
}

std::optional<QString> fo_readstring(platform::BinaryStream& stream)
{
    // The length counts bytes of UTF-8, not characters. Zero gives an empty text, which differs
    // from the missing value returned for a bad length.
    const qint32 length = remaining(stream) < 4 ? -1 : stream.ReadInt32();
    if (length < 0 || length > remaining(stream))
        return std::nullopt;
    return QString::fromUtf8(stream.Read(length));
}

platform::Ref<foitem> readfoitem(const platform::Ref<platform::BinaryStream>& stream)
{
    bool intact = false;
    // The flag is dropped: a tree that was cut short is returned with the entries read so far.
    return readRecord(stream, intact);
}

} // namespace fomodule
