/*
 * Keeps the relocation table in memory and moves it to and from its file. read puts a fresh
 * dictionary in place before it touches the file, so a load that fails early leaves an empty
 * table; write sends the entries through a replacement that counts only once committed. Both get
 * the path from file(), which throws without a settings folder, and both must keep the same field
 * order.
 */
#include "model/library/itunesrelocatemod.h"

#include "base/files/safereplace.h"
#include "base/records/records.h"
#include "base/settings/folders/settingsfolders.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/fileerrors.h"
#include "platform/folderitem.h"
#include "platform/thread.h"

#include <algorithm>

using platform::Ref;

namespace itunesrelocatemod {

namespace {

const QString fileName = QStringLiteral("trackrel.pref");

Ref<platform::FolderItem> file()
{
    const Ref<platform::FolderItem> folder = prefmo::GetSettingsFolder(0);
    if (!folder)
        throw platform::MissingObjectException("no settings folder for " + fileName.toStdString());
    return folder->Child(fileName);
}

} // namespace

Ref<platform::Dictionary>& dict()
{
    static Ref<platform::Dictionary> relocated = platform::New<platform::Dictionary>();
    return relocated;
}

void read()
{
    dict() = platform::New<platform::Dictionary>();
    const Ref<platform::FolderItem> source = file();
    if (!source || !source->Exists())
        return;
    const Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*source);
    if (!stream)
        return;
    const qint32 count = stream->ReadInt32();
    for (qint32 i = 0; i < count; ++i) {
        const QString key = writers::ReadString(stream);
        const QString value = writers::ReadString(stream);
        // Tested after both texts, so a pair cut off in its key or its value never reaches the
        // table.
        if (stream->LastErrorCode() == platform::FileError::EndOfFile)
            break;
        dict()->SetValue(key, value);
        platform::YieldToNextThread();
    }
    stream->Close();
}

void write()
{
    // Holding the table here keeps it alive and unchanged in identity if read replaces dict()
    // during a yield below.
    const Ref<platform::Dictionary> table = dict();
    if (!table)
        throw platform::MissingObjectException("the relocation table was never read");
    FileReplacement replacement(file());
    const Ref<platform::BinaryStream>& stream = replacement.stream();
    if (!stream)
        return;
    // Capped before the count goes out, so the stored count matches the pairs that follow: 30,005
    // entries store 30,000.
    const qsizetype count = std::min(table->Count(), maxWritten);
    stream->WriteInt32(qint32(count));
    for (qsizetype i = 0; i < count; ++i) {
        const platform::Variant key = table->Key(i);
        writers::WriteString(stream, key.StringValue());
        writers::WriteString(stream, table->Value(key).StringValue());
        platform::YieldToNextThread();
    }
    replacement.Commit();
}

} // namespace itunesrelocatemod
