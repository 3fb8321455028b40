// Where the scan's pictures come from: the iTunes artwork cache files (their
// picture after 492 bytes, their keys, the walk of the cache folder), the
// choice between a tag picture and a cache picture, and the quick lookup
// that follows a song's artwork id only.
#include "sourcestest.h"

#include "pictures/artwork/artworklookup.h"
#include "pictures/artwork/itunesartwork.h"

using namespace artworktest;
using platform::New;
using platform::Ref;

namespace {

namespace am = ArtworkModule;

// Each test starts without a cache folder, and the key index is replaced with an empty one after
// it. A test that wants cache pictures must therefore write the files first and then call
// ScaniTunesArtworkFiles; files written after the walk are not in the index.
class ArtworkSources : public SourcesTest {};

TEST_F(ArtworkSources, CacheFilesHoldTheirPictureAfter492Bytes)
{
    const QString folder = freshFolder(QStringLiteral("itc"));
    struct Case {
        const char* name;
        QByteArray bytes;
        int width; // 0: no picture
    };
    // The JPEG case fills its first 492 bytes with 'x', so the reader cannot depend on zeros
    // there. The last three cases give null: nothing after the skipped bytes, a file shorter than
    // the skip, and data that does not decode.
    const Case cases[] = {
        {"492 zero bytes and a PNG", itcOf(png(7, 5, 0xff00ff00)), 7},
        {"492 zero bytes and a JPEG", QByteArray(492, 'x') + picture(6, 4, 0xff00ff00)->GetData("public.jpeg", 90), 6},
        {"492 bytes only", QByteArray(492, '\0'), 0},
        {"fewer than 492 bytes", QByteArray(100, '\0'), 0},
        {"492 bytes and no picture", itcOf("not a picture"), 0},
    };
    for (const Case& c : cases) {
        // One path serves every case. writeBytes truncates, so a short case keeps no bytes of the
        // longer one before it.
        const QString path = folder + QStringLiteral("/A-B.itc");
        writeBytes(path, c.bytes);
        const Ref<Pocture> got = am::ParseiTunesArtworkFile(New<platform::FolderItem>(path));
        EXPECT_EQ(got ? got->width() : 0, c.width) << c.name;
    }
    EXPECT_FALSE(am::ParseiTunesArtworkFile(New<platform::FolderItem>(folder + QStringLiteral("/missing.itc"))));
    EXPECT_FALSE(am::ParseiTunesArtworkFile(nullptr));
}

TEST_F(ArtworkSources, CacheFilesAreKeyedByTheTrackIdInTheirNames)
{
    struct Case {
        const char* name;
        const char* key;
    };
    // The key is the part after the first dash, ending at a second dash or at the extension:
    // A1-B2-C3.itc gives B2. A name without a dash, or with nothing after it, gives an empty key.
    const Case cases[] = {{"A1-B2.itc", "B2"}, {"A1-B2-C3.itc", "B2"}, {"X-Y.ITC", "Y"}, {"coveritc", ""},
                          {"A1-.itc", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(am::iTunesArtworkKey(QString::fromLatin1(c.name)), QString::fromLatin1(c.key)) << c.name;

    const QString cache = itunesCacheFolder();
    writeBytes(cache + QStringLiteral("/01/A1-B2.itc"), itcOf(png(3, 3, 0xff0000ff)));
    // This file lies two folders down, has its extension in capitals, and its key b2 differs from
    // B2 in letter case alone. It adds no third key beside B2 and D4.
    writeBytes(cache + QStringLiteral("/02/deeper/Q-b2-C3.ITC"), itcOf(png(4, 4, 0xff0000ff)));
    writeBytes(cache + QStringLiteral("/02/Q-D4.itc"), itcOf(png(5, 5, 0xff0000ff)));
    // The name has a dash and a part after it, so it is the extension that must keep E5 out of the
    // index.
    writeBytes(cache + QStringLiteral("/notes-E5.txt"), "not a cache file");
    am::ScaniTunesArtworkFiles();
    const Ref<platform::Dictionary>& found = am::iTunesArtworkFileDict();
    EXPECT_EQ(found->Count(), 2) << "B2 and b2 are one key; the text file is no cache file";
    EXPECT_TRUE(found->HasKey(QStringLiteral("B2")));
    EXPECT_TRUE(found->HasKey(QStringLiteral("d4")));
    EXPECT_FALSE(found->HasKey(QStringLiteral("E5")));

    // The index still holds two keys here. The next walk finds no folder and must drop them rather
    // than leave the old index standing.
    QDir(QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + QStringLiteral("/iTunes")).removeRecursively();
    am::ScaniTunesArtworkFiles();
    EXPECT_EQ(am::iTunesArtworkFileDict()->Count(), 0) << "no cache folder, an empty index";
}

TEST_F(ArtworkSources, TheLargerOfTagAndCachePictureWins)
{
    const QString folder = freshFolder(QStringLiteral("tracks"));
    const QString track = folder + QStringLiteral("/track.mp3");
    // The tag's cover is blue and the cache pictures below are red, so a single pixel tells which
    // source was chosen.
    writeMp3(track, png(600, 600, 0xff0000ff));
    struct Case {
        const char* name;
        int cacheWidth; // 0: no cache file
        QRgb colour;
    };
    // A tie goes to the tag: 600 against 600 columns stays blue, while 601 against 600 turns red.
    const Case cases[] = {
        {"a cache picture as large as the tag's", 600, 0xff0000ff},
        {"a cache picture one column wider", 601, 0xffff0000},
        {"no cache picture", 0, 0xff0000ff},
    };
    for (const Case& c : cases) {
        // Without this the 601 column picture of the second case would still be found in the
        // third, which expects no cache file.
        QDir(itunesCacheFolder()).removeRecursively();
        if (c.cacheWidth)
            writeBytes(itunesCacheFolder() + QStringLiteral("/L-P1.itc"), itcOf(png(c.cacheWidth, 600, 0xffff0000)));
        am::ScaniTunesArtworkFiles();
        // The entry's id is p1 and the file's key is P1, so the match between them ignores letter
        // case.
        const Ref<Pocture> got = am::FindArtworkRetrieve(libraryEntry(track, QStringLiteral("Blue"), QStringLiteral("p1")));
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(pixel(got, 300, 300), c.colour) << c.name;
    }

    // No audio file: nothing, though the cache holds a picture for it.
    writeBytes(itunesCacheFolder() + QStringLiteral("/L-P2.itc"), itcOf(png(9, 9, 0xffff0000)));
    // P2 is in the index after this walk, so the missing audio file is what makes the next lookup
    // give null.
    am::ScaniTunesArtworkFiles();
    EXPECT_FALSE(am::FindArtworkRetrieve(libraryEntry(folder + QStringLiteral("/gone.mp3"), {}, QStringLiteral("P2"))));
    // A track without a cover and no cache file.
    writeMp3(folder + QStringLiteral("/bare.mp3"));
    EXPECT_FALSE(am::FindArtworkRetrieve(libraryEntry(folder + QStringLiteral("/bare.mp3"), {})));
}

TEST_F(ArtworkSources, TheQuickLookupFollowsTheSongsIdOnly)
{
    const Ref<plit> entry = New<plit>(songOf(QStringLiteral("Blue")));
    // The lookups take this string as an argument and must hand it back unchanged, which is
    // checked after both calls.
    QString text = QStringLiteral("kept");
    ASSERT_TRUE(store().addartwork(picture(20, 10, 0xff0000ff), entry->oso));
    const Ref<zembrioartworkitem> found = am::FindArtworkQuick(entry, text);
    ASSERT_TRUE(found);
    EXPECT_NE(found, store().getartwork(entry->oso)) << "a copy, not the store's item";
    // Code is the position of the item's record in the file; the first record starts right after
    // the 21 header bytes.
    EXPECT_EQ(found->Code(), 21);
    EXPECT_EQ(am::FindArtworkQuickPoc(entry, text)->width(), 20);
    EXPECT_EQ(text, QStringLiteral("kept"));

    entry->oso->artworkID = 12345;
    EXPECT_FALSE(am::FindArtworkQuick(entry, text)) << "an id the store does not know";
    // Without a store: the ids 0 and -1 never ask it.
    Module1::zembrioartworksp = nullptr;
    // The store pointer is null now, so both lookups have to answer for these ids before they
    // reach for the store.
    for (const std::int64_t id : {0, -1}) {
        entry->oso->artworkID = id;
        EXPECT_FALSE(am::FindArtworkQuick(entry, text)) << id;
        EXPECT_FALSE(am::FindArtworkQuickPoc(entry, text)) << id;
    }
}

} // namespace
