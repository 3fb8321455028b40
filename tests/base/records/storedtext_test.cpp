// Stored texts that are not UTF-8 (written by other programs): read from a
// memory, file-backed or plain stream they show as Latin-1, never with
// replacement characters, and written back unchanged they keep their bytes;
// through a record and a file saved and read again they stay byte for byte.
#include "base/records/records.h"
#include "base/records/storedtext.h"
#include "base/settings/prefmo.h"
#include "tests/app/recordtest.h"

using platform::New;
using platform::Ref;

namespace {

// Counted strings whose bytes are not UTF-8.
const QByteArray foreignTexts[] = {
    QByteArray::fromHex("E941"),           // Latin-1 é, then A
    QByteArray::fromHex("43616645"),       // plain ASCII for contrast: "CafE"
    QByteArray::fromHex("436166E9"),       // "Café" in Latin-1
    QByteArray::fromHex("C3"),             // a lone lead byte
    QByteArray::fromHex("80"),             // a lone continuation byte
    QByteArray::fromHex("FFFE41"),         // bytes never found in UTF-8
    QByteArray::fromHex("C0AF"),           // an overlong "/"
    QByteArray::fromHex("EDA080"),         // a surrogate half
    QByteArray::fromHex("C3A9E9"),         // a valid é, then a Latin-1 é
    QByteArray::fromHex("4AF67267"),       // "Jörg" in Latin-1
};

QByteArray counted(const QByteArray& bytes) { return RecordBytes().i16(bytes.size()).raw(bytes).bytes; }

void expectShownWithoutReplacement(const QString& text, const QByteArray& bytes)
{
    EXPECT_FALSE(text.contains(QChar(0xFFFD))) << text.toStdString();
    if (!QByteArrayView(bytes).isValidUtf8())
        EXPECT_EQ(text, QString::fromLatin1(bytes));
    else
        EXPECT_EQ(text, QString::fromUtf8(bytes));
}

} // namespace

TEST(StoredTexts, TextsThatAreNotUtf8ReadAsLatin1AndWriteBackTheirBytes)
{
    const Ref<platform::FolderItem> file = prefmo::GetSettingsFolder(0)->Child(QStringLiteral("texts"));
    for (const QByteArray& bytes : foreignTexts) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        // Memory-mode record stream.
        const QString fromMemory = readableStream(counted(bytes))->ReadString();
        expectShownWithoutReplacement(fromMemory, bytes);
        EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { s->WriteString(fromMemory); }), counted(bytes));

        // File-mode record stream.
        writeFile(file->NativePath(), counted(bytes));
        const Ref<bmStream> onFile = Module1::openasbmstream(file, false);
        onFile->SetLittleEndian(true);
        const QString fromFile = onFile->ReadString();
        onFile->Close();
        EXPECT_EQ(fromFile, fromMemory);

        // Plain stream, read and written by the record module.
        const Ref<platform::BinaryStream> plain = platform::BinaryStream::Open(*file, true);
        plain->SetLittleEndian(true);
        const QString fromPlain = writers::ReadString(plain);
        EXPECT_EQ(fromPlain, fromMemory);
        plain->SetPosition(0);
        plain->SetLength(0);
        writers::WriteString(plain, fromPlain);
        plain->Close();
        EXPECT_EQ(fileBytes(file->NativePath()), counted(bytes));

        // A string array keeps the element's bytes.
        QStringList array{fromMemory};
        EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { writers::WriteStrings(s, array); }),
                  RecordBytes().i32(1).raw(counted(bytes)).bytes);
        EXPECT_EQ(array.first(), fromMemory);
    }
}

TEST(StoredTexts, AnEditedTextIsWrittenAsUtf8)
{
    const QString read = readableStream(counted(QByteArray::fromHex("436166E9")))->ReadString();
    ASSERT_EQ(read, QStringLiteral("Caf\u00E9"));
    // The same text, however it came about, keeps the bytes it was read from;
    // a changed one is UTF-8.
    EXPECT_EQ(storedtext::toStored(read + QStringLiteral(" Noir")), QByteArray("Caf\xC3\xA9 Noir"));
    EXPECT_EQ(storedtext::toStored(QStringLiteral("Stra\u00DFe")), QByteArray("Stra\xC3\x9F" "e"));
    // Valid UTF-8 reads as UTF-8, and writes back the same.
    const QByteArray utf8("Stra\xC3\x9F" "e");
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { s->WriteString(readableStream(counted(utf8))->ReadString()); }),
              counted(utf8));
}
