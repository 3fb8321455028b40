// The record frame and the primitive values of record bodies.
#include "base/records/records.h"

#include "recordtest.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"

#include <QImage>

using platform::BinaryStream;
using platform::MemoryBlock;
using platform::New;
using platform::Ref;

TEST(RecordFrame, HeaderChecksAcceptTheirRangeAndSkipTheRest)
{
    struct Case {
        int current;
        int minimum;
        int stored;
        int answer;
    };
    // A minimum of -1 means that the current version alone is accepted: 667 with -1 takes 667 and
    // refuses 666. As a plain lower limit, -1 would let 666 through. Versions above the current
    // one are refused in every case.
    const Case cases[] = {
        {671, 667, 671, 671}, {671, 667, 669, 669}, {671, 667, 667, 667}, {671, 667, 672, 0},
        {671, 667, 666, 0},   {667, -1, 667, 667},  {667, -1, 666, 0},    {100, 100, 101, 0},
        {100, 100, 99, 0},    {100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << "/" << c.minimum << " on " << c.stored);
        RecordBytes b;
        // The four bytes in front show that the end offset is counted from the start of the
        // stream. Counted from the start of the record, a skip would land four bytes too early.
        b.i32(77); // the record need not start the stream
        b.record(c.stored, [](RecordBytes& body) { body.i32(1).i32(2); });
        b.sentinel();
        const Ref<bmStream> stream = readableStream(b.bytes);
        stream->SetPosition(4);
        EXPECT_EQ(writers::checkHeader(stream, c.current, c.minimum), c.answer);
        // An accepted header leaves the position at the body, 4 + 8 = 12. A refused one moves it
        // past the eight body bytes as well, to 20.
        EXPECT_EQ(stream->Position(), c.answer ? 12 : 20);
        if (c.answer) {
            EXPECT_EQ(stream->readint32(), 1);
            EXPECT_EQ(stream->readint32(), 2);
        }
        expectSentinel(stream);
    }
}

TEST(RecordFrame, AWrongMarkerSkipsToTheOffsetItHolds)
{
    RecordBytes b;
    // The marker is 6693 where a header has 6692. The offset of 16 is the header's eight bytes and
    // two integers, so the skip lands on the sentinel.
    b.header(670, 16, 6693).i32(0).i32(0).sentinel();
    const Ref<bmStream> stream = readableStream(b.bytes);
    EXPECT_EQ(writers::checkHeader(stream, 670, 667), 0);
    EXPECT_EQ(stream->Position(), 16);
    expectSentinel(stream);

    // On a plain stream the header is read in the stream's own order: read
    // in the other order, neither the marker nor the end offset fits.
    auto block = New<MemoryBlock>(16);
    block->SetLittleEndian(false);
    // The header is a two-byte marker, a two-byte version and a four-byte end offset. In the other
    // byte order the marker 6692 reads as 9242 and the offset 12 as 201326592, far beyond the 16
    // bytes of the block.
    block->SetInt16Value(0, 6692);
    block->SetInt16Value(2, 100);
    block->SetInt32Value(4, 12);
    auto plain = New<BinaryStream>(block);
    EXPECT_EQ(writers::checkHeader(plain, 100, 100), 100);
    plain->SetPosition(0);
    plain->SetLittleEndian(true);
    // A wrong marker alone leads to a skip. When the end offset is unusable too, there is nowhere
    // to skip to, and the reader throws.
    EXPECT_THROW(writers::checkHeader(plain, 100, 100), DamagedRecordException);
}

TEST(RecordFrame, EndOffsetsPointPastTheBodyAndPastNestedRecords)
{
    // Both kinds of stream have their own overloads of the writers, and the bytes must come out
    // the same.
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain stream" : "record stream");
        QByteArray bytes;
        if (plain) {
            auto block = New<MemoryBlock>(0);
            auto st = New<BinaryStream>(block);
            st->SetLittleEndian(true);
            st->WriteInt32(5);
            // The end is not known until the body is written. The value returned here is kept for
            // writenewPos, which then fills in the offset, so the inner record has to be closed
            // before the outer one.
            const std::int64_t outer = writers::writeheader(st, 100);
            writers::wnn(st, 1);
            const std::int64_t inner = writers::writeheader(st, 667);
            writers::wdd(st, 2.5);
            writers::writenewPos(st, inner);
            writers::wss(st, QStringLiteral("x"));
            writers::writenewPos(st, outer);
            bytes = block->Bytes();
        } else {
            bytes = bytesOf([](const Ref<bmStream>& st) {
                st->writeint32(5);
                const std::int64_t outer = writers::writeheader(st, 100);
                st->writeint32(1);
                const std::int64_t inner = writers::writeheader(st, 667);
                st->WriteDouble(2.5);
                writers::writenewPos(st, inner);
                st->WriteString(QStringLiteral("x"));
                writers::writenewPos(st, outer);
            });
        }
        RecordBytes expected;
        // The outer end is 35: four bytes in front, eight of header, four for the integer, sixteen
        // for the nested record and three for the text with its count. The inner end is 32, since
        // the text comes after it.
        expected.i32(5).header(100, 4 + 8 + 4 + 16 + 3).i32(1).header(667, 4 + 8 + 4 + 16).f64(2.5).text("x");
        EXPECT_EQ(bytes.toHex(), expected.bytes.toHex());
    }
}

TEST(RecordPrimitives, StringsAndStringArrays)
{
    const QString euro = QString::fromUtf8("\xE2\x82\xAC"); // three bytes
    // This is the longest text a two-byte count can describe, so it must be stored whole.
    const QString exact(65535, QLatin1Char('a'));
    // 65,534 single bytes and a three-byte character across the cut.
    const QString cut = QString(65534, QLatin1Char('b')) + euro + QString(4463, QLatin1Char('c'));
    ASSERT_EQ(cut.toUtf8().size(), 70000);

    struct Case {
        QString text;
        qsizetype storedBytes;
    };
    // The last text could fill 65535 bytes, but the final one would be a third of the euro sign.
    // The cut goes back to the whole character before it, at 65534.
    const Case cases[] = {{QString(), 0}, {QStringLiteral("Zoë"), 4}, {exact, 65535}, {cut, 65534}};
    for (const Case& c : cases) {
        auto block = New<MemoryBlock>(0);
        auto plain = New<BinaryStream>(block);
        plain->SetLittleEndian(true);
        writers::WriteString(plain, c.text);
        EXPECT_EQ(block->Size(), 2 + c.storedBytes);
        EXPECT_EQ(block->UInt16Value(0), c.storedBytes);
        plain->SetPosition(0);
        // The stored size is in bytes and left() counts characters, which agree for the cut text
        // because its first 65534 characters take one byte each. Zoë has three characters in four
        // bytes, so the other texts use their own length.
        EXPECT_EQ(writers::rss(plain), c.text.left(c.storedBytes == 65534 ? 65534 : c.text.size()));
    }
    // The short form does the same: a long text is cut, not given a count
    // that misses its bytes. The plain stream's own byte order holds.
    auto block = New<MemoryBlock>(0);
    auto plain = New<BinaryStream>(block);
    writers::wss(plain, QStringLiteral("abc"));
    writers::wss(plain, cut);
    // The count comes out as 00 03, high byte first, because no byte order was set on this stream.
    EXPECT_EQ(block->Bytes().left(5).toHex(), QByteArray("0003616263"));
    EXPECT_EQ(block->Size(), 5 + 2 + 65534);

    QStringList strings{QStringLiteral("one"), cut, QString()};
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& st) { writers::WriteStrings(st, strings); });
    // WriteStrings shortens the strings in the caller's own list, so after the call the list holds
    // what was written.
    EXPECT_EQ(strings[1].toUtf8().size(), 65534);
    RecordBytes expected;
    expected.i32(3).text("one").text(strings[1]).text("");
    EXPECT_EQ(bytes, expected.bytes);
    QStringList none;
    EXPECT_EQ(bytesOf([&](const Ref<bmStream>& st) { writers::WriteStrings(st, none); }).toHex(),
              QByteArray("00000000"));
}

TEST(RecordPrimitives, DataColoursAndDates)
{
    const QByteArray data("\x00\x01\xFF", 3);
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& st) {
        writers::WriteData(st, data);
        writers::WriteColor(st, platform::Color{10, 20, 30, 200});
        writers::wDate(st, std::nullopt);
        writers::wDate(st, platform::Date(0.0));
        writers::wDate(st, platform::Date(3.5e9));
    });
    // The sum is a four-byte count with three bytes of data, three bytes of colour and three dates
    // of eight bytes. A missing date takes as much room as a real one.
    EXPECT_EQ(bytes.size(), 4 + 3 + 3 + 24);
    const Ref<bmStream> st = readableStream(bytes);
    EXPECT_EQ(writers::ReadData(st), data);
    // The alpha of 200 is not stored and reads back as 0.
    EXPECT_EQ(writers::ReadColor(st), (platform::Color{10, 20, 30, 0}));
    EXPECT_FALSE(writers::rDate(st));
    EXPECT_FALSE(writers::rDate(st)); // a date of total seconds 0 is no date
    EXPECT_EQ(writers::rDate(st)->TotalSeconds(), 3.5e9);

    // A data count beyond the data gives the bytes there are.
    EXPECT_EQ(writers::ReadData(readableStream(RecordBytes().i32(10).raw("abc").bytes)), QByteArray("abc"));
    // Nothing to read from or write to.
    EXPECT_EQ(writers::ReadColor(Ref<bmStream>()), platform::Color{});
    EXPECT_EQ(writers::ReadColor(Ref<BinaryStream>()), platform::Color{});
    EXPECT_NO_THROW(writers::WriteData(nullptr, data));
    EXPECT_NO_THROW(writers::WriteString(Ref<BinaryStream>(), QStringLiteral("x")));
    // A missing stream is handled in two ways. Reading a colour gives the default colour and
    // writing does nothing, while reading a date or a header throws.
    EXPECT_THROW(writers::rDate(nullptr), platform::MissingObjectException);
    EXPECT_THROW(writers::checkHeader(Ref<bmStream>(), 1, 1), platform::MissingObjectException);
    EXPECT_FALSE(writers::bmSt(nullptr));
    EXPECT_FALSE(Module1::newbmstream(nullptr));
}

TEST(RecordPrimitives, Pictures)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(200, 10, 60));
    const Ref<Pocture> picture = pocturemodule::NewPocture(image);
    const QByteArray bytes = bytesOf([&](const Ref<bmStream>& st) {
        writers::WPocture(st, nullptr);
        writers::WPocture(st, picture);
    });
    // A missing picture is still a whole record: eight bytes of header and a length of 0, ending
    // at 12. Reading it gives null and leaves the stream at the next record.
    EXPECT_EQ(bytes.left(12).toHex(), RecordBytes().header(667, 12).i32(0).bytes.toHex());
    const Ref<bmStream> st = readableStream(bytes);
    EXPECT_FALSE(writers::RPocture(st));
    const Ref<Pocture> read = writers::RPocture(st);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pv->image().size(), QSize(3, 2));
    EXPECT_EQ(read->pv->image().pixel(2, 1), qRgb(200, 10, 60));
    // No sentinel follows here, so the end of the stream shows that both records were read in
    // full.
    EXPECT_TRUE(st->Eof());

    // Bytes that are no PNG picture give none; the bare form reads the same.
    EXPECT_FALSE(writers::RPocture(readableStream(RecordBytes().record(667, [](RecordBytes& b) {
        b.i32(4).raw("junk");
    }).bytes)));
    // The first 20 bytes are the whole empty record, 12, and the header of the second, 8. What is
    // left is the length and the picture data, the form that is read without a header.
    auto block = New<MemoryBlock>(bytes.mid(20));
    auto plain = New<BinaryStream>(block);
    plain->SetLittleEndian(true);
    EXPECT_TRUE(writers::RPoctureNH(plain));
}

TEST(RecordPrimitives, StreamsOverFiles)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("record-streams"));
    const Ref<platform::FolderItem> file = folder->Child(QStringLiteral("data"));
    writeFile(file->NativePath(), QByteArray("\x01\x00\x02\x00", 4));
    const Ref<bmStream> readOnly = Module1::openasbmstream(file, false);
    ASSERT_TRUE(readOnly);
    readOnly->SetLittleEndian(true);
    EXPECT_EQ(readOnly->readint16(), 1);
    readOnly->writeint16(9);
    // Writing to a stream opened for reading does not throw. The failure shows only in the error
    // code, which a caller has to ask for.
    EXPECT_NE(readOnly->lasterrorcode(), 0);
    readOnly->Close();

    const Ref<bmStream> writable = Module1::openasbmstream(file, true);
    writable->SetPosition(2);
    writable->SetLittleEndian(true);
    writable->writeint16(7);
    // The stream is closed before the file is read back, so that what was written is in the file
    // by then.
    writable->Close();
    // The first two bytes are unchanged, so opening for writing keeps the content and a write
    // replaces just the bytes at its position.
    EXPECT_EQ(fileBytes(file->NativePath()).toHex(), QByteArray("01000700"));

    // A file that does not exist gives a null stream, whereas a missing file item is an error and
    // throws.
    EXPECT_FALSE(Module1::openasbmstream(folder->Child(QStringLiteral("missing")), false));
    EXPECT_THROW(Module1::openasbmstream(nullptr, false), platform::MissingObjectException);
}
