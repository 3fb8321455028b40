// bmStream: typed reads and writes over memory blocks, files and other
// streams, counted strings, and the behaviour at the ends.
#include "base/records/bmstream.h"

#include "tests/app/apptest.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/fileerrors.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

using platform::BinaryStream;
using platform::FolderItem;
using platform::MemoryBlock;
using platform::New;
using platform::Ref;

namespace {

// One value of every kind, written and read back in the same order.
void writeEveryKind(bmStream& s)
{
    // The order here is a contract with expectEveryKind, and the first five values also fix
    // firstInt32At. A value added or moved must be changed in all three places.
    s.WriteBoolean(true);
    s.Wbb(false);
    s.writeUint8(200);
    s.writeint16(-12345);
    s.WriteUint16(65000);
    s.writeint32(-123456789);
    s.wnn(std::numeric_limits<std::int32_t>::max());
    s.WriteUint32(4000000000u);
    s.Writeint64(std::numeric_limits<std::int64_t>::min() + 7);
    // 1.5 and -2.25e10 have exact binary forms, so the reader can compare with plain equality.
    s.WriteSingle(1.5f);
    s.WriteDouble(-2.25e10);
    // The smallest subnormal double has a single bit set; a detour through float would turn it
    // into 0.
    s.wdd(std::numeric_limits<double>::denorm_min());
    s.WriteString(QStringLiteral("Grüße, 東京"));
    s.wss(QString());
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    s.Write(QByteArray("\x00\xFFraw", 5));
    s.wbi(1);
    // Anything but 1 is written as false, so this 2 comes back as 0.
    s.wbi(2);
}

void expectEveryKind(bmStream& s)
{
    EXPECT_TRUE(s.ReadBoolean());
    EXPECT_FALSE(s.Rbb());
    EXPECT_EQ(s.readUint8(), 200);
    EXPECT_EQ(s.readint16(), -12345);
    EXPECT_EQ(s.ReadUInt16(), 65000);
    EXPECT_EQ(s.readint32(), -123456789);
    EXPECT_EQ(s.rnn(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s.ReadULong(), 4000000000u);
    EXPECT_EQ(s.Readint64(), std::numeric_limits<std::int64_t>::min() + 7);
    EXPECT_EQ(s.ReadSingle(), 1.5f);
    EXPECT_EQ(s.ReadDouble(), -2.25e10);
    EXPECT_EQ(s.rdd(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(s.ReadString(), QStringLiteral("Grüße, 東京"));
    EXPECT_EQ(s.rss(), QString());
    // Raw bytes carry no count of their own, so the reader has to know there are five.
    EXPECT_EQ(s.Read(5), QByteArray("\x00\xFFraw", 5));
    EXPECT_EQ(s.rbi(), 1);
    EXPECT_EQ(s.rbi(), 0);
    // The end is reached exactly, so no kind took more or fewer bytes when read than when written.
    EXPECT_TRUE(s.Eof());
}

// Bytes of writeEveryKind up to and with the first 32-bit value -123456789
// (0xF8A432EB): 1 + 1 + 1 + 2 + 2 bytes before it.
constexpr int firstInt32At = 7;

QByteArray int32Bytes(const QByteArray& all) { return all.mid(firstInt32At, 4); }

} // namespace

TEST(BinaryStreamOfTheApplication, EveryKindRoundTripsInMemoryInLittleEndianOrder)
{
    auto block = New<MemoryBlock>(0);
    // Set to big-endian first, to show that a stream over a block makes it little-endian whatever
    // it was before.
    block->SetLittleEndian(false);
    auto writer = New<bmStream>(block);
    // The block has no bytes yet, and without this flag the writes would be dropped.
    writer->Resizable = true;
    writeEveryKind(*writer);
    // Cuts off the spare room left by growing. Before this call the block may be larger than the
    // stream's length.
    writer->Finish();
    EXPECT_EQ(block->Size(), writer->Length());
    EXPECT_TRUE(block->LittleEndian());
    EXPECT_EQ(int32Bytes(block->Bytes()), QByteArray("\xEB\x32\xA4\xF8"));

    // Over the block itself, over the other stream's block, and over a copy
    // of the other stream.
    bmStream overBlock(block);
    expectEveryKind(overBlock);
    // With the writer alone as argument the new stream is a view on the same block, and reading
    // starts at 0 although the writer stands at the end.
    bmStream view(writer);
    EXPECT_EQ(view.Length(), writer->Length());
    expectEveryKind(view);
    // The second argument selects the copying constructor, so the data lies in a block of its own.
    bmStream copy(writer, 0);
    expectEveryKind(copy);
    EXPECT_NE(copy.data, block);
}

TEST(BinaryStreamOfTheApplication, EveryKindRoundTripsThroughFilesInBothByteOrders)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("orders"));
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        const Ref<FolderItem> file = folder->Child(little ? QStringLiteral("le.bin") : QStringLiteral("be.bin"));
        std::int64_t written = 0;
        {
            // The inner scope lets go of both streams before the bytes of the file are read below.
            // The bmStream does not close a stream that was handed to it.
            const Ref<BinaryStream> platformStream = BinaryStream::Create(*file, true);
            ASSERT_TRUE(platformStream);
            // In file mode the byte order of the platform stream holds, unlike a block, which is
            // turned to little-endian.
            platformStream->SetLittleEndian(little);
            bmStream writer(platformStream);
            writeEveryKind(writer);
            EXPECT_EQ(writer.lasterrorcode(), 0);
            written = writer.Length();
        }
        const QByteArray bytes = fileBytes(file->NativePath());
        EXPECT_EQ(bytes.size(), written);
        EXPECT_EQ(int32Bytes(bytes), little ? QByteArray("\xEB\x32\xA4\xF8") : QByteArray("\xF8\xA4\x32\xEB"));

        // The file does not record its byte order, so the reader must be told the same one that
        // the writer used.
        bmStream reader(file, little, nullptr);
        EXPECT_TRUE(reader.FileModeb);
        EXPECT_EQ(reader.Length(), bytes.size());
        expectEveryKind(reader);

        // A copy in memory holds the file's bytes as they are.
        const Ref<BinaryStream> again = BinaryStream::Open(*file);
        bmStream copy(again, 0);
        EXPECT_FALSE(copy.FileModeb);
        EXPECT_EQ(copy.data->Bytes(), bytes);
    }
}

TEST(BinaryStreamOfTheApplication, CountedStringsAtTheirLengthLimit)
{
    struct Case {
        const char* what;
        QString text;
        qsizetype storedBytes;
    };
    // Each é takes two bytes and the limit of 65,535 is odd, so 32,767 whole letters fit, which is
    // 65,534 bytes.
    const QString twoByteLetters(40000, QChar(0x00E9)); // 80,000 bytes of UTF-8
    const Case cases[] = {
        {"empty", QString(), 0},
        {"65,535 bytes fit", QString(65535, QLatin1Char('a')), 65535},
        {"65,536 bytes are cut to 65,535", QString(65536, QLatin1Char('b')), 65535},
        {"cut before a character that does not fit whole", twoByteLetters, 65534},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = New<bmStream>(New<MemoryBlock>(0));
        s->Resizable = true;
        s->WriteString(c.text);
        s->Finish();
        // The count takes two bytes in front of the text. It is 16 bits wide, so 65,535 is the
        // largest it can state.
        EXPECT_EQ(s->Length(), 2 + c.storedBytes);
        s->SetPosition(0);
        EXPECT_EQ(s->ReadUInt16(), c.storedBytes);
        s->SetPosition(0);
        // Cutting the UTF-8 bytes at storedBytes never splits a letter here, as 65,534 is even and
        // the other texts are plain ASCII.
        EXPECT_EQ(s->ReadString(), QString::fromUtf8(c.text.toUtf8().left(c.storedBytes)));
        EXPECT_TRUE(s->Eof());
    }
}

TEST(BinaryStreamOfTheApplication, ReadsPastTheEndOfMemoryGiveZeroAndStopAtTheEnd)
{
    auto threeBytes = New<bmStream>(New<MemoryBlock>(QByteArray("\x01\x02\x03", 3)));
    // Four bytes are wanted and three are there: the result is 0, not a number made of the three,
    // and they are used up all the same.
    EXPECT_EQ(threeBytes->readint32(), 0);
    EXPECT_EQ(threeBytes->Position(), 3);
    EXPECT_TRUE(threeBytes->Eof());
    EXPECT_FALSE(threeBytes->ReadBoolean());

    // A count of 10 with 4 bytes behind it; then a single byte for a count.
    bmStream shortString(New<MemoryBlock>(QByteArray("\x0A\x00" "abcd", 6)));
    EXPECT_EQ(shortString.ReadString(), QStringLiteral("abcd"));
    EXPECT_EQ(shortString.Position(), 6);
    bmStream oneByte(New<MemoryBlock>(QByteArray("\x05", 1)));
    // One byte is too short for a count, so the text is empty, but the position still moves to the
    // end.
    EXPECT_EQ(oneByte.ReadString(), QString());
    EXPECT_EQ(oneByte.Position(), 1);

    // Beyond the end: Read leaves the position there, a typed read brings it
    // back to the end.
    bmStream beyond(New<MemoryBlock>(QByteArray("abcdef")));
    beyond.SetPosition(10);
    EXPECT_EQ(beyond.Read(2), QByteArray());
    EXPECT_EQ(beyond.Position(), 10);
    EXPECT_EQ(beyond.readint16(), 0);
    EXPECT_EQ(beyond.Position(), 6);
    beyond.SetPosition(4);
    // Read gives what there is: two bytes remain from position 4 of 6.
    EXPECT_EQ(beyond.Read(5), QByteArray("ef"));
    EXPECT_EQ(beyond.Position(), 6);

    // A boolean byte of 7 reads as 1.
    bmStream seven(New<MemoryBlock>(QByteArray("\x07", 1)));
    EXPECT_EQ(seven.rbi(), 1);
}

TEST(BinaryStreamOfTheApplication, WritesInMemoryGrowTheBlockOnlyWhenResizable)
{
    auto empty = New<MemoryBlock>(0);
    bmStream growing(empty);
    growing.Resizable = true;
    growing.writeint32(5);
    EXPECT_EQ(growing.Length(), 4);
    // The 4 bytes written leave 400 spare, while Length counts only the bytes in use.
    EXPECT_EQ(empty->Size(), 404);
    growing.writeint32(6); // within the room: no new growth
    EXPECT_EQ(empty->Size(), 404);
    growing.Finish();
    // Two values of 4 bytes each; the spare room is gone.
    EXPECT_EQ(empty->Size(), 8);

    auto fixed = New<MemoryBlock>(0);
    bmStream dropping(fixed);
    dropping.writeint32(5);
    // A write that finds no room moves nothing, so the position can show that it was dropped.
    EXPECT_EQ(dropping.Position(), 0);
    EXPECT_EQ(dropping.Length(), 0);
    EXPECT_EQ(fixed->Size(), 0);

    auto hundred = New<MemoryBlock>(100);
    bmStream inside(hundred);
    inside.Resizable = true;
    inside.Write(QByteArray(10, 'x'));
    // The length starts as the size of the block, so writing 10 bytes inside it changes nothing,
    // and Finish must not cut the block to 10.
    EXPECT_EQ(inside.Length(), 100);
    inside.Finish();
    EXPECT_EQ(hundred->Size(), 100);

    // The empty text is its count alone.
    auto text = New<MemoryBlock>(0);
    bmStream emptyText(text);
    emptyText.Resizable = true;
    emptyText.WriteString(QString());
    emptyText.Finish();
    EXPECT_EQ(text->Bytes(), QByteArray("\x00\x00", 2));

    // A count that fits without its bytes stands alone; one that does not
    // fit writes nothing.
    auto three = New<MemoryBlock>(3);
    bmStream countOnly(three);
    countOnly.WriteString(QStringLiteral("abc"));
    EXPECT_EQ(countOnly.Position(), 2);
    // The count of 3 is in place, but only one byte is left for three letters, so none of them is
    // written.
    EXPECT_EQ(three->Bytes(), QByteArray("\x03\x00\x00", 3));
    countOnly.WriteString(QStringLiteral("abc"));
    EXPECT_EQ(countOnly.Position(), 2);

    // wbi writes true for 1 only.
    auto flags = New<MemoryBlock>(2);
    bmStream booleans(flags);
    booleans.wbi(2);
    booleans.wbi(1);
    EXPECT_EQ(flags->Bytes(), QByteArray("\x00\x01", 2));
}

TEST(BinaryStreamOfTheApplication, AViewOnAnotherStreamReadsWithItsOwnPositionAndWritesNothing)
{
    auto block = New<MemoryBlock>(QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00", 8));
    auto owner = New<bmStream>(block);
    bmStream view(owner);
    EXPECT_EQ(view.readint32(), 1);
    EXPECT_EQ(owner->Position(), 0);
    view.SetPosition(0);
    // The value would fit into the eight bytes, so it is the view that stops the write and not a
    // lack of room.
    view.writeint32(9);
    EXPECT_EQ(view.Position(), 0);
    EXPECT_EQ(block->Int32Value(0), 1);
}

TEST(BinaryStreamOfTheApplication, FileModeLengthFollowsTheFurthestWrite)
{
    const Ref<FolderItem> file = emptyFolder(QStringLiteral("lengths"))->Child(QStringLiteral("eight.bin"));
    writeFile(file->NativePath(), QByteArray(8, '\0'));
    const Ref<BinaryStream> platformStream = BinaryStream::Open(*file, true);
    ASSERT_TRUE(platformStream);
    bmStream s(platformStream);
    s.writeint32(1);
    // Four bytes written at the start do not shorten the length to 4.
    EXPECT_EQ(s.Length(), 8);
    s.SetPosition(6);
    s.writeint32(2);
    // The write starts at 6 and is 4 bytes long, so it ends 2 bytes past the old end.
    EXPECT_EQ(s.Length(), 10);
    // The folder item asks the file system, which need not know of bytes still waiting in the
    // stream.
    platformStream->Flush();
    EXPECT_EQ(file->Length(), 10);
}

TEST(BinaryStreamOfTheApplication, OnlyAStreamThatOpenedItsFileClosesIt)
{
    const Ref<FolderItem> file = emptyFolder(QStringLiteral("closing"))->Child(QStringLiteral("f.bin"));
    writeFile(file->NativePath(), QByteArray("abcdefgh"));

    const Ref<BinaryStream> callers = BinaryStream::Open(*file);
    { bmStream borrowed(callers); }
    // The borrowed stream worked on this same platform stream, so the place to read from is set
    // anew.
    callers->SetPosition(0);
    EXPECT_EQ(callers->Read(2), QByteArray("ab"));
    EXPECT_EQ(callers->LastErrorCode(), 0);

    // Held outside the scope so that the platform stream outlives the bmStream and can be asked
    // about its state.
    Ref<BinaryStream> own;
    {
        bmStream opened(file, true, nullptr);
        own = opened.fs;
    }
    own->Read(1);
    // The failed read is what shows that the file was closed when the bmStream went away.
    EXPECT_EQ(own->LastErrorCode(), platform::FileError::NotOpen);
}

TEST(BinaryStreamOfTheApplication, MissingFilesStreamsAndBlocks)
{
    const Ref<FolderItem> missing = emptyFolder(QStringLiteral("missing"))->Child(QStringLiteral("none.bin"));
    // A missing file does not throw: the stream falls back to memory mode with nothing in it, and
    // so does a null item.
    bmStream empty(missing, false, nullptr);
    EXPECT_FALSE(empty.FileModeb);
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(empty.readint32(), 0);
    EXPECT_EQ(empty.ReadString(), QString());
    bmStream nothing(Ref<FolderItem>(), true, nullptr);
    EXPECT_TRUE(nothing.Eof());

    // Braces are needed, as round brackets would declare a function here.
    bmStream overNothing{Ref<BinaryStream>()};
    // A null platform stream is noticed at the first read or write, a null block already in the
    // constructor.
    EXPECT_THROW(overNothing.readint32(), platform::MissingObjectException);
    EXPECT_THROW(overNothing.WriteString(QStringLiteral("x")), platform::MissingObjectException);
    EXPECT_THROW(bmStream{Ref<MemoryBlock>()}, platform::MissingObjectException);
}
