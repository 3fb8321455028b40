// The artworks store over its file: a new file's header, records appended
// with their ids and thumbnails and read back after a reopen, one record per
// album picture (letter case and small differences ignored), songs without a
// picture, a file that cannot be made, and the reset of the library's ids
// when a new file replaces a cleared one.
#include "artworktest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/library/tabmodule.h"

#include <QDir>

using namespace artworktest;
using platform::New;
using platform::Ref;

namespace {

constexpr QRgb red = 0xffc01010;
constexpr QRgb green = 0xff10c010;
constexpr QRgb blue = 0xff1010c0;

// A picture whose bottom right quarter is green and the rest red, so that a
// thumbnail shows whether the whole picture was stretched over it.
Ref<Pocture> quartered(int width, int height)
{
    // QImage leaves its pixels uninitialised, so the fill has to come before the green quarter is
    // drawn. For 300 by 200 the green covers columns 150 to 299 and rows 100 to 199.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(red);
    for (int y = height / 2; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, green);
    return pocturemodule::NewPocture(image);
}

// Adds a cleanup for what these tests leave outside the store: songs in the shared library, and a
// folder that one test puts where the artworks file belongs.
class ArtworksStore : public StoreTest {
protected:
    void TearDown() override
    {
        for (const Ref<plitLibrary>& library : tabmodule::libraries())
            library->library->itemvalue.clear();
        QDir(artworksPath()).removeRecursively();
        StoreTest::TearDown();
    }
    // A song of the current library.
    Ref<Song> librarySong(std::int64_t artworkID)
    {
        Ref<Song> song = songOf(QStringLiteral("Kept"));
        song->artworkID = artworkID;
        // The song must be in the current library, since the reset of ids reaches songs through
        // the library's entries.
        tabmodule::curlibp()->library->itemvalue.append(New<plit>(song));
        return song;
    }
};

TEST_F(ArtworksStore, RecordsGetTheirIdsAndReadBackAfterAReopen)
{
    ASSERT_TRUE(store().streamget(true));
    QByteArray bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 21) << "a new file is its header alone";
    // The header is 17 bytes of text followed by a four byte number, which makes the 21 bytes that
    // the positions below start from.
    EXPECT_EQ(bytes.left(17), QByteArray("ZEMBRIOX ARTWORKS"));
    EXPECT_EQ(int32At(bytes, 17), 103);

    const Ref<Song> abba = songOf(QStringLiteral("Abba"));
    const Ref<Song> blues = songOf(QStringLiteral("Blues"));
    EXPECT_TRUE(store().addartwork(quartered(300, 200), abba));
    // An id is a position in the file: 21 header bytes, 14 fixed bytes of the record and one byte
    // for each letter of Abba give 39.
    EXPECT_EQ(abba->artworkID, 21 + 14 + 4);
    bytes = fileBytes();
    const std::int32_t first = int32At(bytes, 21);
    // The length stored at a record's start counts its own four bytes too, so adding it to that
    // start gives the start of the next record.
    EXPECT_EQ(first, bytes.size() - 21) << "the record length covers the whole record";
    EXPECT_EQ(int32At(bytes, 25), 101);
    EXPECT_TRUE(store().addartwork(picture(64, 64, blue), blues));
    // The same sum as for the first record, moved on by that record's length, with five letters
    // for Blues.
    EXPECT_EQ(blues->artworkID, 21 + first + 14 + 5);
    EXPECT_EQ(int32At(fileBytes(), 21 + first), fileBytes().size() - 21 - first);

    reopen();
    ASSERT_EQ(store().item.size(), 2);
    const Ref<zembrioartworkitem> a = store().getartwork(abba);
    const Ref<zembrioartworkitem> b = store().getartwork(blues);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->album, QStringLiteral("Abba"));
    // Code gives the start of the record, not the id: for Abba it is 21, while the song's
    // artworkID is 39.
    EXPECT_EQ(a->Code(), 21);
    EXPECT_EQ(b->Code(), 21 + first);

    // Asking for -1 gives the stored picture in its own size instead of a square thumbnail.
    const Ref<Pocture> full = a->getimage(-1);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width(), 300);
    EXPECT_EQ(full->height(), 200);
    // Each thumbnail is the whole picture stretched over its square.
    for (const auto& [asked, side] : {std::pair{256, 512}, {129, 256}, {128, 128}}) {
        // The side given back is not simply the one asked for: 128 gives 128, 129 already gives
        // 256, and 256 gives 512.
        const Ref<Pocture> thumb = a->getimage(asked);
        ASSERT_TRUE(thumb) << asked;
        EXPECT_EQ(thumb->width(), side);
        EXPECT_EQ(thumb->height(), side);
        // The points lie in the middle of three quarters, far from the edge between the colours
        // where scaling may blend them. For side 512 they are (128, 128), (384, 384) and (384,
        // 128).
        EXPECT_EQ(pixel(thumb, side / 4, side / 4), red) << side;
        EXPECT_EQ(pixel(thumb, side * 3 / 4, side * 3 / 4), green) << side;
        EXPECT_EQ(pixel(thumb, side * 3 / 4, side / 4), red) << side;
    }
    EXPECT_EQ(pixel(b->getimage(-1), 32, 32), blue);
    EXPECT_EQ(b->getimage(128)->width(), 128);
}

TEST_F(ArtworksStore, AnAlbumNameBeyondItsCountIsCut)
{
    const Ref<Song> song = songOf(QString(70000, QLatin1Char('x')));
    ASSERT_TRUE(store().addartwork(picture(8, 8, red), song));
    EXPECT_EQ(song->artworkID, 21 + 14 + 65535);
    // The letter count is a 16 bit number 8 bytes into the record, at 21 + 8 = 29, so 65535 is the
    // most it can hold.
    EXPECT_EQ(qFromLittleEndian<quint16>(fileBytes().constData() + 29), 65535);
    reopen();
    ASSERT_EQ(store().item.size(), 1);
    EXPECT_EQ(store().item.first()->album.size(), 65535);
    // The picture follows the name in the record. If the name were written in full while its count
    // was cut, the picture would be read from the wrong place.
    EXPECT_EQ(pixel(store().getartwork(song)->getimage(-1), 1, 1), red);
}

TEST_F(ArtworksStore, OneRecordPerAlbumPicture)
{
    struct Case {
        const char* name;
        const char* album;
        Ref<Pocture> second;
        bool stored;
    };
    // The first picture is 0x646464, with channels that add up to 300. 0x736464 adds up to 315 and
    // counts as the same picture; 0x746464 adds up to 316 and gets its own record. Size and album
    // must match as well, the album without regard to letter case.
    const Case cases[] = {
        {"the same picture, the album in other letters", "ABBA", picture(40, 30, 0xff646464), false},
        {"every diagonal sum within 15", "Abba", picture(40, 30, 0xff736464), false},
        {"a sum 16 apart", "Abba", picture(40, 30, 0xff746464), true},
        {"a picture one pixel wider", "Abba", picture(41, 30, 0xff646464), true},
        {"another album", "Blues", picture(40, 30, 0xff646464), true},
    };
    for (const Case& c : cases) {
        // Every case needs an empty store, so the fixture is set up and torn down by hand inside
        // the loop, in addition to the calls gtest makes around the test.
        SetUp();
        const Ref<Song> one = songOf(QStringLiteral("Abba"));
        ASSERT_TRUE(store().addartwork(picture(40, 30, 0xff646464), one));
        // The file's length before the second call is where a second record would start, so the
        // expected id is built from it.
        const qsizetype length = fileBytes().size();
        const Ref<Song> two = songOf(QString::fromLatin1(c.album));
        EXPECT_EQ(store().addartwork(c.second, two), c.stored) << c.name;
        EXPECT_EQ(store().item.size(), c.stored ? 2 : 1) << c.name;
        EXPECT_EQ(fileBytes().size() > length, c.stored) << c.name;
        if (c.stored)
            EXPECT_EQ(two->artworkID, length + 14 + qstrlen(c.album)) << c.name;
        else
            EXPECT_EQ(two->artworkID, one->artworkID) << c.name;
        TearDown();
    }
}

TEST_F(ArtworksStore, NoPictureAndNoFileStoreNothing)
{
    const Ref<Song> none = songOf(QStringLiteral("Abba"));
    EXPECT_FALSE(store().addartwork(nullptr, none));
    // A song without a picture is marked with -1. The failed write further down differs: it leaves
    // the id as it was.
    EXPECT_EQ(none->artworkID, -1);
    EXPECT_FALSE(fileExists()) << "no picture, no file";

    // A folder where the file should be: it can be neither opened nor made.
    ASSERT_TRUE(QDir().mkpath(artworksPath()));
    const Ref<Song> song = songOf(QStringLiteral("Abba"));
    song->artworkID = 7;
    EXPECT_FALSE(store().addartwork(picture(8, 8, red), song));
    EXPECT_EQ(song->artworkID, 7) << "an artwork that is in no file is never reported";
    EXPECT_TRUE(store().item.isEmpty());
    EXPECT_FALSE(store().stream);
}

TEST_F(ArtworksStore, ANewFileAfterAClearResetsTheLibrarysIds)
{
    // Of the three songs, this one alone is in the library, so it is the one whose id the new file
    // can reset.
    const Ref<Song> kept = librarySong(0);
    const Ref<Song> abba = songOf(QStringLiteral("Abba"));
    ASSERT_TRUE(store().addartwork(picture(8, 8, red), abba));
    kept->artworkID = abba->artworkID;
    EXPECT_TRUE(store().getartwork(kept));

    store().Clear();
    EXPECT_FALSE(fileExists());
    EXPECT_FALSE(store().getartwork(abba));
    EXPECT_EQ(kept->artworkID, abba->artworkID) << "ids stay until a new file is made";

    const Ref<Song> blues = songOf(QStringLiteral("Blues"));
    ASSERT_TRUE(store().addartwork(picture(8, 8, blue), blues));
    // Ids are positions, so an old id could point at a different picture in the new file: another
    // album with four letters would again get 39. The reset to 0 prevents that, and a scan then
    // looks at the song again.
    EXPECT_EQ(kept->artworkID, 0);
    EXPECT_EQ(blues->artworkID, 21 + 14 + 5);
    EXPECT_NE(store().getartworknew(blues), store().getartworknew(blues)) << "a new copy each time";
}

} // namespace
