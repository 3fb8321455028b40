// Writing the packed resources file (the format: fomodule.h).
#include "base/files/fomodule.h"

#include "platform/thread.h"
#include "ui/kit/platform/choosers.h"

#include <QFileInfo>
#include <QList>
#include <QSet>

#include <limits>

namespace fomodule {

namespace {

// Written both as the file's version and as each record's. It is the highest record version that
// the reader accepts.
constexpr qint32 recordVersion = 100;

// The item a link stands for; the item itself when it is none.
platform::Ref<platform::FolderItem> resolved(const platform::Ref<platform::FolderItem>& item)
{
    const QFileInfo info(item->NativePath());
    if (!info.isSymLink())
        return item;
    // The canonical path follows a chain of links to its end and is empty when the target does not
    // exist, so a broken link gives nothing.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? nullptr : platform::New<platform::FolderItem>(target);
}

bool isItem(const platform::Ref<platform::FolderItem>& item, const platform::Ref<platform::FolderItem>& other)
{
    // Canonical paths make two spellings of one place equal. A missing item has an empty one, so
    // two missing items would match too; folder therefore tests that the child exists first.
    return other && QFileInfo(item->NativePath()).canonicalFilePath() == QFileInfo(other->NativePath()).canonicalFilePath();
}

// Writes a tree depth first, straight to the stream: each folder's header, then its children's
// records in turn. The item in skip_ is left out wherever it turns up below the root.
class Writer {
public:
    Writer(platform::BinaryStream& out, platform::Ref<platform::FolderItem> skip) : out_(out), skip_(std::move(skip)) {}

    // The item given is written as it is; links, hidden names and skip_ are filtered only among a
    // folder's children.
    void record(const platform::Ref<platform::FolderItem>& item)
    {
        out_.WriteInt32(recordVersion);
        if (item->IsFolder())
            folder(item);
        else
            file(item);
    }

private:
    void folder(const platform::Ref<platform::FolderItem>& item)
    {
        // The canonical paths of the folders from the root down to this one:
        // a link that leads back to one of them would be walked for ever.
        const QString canonical = QFileInfo(item->NativePath()).canonicalFilePath();
        // The children are collected before anything is written, because their count stands ahead
        // of their records and must match what follows.
        QList<platform::Ref<platform::FolderItem>> kept;
        if (!branch_.contains(canonical)) {
            for (int i = 1; i <= item->Count(); ++i) {
                const platform::Ref<platform::FolderItem> entry = item->Item(i);
                // A link is packed as the item it leads to, so the record carries the target's
                // name and the test for a leading dot looks at that name.
                const platform::Ref<platform::FolderItem> child = entry ? resolved(entry) : nullptr;
                if (child && child->Exists() && !child->Name().startsWith(QLatin1Char('.')) && !isItem(child, skip_))
                    kept.append(child);
            }
        }
        fo_writestring(out_, item->Name());
        out_.WriteUInt8(1);
        out_.WriteInt32(qint32(kept.size()));
        branch_.insert(canonical);
        for (const platform::Ref<platform::FolderItem>& child : kept) {
            record(child);
            platform::YieldToNextThread();
        }
        branch_.remove(canonical);
    }

    void file(const platform::Ref<platform::FolderItem>& item)
    {
        fo_writestring(out_, item->Name());
        out_.WriteUInt8(0);
        const platform::Ref<platform::BinaryStream> in = platform::BinaryStream::Open(*item);
        const qint64 length = in ? in->Length() : 0;
        // The count is a signed 32-bit field, so a file above 2147483647 bytes does not fit. Such
        // a file, or one that cannot be opened, keeps its record with a count of 0, and the
        // records after it stay readable.
        if (!in || length > std::numeric_limits<qint32>::max()) {
            out_.WriteInt32(0);
        } else {
            out_.WriteInt32(qint32(length));
            // The whole content passes through memory in one piece.
            out_.Write(in->Read(length));
        }
        if (in)
            in->Close();
    }

    platform::BinaryStream& out_;
    platform::Ref<platform::FolderItem> skip_;
    QSet<QString> branch_;
};

} // namespace

void fo_writestring(platform::BinaryStream& stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The count is of bytes, not characters: "é" is one character but is written with a count of
    // 2.
    stream.WriteInt32(qint32(bytes.size()));
    stream.Write(bytes);
}

// The caller sets the stream's byte order beforehand; nothing here changes it.
void writefolderitem(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<platform::FolderItem>& item,
                     const platform::Ref<platform::FolderItem>& skip)
{
    Writer(*stream, skip).record(item);
}

void createfromfolder(const platform::Ref<platform::FolderItem>& source)
{
    UISelectFolderDialog chooser;
    const platform::Ref<platform::FolderItem> folder = chooser.showmodal();
    if (!folder)
        return;
    const platform::Ref<platform::FolderItem> target = folder->Child(QStringLiteral("ZembrioResources"));
    const platform::Ref<platform::BinaryStream> out = target ? platform::BinaryStream::Create(*target, true) : nullptr;
    if (!out)
        return;
    target->SetMacType(QStringLiteral("TEXT"));
    // Has to precede the first integer, since the format is little-endian throughout.
    out->SetLittleEndian(true);
    out->Write(QByteArrayLiteral("ZembrioResources"));
    out->WriteInt32(recordVersion);
    // The target already exists by now and may lie inside the source folder, so it is passed as
    // the item to skip; otherwise the file would be packed into itself.
    writefolderitem(out, source, target);
    out->Close();
}

} // namespace fomodule
