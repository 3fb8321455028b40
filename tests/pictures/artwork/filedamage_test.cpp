// The artworks file as the store finds it: other header versions, older and
// newer record versions, and damaged or cut records; then what the next
// addition does with such a file.
#include "artworktest.h"

#include <functional>

using namespace artworktest;
using platform::New;
using platform::Ref;

namespace {

// In the order a version 101 record holds them: largest first. They share the colour of the
// record's picture.
QList<QByteArray> thumbs(QRgb colour) { return {png(512, 512, colour), png(256, 256, colour), png(128, 128, colour)}; }

class ArtworksFile : public StoreTest {};

// Every case writes a file, opens a store over it and compares the ids found, in file order, with
// those its function returned. An id is the byte position where a picture begins, so a wrongly
// skipped or cut record shows as a missing or shifted number.
TEST_F(ArtworksFile, HeadersAndRecordsAsFound)
{
    struct Case {
        const char* name;
        std::function<QList<qsizetype>(FileBuilder&)> records; // the ids it should find
        const char* text = "ZEMBRIOX ARTWORKS";
        std::int32_t version = 103;
        // Whether opening the store removes the file. Only the older file version does; any other
        // file must stay byte for byte as it was.
        bool deleted = false;
    };
    const Case cases[] = {
        {"the header alone", [](FileBuilder&) { return QList<qsizetype>{}; }},
        {"a header in lower case",
         [](FileBuilder& f) { return QList{f.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff))}; },
         "zembriox artworks"},
        {"an older file version",
         [](FileBuilder& f) {
             // The record itself is whole and of a known version, so the empty result comes from
             // the header alone.
             f.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             return QList<qsizetype>{};
         },
         "ZEMBRIOX ARTWORKS", 102, true},
        {"a newer file version",
         [](FileBuilder& f) {
             f.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             return QList<qsizetype>{};
         },
         "ZEMBRIOX ARTWORKS", 104},
        {"another header text",
         [](FileBuilder& f) {
             // The text differs in its last letter only and keeps its 17 bytes, so the version
             // still stands where a reader expects it.
             f.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             return QList<qsizetype>{};
         },
         "ZEMBRIOX ARTWORKZ"},
        {"a version 100 record and a version 101 one",
         [](FileBuilder& f) {
             return QList{f.record(100, "Old", png(9, 9, 0xff0000ff)),
                          f.record(101, "New", png(9, 9, 0xff00ff00), thumbs(0xff00ff00))};
         }},
        {"newer record versions between, passed by their lengths",
         [](FileBuilder& f) {
             const qsizetype a = f.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             f.record(102, "B", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             // Without thumbnails, unlike the 102 record before it: the reader needs only the
             // length at the front to step over a version it doesn't know.
             f.record(200, "C", png(9, 9, 0xff0000ff));
             return QList{a, f.record(101, "D", png(9, 9, 0xff00ff00), thumbs(0xff00ff00))};
         }},
        {"a record length of zero ends the read",
         [](FileBuilder& f) {
             const qsizetype a = f.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             const qsizetype at = f.bytes.size();
             f.record(102, "B", png(9, 9, 0xff0000ff));
             // `at` is where B begins, and a record begins with its length. B's version would be
             // passed over anyway, so it is the zero that keeps the whole record C from being
             // found.
             qToLittleEndian<qint32>(0, f.bytes.data() + at);
             f.record(101, "C", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             return QList{a};
         }},
        {"a picture length past the end",
         [](FileBuilder& f) {
             const qsizetype a = f.record(100, "A", png(9, 9, 0xff0000ff));
             const qsizetype id = f.record(100, "B", png(9, 9, 0xff0000ff));
             // The 4 bytes before the id are the picture's length. The record's own length stays
             // right, so the picture length has to be checked on its own; B is dropped and A kept.
             qToLittleEndian<qint32>(1 << 30, f.bytes.data() + id - 4);
             return QList{a};
         }},
        {"a negative thumbnail length",
         [](FileBuilder& f) {
             const qsizetype a = f.record(100, "A", png(9, 9, 0xff0000ff));
             const QByteArray p = png(9, 9, 0xff0000ff);
             const qsizetype id = f.record(101, "B", p, thumbs(0xff0000ff));
             // The first thumbnail's length follows directly on the picture, at id + p.size(). One
             // bad thumbnail drops the whole record, even though its full picture is intact.
             qToLittleEndian<qint32>(-8, f.bytes.data() + id + p.size());
             return QList{a};
         }},
        {"a last record cut in half",
         [](FileBuilder& f) {
             const qsizetype a = f.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             const qsizetype at = f.bytes.size();
             f.record(101, "B", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
             f.bytes.truncate(at + (f.bytes.size() - at) / 2);
             return QList{a};
         }},
    };
    for (const Case& c : cases) {
        // The fixture's own SetUp ran once for the whole test; calling it again per case removes
        // the previous file and empties the picture cache, where an equal id could still hold an
        // earlier case's picture.
        SetUp();
        FileBuilder file(c.text, c.version);
        const QList<qsizetype> ids = c.records(file);
        writeFileBytes(file.bytes);
        reopen();
        QList<qsizetype> found;
        for (const Ref<zembrioartworkitem>& each : store().item)
            found.append(each->artworkID());
        EXPECT_EQ(found, ids) << c.name;
        EXPECT_EQ(fileExists(), !c.deleted) << c.name;
        if (!c.deleted)
            EXPECT_EQ(fileBytes(), file.bytes) << c.name << ": reading changes nothing";
        // Blue stands for "A" and "Old", green for the others, so a picture read from a
        // neighbouring record is noticed. The alpha bits are set on the read side to compare the
        // colour alone.
        for (const Ref<zembrioartworkitem>& each : store().item)
            EXPECT_EQ(pixel(each->getimage(-1), 4, 4) | 0xff000000, each->album == "Old" || each->album == "A" ? 0xff0000ffu : 0xff00ff00u) << c.name;
        // Drops the store, which may hold the file open, before the next case removes that file.
        TearDown();
    }
}

// With all four thumbnail lengths zero there is nothing smaller to choose, so even size 128 gives
// the 300 wide picture.
TEST_F(ArtworksFile, AnOldRecordGivesItsFullPictureAtEverySize)
{
    FileBuilder file;
    file.record(100, "Old", png(300, 200, 0xff0000ff));
    writeFileBytes(file.bytes);
    reopen();
    ASSERT_EQ(store().item.size(), 1);
    const Ref<zembrioartworkitem> old = store().item.first();
    EXPECT_EQ(old->thdatalen, (std::array<std::int64_t, 4>{}));
    for (const std::int64_t size : {128, 129, 256, 511, 512, -1}) {
        const Ref<Pocture> got = old->getimage(size);
        ASSERT_TRUE(got) << size;
        EXPECT_EQ(got->width(), 300) << size;
    }
}

TEST_F(ArtworksFile, ANewerFileIsAppendedToAndNeverReplaced)
{
    FileBuilder file("ZEMBRIOX ARTWORKS", 104);
    file.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
    writeFileBytes(file.bytes);
    reopen();
    ASSERT_TRUE(store().stream) << "the newer file stays open";
    const Ref<Song> song = songOf(QStringLiteral("Blues"));
    ASSERT_TRUE(store().addartwork(picture(9, 9, 0xff00ff00), song));
    // A record has 14 bytes of fields before its picture, besides the name: length 4, version 4,
    // name length 2 and picture length 4. "Blues" adds 5. The addition goes to the end of the file
    // although none of its records were read.
    EXPECT_EQ(song->artworkID, file.bytes.size() + 14 + 5);
    EXPECT_EQ(fileBytes().left(file.bytes.size()), file.bytes);
    EXPECT_EQ(pixel(store().getartwork(song)->getimage(-1), 1, 1), 0xff00ff00);
}

TEST_F(ArtworksFile, AnotherHeaderIsReplacedByANewFileAtTheFirstAddition)
{
    // The text has 17 bytes like the real one, and the version is the current one, so only the
    // wording makes the file foreign.
    FileBuilder file("NOT AN ARTWORKS F", 103);
    writeFileBytes(file.bytes);
    reopen();
    EXPECT_FALSE(store().stream);
    const Ref<Song> song = songOf(QStringLiteral("Blues"));
    ASSERT_TRUE(store().addartwork(picture(9, 9, 0xff00ff00), song));
    // The new file begins with 17 bytes of text and 4 of version, so the first picture stands at
    // 21 + 14 + 5 = 40.
    EXPECT_EQ(song->artworkID, 21 + 14 + 5);
    EXPECT_EQ(fileBytes().left(17), QByteArray("ZEMBRIOX ARTWORKS"));
}

TEST_F(ArtworksFile, AnAdditionAfterACutRecordFollowsTheLastWholeOne)
{
    FileBuilder file;
    const qsizetype first = file.record(101, "A", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
    const qsizetype whole = file.bytes.size();
    file.record(101, "B", png(9, 9, 0xff0000ff), thumbs(0xff0000ff));
    // B has 15 bytes before its picture (14 of fields, 1 of name), so a cut after 30 falls inside
    // the picture.
    file.bytes.truncate(whole + 30);
    writeFileBytes(file.bytes);
    reopen();

    const Ref<Song> song = songOf(QStringLiteral("Blues"));
    ASSERT_TRUE(store().addartwork(picture(9, 9, 0xff00ff00), song));
    EXPECT_EQ(song->artworkID, whole + 14 + 5) << "the cut record's bytes are gone";
    EXPECT_EQ(fileBytes().left(whole), file.bytes.left(whole));

    // Reading the file again shows that the chain of records is unbroken: had the new one been put
    // behind the 30 left-over bytes, the reader would stop at the cut record and find one item.
    reopen();
    ASSERT_EQ(store().item.size(), 2);
    EXPECT_EQ(store().item[0]->artworkID(), first);
    EXPECT_EQ(store().item[1]->artworkID(), song->artworkID);
    EXPECT_EQ(pixel(store().getartwork(song)->getimage(128), 5, 5), 0xff00ff00);
}

} // namespace
