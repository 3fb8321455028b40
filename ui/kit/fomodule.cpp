#include "ui/kit/fomodule.h"

#include "app/foitem.h"

namespace fomodule {

namespace {

constexpr int newestRecordVersion = 100;

qint64 remaining(const platform::BinaryStream& stream) { return stream.Length() - stream.Position(); }

// A record whose counts do not fit the rest of the file is cut short there.
platform::Ref<foitem> readRecord(const platform::Ref<platform::BinaryStream>& stream, bool& intact)
{
    intact = false;
    if (remaining(*stream) < 4 || stream->ReadInt32() > newestRecordVersion)
        return nullptr;
    const qint32 nameLength = stream->ReadInt32();
    if (nameLength < 0 || nameLength > remaining(*stream))
        return nullptr;
    auto entry = platform::New<foitem>();
    entry->name = QString::fromUtf8(stream->Read(nameLength));
    if (remaining(*stream) < 5)
        return nullptr;
    entry->directory = stream->ReadUInt8() != 0;
    const qint32 count = stream->ReadInt32();
    if (!entry->directory) {
        if (count < 0 || count > remaining(*stream))
            return nullptr;
        entry->stream = platform::New<fostream>(stream, stream->Position(), qint64(count));
        stream->SetPosition(stream->Position() + count);
        intact = true;
        return entry;
    }
    for (qint32 i = 0; i < count; ++i) {
        bool childIntact = false;
        const platform::Ref<foitem> child = readRecord(stream, childIntact);
        if (child)
            entry->item.append(child);
        if (!childIntact)
            return entry; // the bytes after it cannot be located
    }
    intact = true;
    return entry;
}

} // namespace

platform::Ref<foitem> newfoitem(const platform::Ref<platform::FolderItem>& file)
{
    return file ? platform::New<foitem>(file) : platform::New<foitem>();
}

platform::Ref<foitem> openfile(const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        return nullptr;
    const platform::Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file);
    if (!stream)
        return nullptr;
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

platform::Ref<foitem> readfoitem(const platform::Ref<platform::BinaryStream>& stream)
{
    bool intact = false;
    return readRecord(stream, intact);
}

} // namespace fomodule
