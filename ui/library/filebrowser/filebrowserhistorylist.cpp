#include "ui/library/filebrowser/filebrowserhistorylist.h"

#include "base/records/bmstream.h"
#include "base/records/foldersmodule.h"
#include "base/settings/preffilest.h"
#include "base/system/systemqueries.h"

using platform::FolderItem;
using platform::Ref;

namespace {

const QString historyFile = QStringLiteral("filebrowserhistory_");
constexpr std::int64_t formatVersion = 100;

} // namespace

void filebrowserhistorylist::add(const Ref<FolderItem>& item)
{
    if (!item)
        return;
    const Ref<FolderItem> folder = item->IsFolder() ? item : item->Parent();
    if (!folder)
        return;
    const QString path = libpaths::AbsolutePathd(folder);
    for (qsizetype i = fp.size() - 1; i >= 0; --i)
        if (libpaths::AbsolutePathd(fp[i]) == path)
            fp.removeAt(i);
    while (fp.size() > MaxEntries - 1)
        fp.removeLast();
    fp.prepend(folder);
}

QString filebrowserhistorylist::text(qsizetype index) const
{
    const Ref<FolderItem> entry = folderitem(index);
    if (!entry)
        return {};
    const Ref<FolderItem> parent = entry->Parent();
    return parent ? parent->Name() + QStringLiteral(": ") + entry->Name() : entry->Name();
}

Ref<FolderItem> filebrowserhistorylist::folderitem(qsizetype index) const
{
    return index >= 0 && index < fp.size() ? fp[index] : nullptr;
}

void filebrowserhistorylist::addandsave(const Ref<FolderItem>& item)
{
    add(item);
    save();
}

void filebrowserhistorylist::open()
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), historyFile, 1, 0);
    if (!file)
        return;
    const Ref<bmStream>& stream = file->stbm();
    stream->readint32();
    const std::int64_t count = stream->readint32();
    // Past the end every entry reads as none, so a count larger than the
    // file holds ends with the last stored entry. An entry whose text runs
    // past the end of the file was cut short: its path is only the start of
    // a folder's, so it is left out rather than read as another folder.
    for (std::int64_t i = 0; i < count && stream->Position() < stream->Length(); ++i) {
        const std::int64_t start = stream->Position();
        const std::int64_t length = stream->ReadUInt16();
        if (start + 2 + length > stream->Length())
            break;
        stream->SetPosition(start);
        if (const Ref<FolderItem> folder = FoldersModule::ReadFolderitem(stream))
            fp.append(folder);
    }
    file->Close();
}

void filebrowserhistorylist::save()
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), historyFile, 0, 0);
    if (!file)
        return;
    const Ref<bmStream>& stream = file->stbm();
    stream->writeint32(formatVersion);
    stream->writeint32(fp.size());
    for (const Ref<FolderItem>& folder : fp)
        FoldersModule::WriteFolderitem(stream, folder);
    file->Close();
}

void filebrowserhistorylist::remove(qsizetype index)
{
    if (index >= 0 && index < fp.size())
        fp.removeAt(index);
}
