// The word replacement files: writing and reading both forms, and the
// table's open and save operations.
#include "model/wording/wordreplacements.h"

#include "base/common/module1.h"
#include "base/common/texthelpers.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/files/safereplace.h"
#include "model/records/libraryrecords.h"
#include "base/records/records.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "model/wording/wordreplacementlist.h"

#include <QStringList>
#include <QtEndian>

namespace {

const QString magic = QStringLiteral("ZMBWR");
// This is the number written and also the lowest one accepted on reading; a file with a higher
// number passes.
constexpr std::int64_t fileVersion = 100;
const QString phrasesHeader = QStringLiteral("Phrases:");
const QString wordsHeader = QStringLiteral("Words (Case-Sensitive):");

// fromText pairs lines purely by position, so a line break left inside a text would shift the
// pairs after it.
QByteArray line(const QString& text) { return Globals::string_removereturns(text).toUtf8() + '\n'; }

// The first item of the folder whose extension is "zmbwr", in the folder's
// own order.
platform::Ref<platform::FolderItem> firstWordFile(const platform::FolderItem& folder)
{
    for (int i = 1; i <= folder.Count(); ++i) {
        platform::Ref<platform::FolderItem> item = folder.Item(i);
        if (item && Module1::namext(item->Name()).compare(QStringLiteral("zmbwr"), Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

} // namespace

QByteArray wordReplacements::binaryForm() const
{
    auto stream = platform::New<bmStream>(platform::New<platform::MemoryBlock>(0));
    stream->Resizable = true;
    stream->WriteString(magic);
    stream->writeint32(fileVersion);
    writers::wWordReplacements(stream, platform::Self(const_cast<wordReplacements*>(this)));
    stream->Finish();
    return stream->data->Bytes();
}

QByteArray wordReplacements::textFormBytes() const
{
    QByteArray bytes("\xEF\xBB\xBF");
    const QString headers[] = {phrasesHeader, wordsHeader};
    for (std::size_t l = 0; l < theLists.size(); ++l) {
        bytes += line(headers[l]);
        const wordReplacementList& list = *theLists[l];
        for (qsizetype i = 0; i < list.typedWhenTyped.size(); ++i) {
            // The mark keeps a text that reads like the words header from being taken for it,
            // since fromText compares the whole line. A text that itself starts with "::" is
            // written with "::::" and loses just one pair on reading.
            bytes += line(QStringLiteral("::") + list.typedWhenTyped[i]);
            // An empty replacement still takes its own line, which keeps the pairs in step.
            bytes += line(list.secondOpinion.value(i));
        }
    }
    return bytes;
}

platform::Ref<wordReplacements> wordReplacements::fromBinary(const QByteArray& bytes, bool* notMagic)
{
    if (notMagic)
        *notMagic = false;
    auto stream = platform::New<bmStream>(platform::New<platform::MemoryBlock>(bytes));
    stream->SetLittleEndian(true);
    if (stream->ReadString().compare(magic, Qt::CaseInsensitive) != 0) {
        if (notMagic)
            *notMagic = true;
        return nullptr;
    }
    // The length test comes first, so the version is read only when its four bytes are there.
    if (stream->Position() + 4 > stream->Length() || stream->readint32() < fileVersion)
        return nullptr;
    // The record must end within the file, and its counts and strings within
    // the record: a cut or crafted file gives no table rather than part of one.
    const std::int64_t start = stream->Position();
    // The record opens with two int16 values and the int32 end offset, 8 bytes together. After the
    // magic (2 + 5 bytes) and the version (4) it starts at 11, so the data needs at least 19
    // bytes.
    if (start + 8 > bytes.size())
        return nullptr;
    // The offset is taken from the bytes and not through the stream, which must still stand at the
    // record's start for rWordReplacements. It counts from the start of the file, hence the
    // comparison with bytes.size().
    const std::int64_t end = qFromLittleEndian<qint32>(bytes.constData() + start + 4);
    if (end < start + 8 || end > bytes.size())
        return nullptr;
    try {
        platform::Ref<wordReplacements> table = writers::rWordReplacements(stream);
        // A table whose reading ran past the stated end is dropped; stopping short of the end is
        // accepted.
        return stream->Position() <= end ? table : nullptr;
    } catch (const DamagedRecordException&) {
        return nullptr;
    }
}

platform::Ref<wordReplacements> wordReplacements::fromText(const QByteArray& bytes)
{
    const bool bare = bytes.left(3).compare(QByteArrayLiteral("Phr"), Qt::CaseInsensitive) == 0;
    QString text = QString::fromUtf8(bare ? bytes : bytes.mid(3));
    // The CRLF pairs go first: replacing lone CRs before them would make two line ends of each
    // pair, and the extra empty lines would upset the pairing below.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype at = 0;
    const bool header = !lines.isEmpty() && lines[0].compare(phrasesHeader, Qt::CaseInsensitive) == 0;
    if (header)
        ++at;
    auto table = platform::New<wordReplacements>();
    auto phrases = platform::New<wordReplacementList>();
    auto words = platform::New<wordReplacementList>();
    wordReplacementList* filling = phrases.get();
    while (at < lines.size()) {
        // Without the opening header this test is off and the pairs all go to the phrases. It
        // matches once at most, because filling then points at the words.
        if (header && filling == phrases.get() && lines[at].compare(wordsHeader, Qt::CaseInsensitive) == 0) {
            filling = words.get();
            ++at;
            continue;
        }
        // A final LF leaves one empty string after the split: "Phrases:", "::Open", "Load" and ""
        // are four items, and after the pair one is left, which ends the loop here.
        if (lines.size() - at < 2)
            break;
        QString typed = lines[at];
        const QString& replacement = lines[at + 1];
        at += 2;
        if (MoreGlobals::leftIs(typed, QStringLiteral("::")))
            typed.remove(0, 2);
        filling->add(typed, replacement);
    }
    table->theLists = {phrases, words};
    return table;
}

std::int64_t wordReplacements::openPreviousFile(const platform::Ref<platform::FolderItem>& given, std::int64_t format,
                                                std::int64_t mode)
{
    if (!given)
        return 1;
    const platform::Ref<platform::FolderItem> file = given->IsFolder() ? firstWordFile(*given) : given;
    if (!file)
        return 1;
    const platform::Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file);
    if (!stream) {
        Globals::MessD(QStringLiteral("Unable to open file"), 0);
        return 1;
    }
    const QByteArray bytes = stream->Read(stream->Length());
    stream->Close();
    platform::Ref<wordReplacements> table;
    if (format == textForm) {
        table = fromText(bytes);
    } else {
        bool notMagic = false;
        table = fromBinary(bytes, &notMagic);
        // Only a wrong magic is reported; a version that is too low or a damaged record ends in
        // the 1 below without a message.
        if (notMagic)
            Globals::MessD(QStringLiteral("Not a valid ZMBWR file!"), 0);
    }
    if (!table)
        return 1;
    // The lists are touched only here, once a table has been read, so each earlier return leaves
    // them as they were.
    from(table, mode);
    return 0;
}

void wordReplacements::saveToDisk(const platform::Ref<platform::FolderItem>& file, std::int64_t format,
                                  std::int64_t overwriteCode)
{
    if (!file)
        return;
    const QByteArray bytes = format == textForm ? textFormBytes() : binaryForm();
    // Overwriting writes the new file beside the old one and renames it over
    // it, so the old file stays whole until the new one is complete.
    const bool replace = overwriteCode == overwrite;
    // A file without a parent folder gives no place to look for a free sibling, so it is then the
    // target itself.
    const platform::Ref<platform::FolderItem> folder = file->Parent();
    const platform::Ref<platform::FolderItem> target =
        replace || !folder ? file : libpaths::ChildMultiple(folder, file->Name(), 0, 0);
    if (!target) {
        Globals::MessD(QStringLiteral("Unable to write file"), 0);
        return;
    }
    FileReplacement replacement(target);
    if (!replacement.stream()) {
        Globals::MessD(QStringLiteral("Unable to write file"), 0);
        return;
    }
    replacement.stream()->Write(bytes);
    if (!replacement.Commit(replace))
        Globals::MessD(QStringLiteral("Unable to write file"), 0);
}
