// ID3v2 frame assembly and the ID3 writer of MPEG files.
#include "tagtest.h"

#include "platform/memoryblock.h"

using platform::MemoryBlock;
using platform::Ref;

namespace {

// The frames Write_Data appends for one value.
QByteArray frameBytes(AudioInfoBaseClass& tags, int row, int slot = 0)
{
    Ref<MemoryBlock> block = platform::New<MemoryBlock>(0);
    // The expected sizes have their most significant byte first, so the block's byte order has to
    // be set before Write_Data appends to it.
    block->SetLittleEndian(false);
    // With false the row and slot select an entry of framedata; with true, as for the kept frame
    // below, the row indexes the lists of preserved frames instead.
    tags.Write_Data(row, slot, false, block, 0);
    return block->Bytes();
}

class Id3Write : public TagTest {};

} // namespace

TEST_F(Id3Write, FrameBytes)
{
    // Empty bytes mean that nothing is appended for the value. The literals are split where an
    // escape would swallow the next character: "\x01eng" would take the e as a hex digit, and
    // "\0128" would begin with octal 012.
    struct Case {
        std::int64_t version;
        int row;
        const char* value;
        QByteArray bytes;
    };
    // Latin-1 text in rows 41 and 3 is zero-filled to the length it would have as UTF-16. "Hello"
    // gives 1 encoding byte + 2 for a byte order mark + 5 * 2 = 13 (0x0D), so 7 zeros follow its 5
    // letters. Rows 26, 61 and 92 get no fill: "128" is 1 + 3 = 4.
    const Case cases[] = {
        {3, 41, "Hello", B("TIT2\0\0\0\x0D\0\0\0Hello\0\0\0\0\0\0\0")},
        {3, 41, "Caf\u00e9", B("TIT2\0\0\0\x0B\0\0\x01\xFE\xFF\0C\0a\0f\0\xE9")},
        {3, 3, "Nice", B("COMM\0\0\0\x0F\0\0\0eng\0Nice\0\0\0\0\0\0")},
        // A UTF-16 comment's empty description ends at two zero bytes.
        {3, 3, "\u00e9", B("COMM\0\0\0\x0A\0\0\x01" "eng\0\0\xFE\xFF\0\xE9")},
        {2, 41, "Hi", B("TT2\0\0\x07\0Hi\0\0\0\0")},
        {2, 26, "128", B("TBP\0\0\x04\0" "128")},
        {3, 61, "3/12", B("TRCK\0\0\0\x05\0\0\0" "3/12")},
        {3, 92, "1", B("TCMP\0\0\0\x02\0\0\0" "1")},
        {3, 40, "Gr\u00fcn", B("TIT1\0\0\0\x0B\0\0\x01\xFE\xFF\0G\0r\0\xFC\0n")},  // class 0, yet UTF-16
        {4, 83, "2020", QByteArray()},                                             // no year in ID3v2.4
        {3, 41, "", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        AudioInfoBaseClass tags;
        tags.write_tagversion = c.version;
        // Values stored straight in framedata are UTF-8, and the writer decodes them: the bytes C3
        // A9 come out as 00 E9 behind the byte order mark.
        if (c.row == 3)
            tags.Comment(QString::fromUtf8(c.value));
        else
            tags.framedata[c.row][0] = c.value;
        EXPECT_EQ(frameBytes(tags, c.row).toHex(' '), c.bytes.toHex(' '));
    }

    // Version 4 sizes are sync-safe: 200 is 00 00 01 48.
    AudioInfoBaseClass big;
    // The encoding byte brings the 199 digits to a data size of 200, which is 1 * 128 + 72, hence
    // 01 48 in sync-safe form and a plain C8 in version 3.
    big.framedata[26][0] = QByteArray(199, '1');
    big.write_tagversion = 4;
    EXPECT_EQ(frameBytes(big, 26).mid(4, 4).toHex(), "00000148");
    big.write_tagversion = 3;
    EXPECT_EQ(frameBytes(big, 26).mid(4, 4).toHex(), "000000c8");

    // Preserved frames: written with their own identifier, never a language.
    AudioInfoBaseClass kept;
    kept.write_tagversion = 3;
    // Index 0 of the three lists is a placeholder, so the first preserved frame sits at 1. The
    // lists run in parallel and must have the same length.
    kept.unknownframeid = {"", "XTRA"};
    kept.unknownframedata = {"", "value"};
    kept.unknownframeencoding = {0, 0};
    Ref<MemoryBlock> block = platform::New<MemoryBlock>(0);
    block->SetLittleEndian(false);
    kept.Write_Data(1, 0, true, block, 0);
    EXPECT_EQ(block->Bytes().toHex(' '), B("XTRA\0\0\0\x06\0\0\0value").toHex(' '));
}

TEST_F(Id3Write, PictureFrames)
{
    AudioInfoBaseClass tags;
    // Row 1 holds the picture bytes, and apicdata at the same slot holds the format, the picture
    // type byte and the description.
    tags.framedata[1][0] = QByteArray(1000, 'j');
    tags.apicdata[0] = {QStringLiteral("JPG"), 3, QString()};
    tags.framedata[1][1] = QByteArray(2000, 'p');
    tags.apicdata[1] = {QStringLiteral("PNG"), 3, QStringLiteral("Front")};
    tags.framedata[1][2] = "gif";
    tags.apicdata[2] = {QString(), 0, QString()};

    tags.write_tagversion = 2;
    const QByteArray v2 = frameBytes(tags, 1, 0);
    // 0x03EE is 1006: encoding 1, format 3, type 1, the zero ending the empty description 1, and
    // 1000 bytes of picture. The version 2 header adds 6.
    EXPECT_EQ(v2.left(12).toHex(' '), B("PIC\0\x03\xEE\0JPG\x03\0").toHex(' '));
    EXPECT_EQ(v2.size(), 6 + 1006);

    tags.write_tagversion = 3;
    const QByteArray v3 = frameBytes(tags, 1, 1);
    // 0x07E2 is 2018: encoding 1, "image/png" with its zero 10, type 1, "Front" with its zero 6,
    // and 2000 bytes of picture.
    EXPECT_EQ(v3.left(28).toHex(' '), B("APIC\0\0\x07\xE2\0\0\0image/png\0\x03" "Front\0").toHex(' '));
    EXPECT_EQ(v3.size(), 10 + 2018);
    tags.write_tagversion = 4;
    // The same 2018 in sync-safe form is 15 * 128 + 98, thus 0F 62.
    EXPECT_EQ(frameBytes(tags, 1, 1).mid(4, 4).toHex(), "00000f62");

    EXPECT_TRUE(frameBytes(tags, 1, 2).isEmpty()) << "a picture of no known format is left out";
    tags.write_tagversion = 1;
    EXPECT_TRUE(frameBytes(tags, 1, 0).isEmpty());
}

TEST_F(Id3Write, Id3v2TagsInFrontOfTheAudio)
{
    // A file without a tag gets one in front of all its bytes.
    const Ref<platform::FolderItem> plain = workCopy(QStringLiteral("cbr128.mp3"));
    // Taken before the write, so that what follows the new tag can be compared with the whole
    // original file.
    const QByteArray audio = fileBytes(plain->NativePath());
    auto tags = readTags(plain);
    tags->Title(QStringLiteral("Written"));
    tags->framedata[54][0] = "Second";
    tags->framedata[54][1] = "First";
    tags->Year(QStringLiteral("2020"));
    tags->write_tagversion = 3;
    tags->Write_ID3();
    EXPECT_EQ(tags->tagversion, 3);
    QByteArray written = fileBytes(plain->NativePath());
    ASSERT_TRUE(written.startsWith("ID3\x03"));
    // tagsize leaves out the 10-byte tag header, so the audio starts at 10 + tagsize.
    EXPECT_EQ(written.mid(10 + tags->tagsize), audio);
    EXPECT_LT(written.indexOf(B("TPE1\0\0\0\x0D\0\0\0First")), written.indexOf(B("TPE1\0\0\0\x0F\0\0\0Second")))
        << "slots from 11 down to 0";
    EXPECT_EQ(probe(plain->NativePath(), QStringLiteral("format_tags=title")), QStringLiteral("Written"));
    EXPECT_EQ(readTags(plain)->Year(), QStringLiteral("2020"));

    // Written again as version 4: the old tag goes, the year with it.
    auto four = readTags(plain);
    four->write_tagversion = 4;
    four->Write_ID3();
    written = fileBytes(plain->NativePath());
    // The same audio right behind the new tag shows that the version 3 tag was replaced and not
    // left behind it.
    EXPECT_EQ(written.mid(10 + four->tagsize), audio);
    EXPECT_FALSE(written.left(10 + four->tagsize).contains("TYER"));
    EXPECT_EQ(readTags(plain)->Title(), QStringLiteral("Written"));

    // Over a tool's tag, with an ID3v1 block at the end copied as it was.
    const Ref<platform::FolderItem> tool = workCopy(QStringLiteral("id3v2-tool.mp3"));
    const QByteArray before = fileBytes(tool->NativePath());
    auto retag = readTags(tool);
    // Must be computed before Write_ID3, which sets tagsize to that of the new tag.
    const std::int64_t oldEnd = retag->tagsize + 10;
    retag->Title(QStringLiteral("Retitled"));
    // No write_tagversion is assigned here: the rewrite relies on what reading the file left in
    // it. An object that has not read a file writes nothing, as the last case of Id3v1Blocks
    // shows.
    retag->Write_ID3();
    const QByteArray after = fileBytes(tool->NativePath());
    EXPECT_EQ(after.mid(10 + retag->tagsize), before.mid(oldEnd));
    const auto reread = readTags(tool);
    EXPECT_EQ(reread->Title(), QStringLiteral("Retitled"));
    EXPECT_EQ(reread->Artist(), QStringLiteral("A"));

    // Preserved frames go only into a tag of the version they came from.
    for (std::int64_t read : {3, 4}) {
        const Ref<platform::FolderItem> file = workCopy(QStringLiteral("cbr128.mp3"));
        AudioInfoBaseClass keep(file);
        // Set by hand as if a tag of that version had been read. With 3 the write to version 4
        // drops XTRA, with 4 it is kept.
        keep.tagversion = read;
        keep.write_tagversion = 4;
        keep.unknownframeid = {"", "XTRA"};
        keep.unknownframedata = {"", "v"};
        keep.unknownframeencoding = {0, 0};
        keep.Write_ID3();
        EXPECT_EQ(fileBytes(file->NativePath()).contains("XTRA"), read == 4);
    }

    // A tag of 3,000,000 bytes of frames.
    const Ref<platform::FolderItem> large = workCopy(QStringLiteral("cbr128.mp3"));
    AudioInfoBaseClass huge(large);
    // The 10-byte frame header and the encoding byte make up the 11 bytes taken off.
    huge.framedata[26][0] = QByteArray(3000000 - 11, '1');
    huge.write_tagversion = 3;
    huge.Write_ID3();
    // Bytes 6 to 9 of the tag header hold its sync-safe size: 1 * 2097152 + 55 * 16384 + 13 * 128
    // + 64 = 3,000,000.
    EXPECT_EQ(fileBytes(large->NativePath()).mid(6, 4).toHex(), "01370d40");
}

TEST_F(Id3Write, Id3v1Blocks)
{
    // Replacing a block keeps the length; a file without one grows by 128.
    const Ref<platform::FolderItem> v11 = workCopy(QStringLiteral("v11.mp3"));
    const qint64 length = QFileInfo(v11->NativePath()).size();
    auto tags = readTags(v11);
    // One byte longer than the 30-byte title field at offset 3, so the second dot has to be cut
    // off.
    tags->Title(QStringLiteral("A title of thirty-one bytes, .."));
    tags->Year(QStringLiteral("98"));
    tags->Genre(QStringLiteral("Nonsense"));
    tags->Track(QStringLiteral("x"));
    tags->write_tagversion = 11;
    tags->Write_ID3();
    const QByteArray written = fileBytes(v11->NativePath());
    ASSERT_EQ(written.size(), length);
    const QByteArray block = written.right(128);
    EXPECT_EQ(block.mid(3, 30), "A title of thirty-one bytes, .");
    // The year field follows three 30-byte fields: 3 + 90 = 93. A short year is filled up with
    // zeros.
    EXPECT_EQ(block.mid(93, 4), B("98\0\0"));
    // A zero here marks the next byte as a track number, the ID3v1.1 layout that version 11
    // selects.
    EXPECT_EQ(block.at(125), '\0');
    EXPECT_EQ(block.at(126), '\0') << "no leading number: track 0";
    // 255 stands for a genre name that is not in the numbered list.
    EXPECT_EQ(quint8(block.at(127)), 255);
    EXPECT_EQ(tags->genreindex, 255);
    // For an ID3v1 block tagsize is the full 128 bytes, with no separate header to add.
    EXPECT_EQ(tags->tagsize, 128);
    EXPECT_EQ(tags->tagversion, 11);

    const Ref<platform::FolderItem> plain = workCopy(QStringLiteral("cbr128.mp3"));
    const qint64 plainLength = QFileInfo(plain->NativePath()).size();
    AudioInfoBaseClass fresh(plain);
    fresh.write_tagversion = 1;
    fresh.Write_ID3();
    EXPECT_EQ(QFileInfo(plain->NativePath()).size(), plainLength + 128);

    // The tool's ID3v1 block behind its ID3v2 tag, which stays as it was.
    const Ref<platform::FolderItem> tool = workCopy(QStringLiteral("id3v2-tool.mp3"));
    const QByteArray before = fileBytes(tool->NativePath());
    auto one = readTags(tool);
    // Read before the write, since writing an ID3v1 block sets tagsize to 128 and the length of
    // the front tag would be lost.
    const std::int64_t front = one->tagsize + 10;
    one->write_tagversion = 1;
    one->Track(QStringLiteral("3/12"));
    one->Write_ID3();
    const QByteArray after = fileBytes(tool->NativePath());
    EXPECT_EQ(after.left(front), before.left(front));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.right(128).mid(3, 1), "T");
    EXPECT_EQ(quint8(after.right(1).at(0)), 17) << "Rock";
    EXPECT_EQ(one->trackindex, 0) << "ID3v1.0 carries no track";

    // Version 0: nothing happens.
    const QByteArray unchanged = fileBytes(tool->NativePath());
    // This object neither reads the file nor sets write_tagversion, which therefore keeps its
    // initial 0.
    AudioInfoBaseClass none(tool);
    none.Title(QStringLiteral("x"));
    none.Write_ID3();
    EXPECT_EQ(fileBytes(tool->NativePath()), unchanged);
}
