// Binary streams over files and memory blocks, memory blocks, text streams.


#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "scratch.h"

#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/textstream.h"

using namespace platform;

namespace {

// A stream over a new file or over a new memory block.
struct Target {
    // Names the target in the trace of a failed check.
    const char* name;
    bool onFile;
};
const Target targets[] = {{"file", true}, {"memory block", false}};

// Overwriting is allowed because the round-trip test makes the same file twice, once for each byte
// order. In the other case the stream starts with a block of no bytes that grows as it is written.
Ref<BinaryStream> newStream(const Target& target, const FolderItem& folder)
{
    if (target.onFile)
        return BinaryStream::Create(*folder.Child("stream.bin"), true);
    return New<BinaryStream>(New<MemoryBlock>());
}

} // namespace

TEST(BinaryStream, EveryTypeRoundTripsInBothByteOrders)
{
    const FolderItem folder = scratchFolder("roundtrip");
    // Nine characters but 15 bytes in UTF-8, so a length counted in characters instead of bytes
    // would show.
    const QString text = QString::fromUtf8("Größe – ♫");
    for (const Target& target : targets) {
        for (bool little : {true, false}) {
            SCOPED_TRACE(std::string(target.name) + (little ? " little-endian" : " big-endian"));
            Ref<BinaryStream> s = newStream(target, folder);
            ASSERT_TRUE(s);
            s->SetLittleEndian(little);
            // Most values lie at or near the ends of their ranges, where a wrong sign or width
            // would change them.
            s->WriteInt8(-128);
            s->WriteUInt8(255);
            s->WriteInt16(-32768);
            s->WriteUInt16(65535);
            s->WriteInt32(std::numeric_limits<qint32>::min());
            s->WriteUInt32(0xFFFFFFFEu);
            s->WriteInt64(std::numeric_limits<qint64>::min() + 1);
            s->WriteUInt64(0xFEDCBA9876543210ull);
            s->WriteSingle(-3.25e38f);
            s->WriteDouble(-1.0 / 3.0);
            s->WriteDouble(std::numeric_limits<double>::quiet_NaN());
            s->WriteBoolean(true);
            s->WriteBoolean(false);
            // The length is given because the data begin with a zero byte, at which a plain C
            // string would end.
            s->Write(QByteArray("\0\x01\xff", 3));
            s->WritePString(text);
            s->WritePString(QString());
            // Four different bytes, read back raw at the end of the test to see their order in the
            // content.
            s->WriteInt32(0x01020304);
            // Adds up to 76 bytes: 55 for the numbers, booleans and raw bytes, 16 for the text
            // with its length byte, 1 for the empty text, which is a length byte alone, and 4 for
            // the last number.
            const qint64 length = 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 8 + 8 + 1 + 1 + 3
                                + 1 + text.toUtf8().size() + 1 + 4;
            EXPECT_EQ(s->Length(), length);
            EXPECT_EQ(s->Position(), length);

            // Reading and writing share one position, so it has to go back to the start.
            s->SetPosition(0);
            EXPECT_EQ(s->ReadInt8(), -128);
            EXPECT_EQ(s->ReadUInt8(), 255);
            EXPECT_EQ(s->ReadInt16(), -32768);
            EXPECT_EQ(s->ReadUInt16(), 65535);
            EXPECT_EQ(s->ReadInt32(), std::numeric_limits<qint32>::min());
            EXPECT_EQ(s->ReadUInt32(), 0xFFFFFFFEu);
            EXPECT_EQ(s->ReadInt64(), std::numeric_limits<qint64>::min() + 1);
            EXPECT_EQ(s->ReadUInt64(), 0xFEDCBA9876543210ull);
            EXPECT_EQ(s->ReadSingle(), -3.25e38f);
            EXPECT_EQ(s->ReadDouble(), -1.0 / 3.0);
            // NaN is not equal even to itself, so it cannot be compared like the others.
            EXPECT_TRUE(std::isnan(s->ReadDouble()));
            EXPECT_TRUE(s->ReadBoolean());
            EXPECT_FALSE(s->ReadBoolean());
            EXPECT_EQ(s->Read(3), QByteArray("\0\x01\xff", 3));
            EXPECT_EQ(s->ReadPString(), text);
            EXPECT_EQ(s->ReadPString(), QString());
            // The byte order is really applied, not just undone on reading.
            const QByteArray last = s->Read(4);
            EXPECT_EQ(last, little ? QByteArray("\x04\x03\x02\x01") : QByteArray("\x01\x02\x03\x04"));
            EXPECT_TRUE(s->Eof());
            // Reading exactly up to the end is no error; the code is set only by a read that wants
            // more than there is.
            EXPECT_EQ(s->LastErrorCode(), 0);
            s->Close();
        }
    }
}

TEST(BinaryStream, ReadingPastTheEndGivesZeroAndTheEndOfFileCode)
{
    const FolderItem folder = scratchFolder("pastend");
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        Ref<BinaryStream> s = newStream(target, folder);
        s->Write("abc");
        s->SetPosition(0);
        EXPECT_EQ(s->LastErrorCode(), 0);
        EXPECT_EQ(s->ReadInt32(), 0); // 3 bytes where 4 are needed
        EXPECT_EQ(s->LastErrorCode(), FileError::EndOfFile);
        // The failed read gives zero and not a number made of the three bytes, but it still moves
        // the position to the end.
        EXPECT_EQ(s->Position(), 3);
        EXPECT_TRUE(s->Eof());
        EXPECT_FALSE(s->ReadBoolean());
        EXPECT_EQ(s->ReadDouble(), 0.0);
        EXPECT_EQ(s->Read(10), QByteArray());
        EXPECT_EQ(s->ReadPString(), QString());

        // A short byte read gives what there is.
        s->SetPosition(1);
        EXPECT_EQ(s->Read(10), QByteArray("bc"));
        // Far beyond the end: nothing, and no harm.
        s->SetPosition(1000);
        EXPECT_EQ(s->ReadInt64(), 0);
        EXPECT_EQ(s->Read(5), QByteArray());
        // Moving the position beyond the end does not lengthen the content; only a write there
        // would.
        EXPECT_EQ(s->Length(), 3);
        EXPECT_EQ(s->LastErrorCode(), FileError::EndOfFile);
    }
}

TEST(BinaryStream, WritesPastTheEndAndTheLengthSetterResizeTheContent)
{
    const FolderItem folder = scratchFolder("length");
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        Ref<BinaryStream> s = newStream(target, folder);
        s->Write("12345678");
        s->SetPosition(0);
        // Overwrites in place and cuts nothing off: the content is now "ab345678".
        s->Write("ab");
        EXPECT_EQ(s->Length(), 8);
        s->SetPosition(6);
        // Four bytes from position 6 replace the last two and add two more, so the length goes
        // from 8 to 10.
        s->Write("XYZW");
        EXPECT_EQ(s->Length(), 10);
        s->SetPosition(12);
        // Bytes 10 and 11 become the gap and the mark lands at 12, which makes 13 bytes.
        s->WriteUInt8('!'); // the gap is filled with zeros
        EXPECT_EQ(s->Length(), 13);
        s->SetLength(4);
        EXPECT_EQ(s->Length(), 4);
        // Growing again after the cut must give zeros, not the old "56" that stood at positions 4
        // and 5.
        s->SetLength(6);
        s->SetPosition(0);
        EXPECT_EQ(s->Read(100), QByteArray("ab34\0\0", 6));
        // Asking for more than there is sets the code even though the read gave six bytes.
        EXPECT_EQ(s->LastErrorCode(), FileError::EndOfFile);
        // Closed before the file is read by other means, so nothing is still held back in a
        // buffer.
        s->Close();
        if (target.onFile) {
            EXPECT_EQ(fileBytes(folder.Child("stream.bin")->NativePath()), QByteArray("ab34\0\0", 6));
        }
    }
}

TEST(BinaryStream, AStreamOverAMemoryBlockWritesTheBlockInPlace)
{
    // The test keeps its own reference to the block and so sees each write at once, without
    // closing the stream.
    auto block = New<MemoryBlock>(4);
    BinaryStream s(block);
    s.SetLittleEndian(true);
    s.WriteUInt16(0xBEEF);
    EXPECT_EQ(block->UInt16Value(0), 0xBEEF);
    // Position 4 is just past the last byte, so the next write has to enlarge the block, from 4 to
    // 8 bytes.
    s.SetPosition(4);
    s.WriteUInt32(7);
    EXPECT_EQ(block->Size(), 8);
    EXPECT_EQ(block->UInt32Value(4), 7u);
    // A stream without a block is refused on construction, not at its first use.
    EXPECT_THROW(BinaryStream(nullptr), MissingObjectException);
}

TEST(BinaryStream, FilesThatCannotBeOpenedGiveNoStreamAndTheItemTellsWhy)
{
    const FolderItem folder = scratchFolder("open");
    const Ref<FolderItem> existing = folder.Child("existing");
    writeFile(existing->NativePath(), "keep");
    const Ref<FolderItem> missing = folder.Child("missing");
    // Its parent folder is never made, so creating the file has to fail.
    const Ref<FolderItem> inMissingFolder = folder.Child("nowhere")->Child("file");

    struct Case {
        const char* what;
        std::function<Ref<BinaryStream>()> open;
        // A reference, not a copy: the error code is kept in the very item that was passed to the
        // opening call.
        const FolderItem& item;
        int code;
    };
    const Case cases[] = {
        {"open a missing file", [&] { return BinaryStream::Open(*missing); }, *missing, FileError::FileNotFound},
        {"open it for writing", [&] { return BinaryStream::Open(*missing, true); }, *missing, FileError::FileNotFound},
        {"create in a missing folder", [&] { return BinaryStream::Create(*inMissingFolder, true); },
         *inMissingFolder, FileError::DestinationDoesNotExist},
        {"open a folder", [&] { return BinaryStream::Open(folder); }, folder, FileError::AccessDenied},
        {"create over a file without overwriting", [&] { return BinaryStream::Create(*existing, false); },
         *existing, FileError::DuplicateName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The opening runs inside the loop, right before its code is read. Two cases share one
        // item, so running them all beforehand would leave only the last code.
        EXPECT_EQ(c.open(), nullptr);
        EXPECT_EQ(c.item.LastErrorCode(), c.code);
    }
    EXPECT_FALSE(missing->Exists()) << "opening must not create";
    EXPECT_EQ(fileBytes(existing->NativePath()), QByteArray("keep"));

    Ref<BinaryStream> opened = BinaryStream::Open(*existing);
    ASSERT_TRUE(opened);
    // The refused creation above left DuplicateName in this item; a successful opening has to
    // clear it.
    EXPECT_EQ(existing->LastErrorCode(), 0);
}

TEST(BinaryStream, AReadOnlyStreamRefusesWritesAndKeepsTheErrorPastTheEnd)
{
    const FolderItem folder = scratchFolder("readonly");
    const Ref<FolderItem> file = folder.Child("data");
    writeFile(file->NativePath(), "1234");
    Ref<BinaryStream> s = BinaryStream::Open(*file, false);
    ASSERT_TRUE(s);
    // The call itself reports nothing, and the refusal is known only from the error code.
    s->WriteInt16(7);
    EXPECT_EQ(s->LastErrorCode(), FileError::WritePermission);
    s->SetPosition(4);
    s->ReadInt8(); // the end of the file does not hide the failed write
    EXPECT_EQ(s->LastErrorCode(), FileError::WritePermission);
    // Changing the length is also a write, and the file must still hold its four bytes afterwards.
    s->SetLength(0);
    s->Close();
    EXPECT_EQ(fileBytes(file->NativePath()), QByteArray("1234"));
    EXPECT_EQ(s->ReadInt8(), 0);
    // After closing, a read gives zero, and NotOpen takes the place of the earlier write error.
    EXPECT_EQ(s->LastErrorCode(), FileError::NotOpen);
}

TEST(MemoryBlock, TypedValuesAtOffsetsInTheBlocksByteOrder)
{
    MemoryBlock block(16);
    EXPECT_TRUE(block.LittleEndian());
    // Offset 1 is odd on purpose: values need no alignment within the block.
    block.SetInt32Value(1, 0x01020304);
    EXPECT_EQ(block.StringValue(1, 4), QByteArray("\x04\x03\x02\x01"));
    block.SetLittleEndian(false);
    // Changing the byte order does not touch the stored bytes, only how they are read: 04 03 02 01
    // now reads as 0x04030201.
    EXPECT_EQ(block.Int32Value(1), 0x04030201);
    block.SetDoubleValue(8, 2.5);
    // 2.5 is 0x4004000000000000 as a double, so in big-endian order the block holds 40 04 first.
    EXPECT_EQ(block.StringValue(8, 2), QByteArray("\x40\x04"));
    EXPECT_EQ(block.DoubleValue(8), 2.5);
    block.SetInt16Value(0, -2);
    EXPECT_EQ(block.UInt16Value(0), 0xFFFE);
    block.SetUInt8Value(5, 7);
    // Any byte other than zero reads as true, not just 1.
    EXPECT_TRUE(block.BooleanValue(5));

    // Edges of the block.
    EXPECT_NO_THROW(block.Int64Value(8));
    EXPECT_THROW(block.Int64Value(9), OutOfRangeException);
    EXPECT_THROW(block.SetInt8Value(16, 0), OutOfRangeException);
    EXPECT_THROW(block.Int8Value(-1), OutOfRangeException);
    // Starts inside the block but would end at 17, so the check has to cover the end of the range
    // as well as its start.
    EXPECT_THROW(block.StringValue(10, 7), OutOfRangeException);
    EXPECT_THROW(MemoryBlock(-1), OutOfRangeException);

    // Growing keeps what was there and fills the new bytes 16 to 19 with zeros.
    block.SetSize(20);
    EXPECT_EQ(block.DoubleValue(8), 2.5);
    EXPECT_EQ(block.Int32Value(16), 0);
    block.SetSize(2);
    EXPECT_EQ(block.Size(), 2);
}

TEST(MemoryBlock, LongTextsAreCutAtAWholeCharacter)
{
    MemoryBlock block(300);
    // The length is stored in one byte, so at most 255 bytes fit. Each of these characters takes
    // two, and a cut at 255 would split the 128th, so the text ends at 254 bytes or 127
    // characters.
    block.SetPString(0, QString(200, QChar(0xE9))); // 400 bytes of UTF-8
    EXPECT_EQ(block.UInt8Value(0), 254);
    EXPECT_EQ(block.PString(0), QString(127, QChar(0xE9)));
    block.SetPString(10, "abc");
    EXPECT_EQ(block.PString(10), "abc");
    // Needs four bytes, the length and three letters, but only 298 and 299 are left. Unlike a text
    // that is too long for its length byte, one that does not fit the block is not cut.
    EXPECT_THROW(block.SetPString(298, "abc"), OutOfRangeException);
}

TEST(TextStreams, LinesEndAtCrOrLfOrCrLfAndTextsAreUtf8)
{
    const FolderItem folder = scratchFolder("text");
    const Ref<FolderItem> file = folder.Child("lines.txt");
    // CR LF counts as one line end but CR CR as two, with an empty line between them. The last
    // line has no end at all and must still be read.
    writeFile(file->NativePath(), "one\r\ntwo\rthree\n\nf\xc3\xbcnf\r\rlast");
    Ref<TextInputStream> in = TextInputStream::Open(*file);
    ASSERT_TRUE(in);
    QStringList lines;
    while (!in->Eof())
        lines << in->ReadLine();
    EXPECT_EQ(lines, QStringList({"one", "two", "three", "", QString::fromUtf8("fünf"), "", "last"}));
    EXPECT_EQ(in->ReadLine(), QString());

    Ref<TextInputStream> again = TextInputStream::Open(*file);
    EXPECT_EQ(again->ReadLine(), "one");
    // Begins with "two" and not with a line feed, so ReadLine took both characters of the CR LF.
    // ReadAll leaves the remaining line ends as they are in the file.
    EXPECT_EQ(again->ReadAll(), QString::fromUtf8("two\rthree\n\nfünf\r\rlast"));
    EXPECT_TRUE(again->Eof());

    EXPECT_EQ(TextInputStream::Open(*folder.Child("missing")), nullptr);
}

TEST(TextStreams, OutputReplacesOrAppends)
{
    const FolderItem folder = scratchFolder("textout");
    const Ref<FolderItem> file = folder.Child("log.txt");
    // The first run finds no file, so Append has to create it; the second must add to what the
    // first wrote.
    for (int run = 0; run < 2; ++run) {
        Ref<TextOutputStream> out = TextOutputStream::Append(*file);
        ASSERT_TRUE(out);
        out->WriteLine(QString::fromUtf8("orig: /Müsic"));
        out->Write("new");
        // Without a text it writes just the delimiter and so ends the line begun by Write.
        out->WriteLine();
        out->Close();
        EXPECT_EQ(out->LastErrorCode(), 0);
    }
    EXPECT_EQ(fileBytes(file->NativePath()), QByteArray("orig: /M\xc3\xbcsic\nnew\norig: /M\xc3\xbcsic\nnew\n"));

    // Create drops the four lines written so far, and the delimiter set next applies to the lines
    // written after it.
    Ref<TextOutputStream> out = TextOutputStream::Create(*file);
    out->SetDelimiter("\r\n");
    out->WriteLine("only");
    out->Close();
    EXPECT_EQ(fileBytes(file->NativePath()), QByteArray("only\r\n"));
    // A missing parent folder is not made along the way; the result is null.
    EXPECT_EQ(TextOutputStream::Create(*folder.Child("no")->Child("log.txt")), nullptr);
}
