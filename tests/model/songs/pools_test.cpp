// The string pools of the songs' tags: indices, letter case, cleaning across
// libraries, and the file "songs dict".
#include "model/songs/dcst.h"

#include "base/settings/prefmo.h"
#include "modeltest.h"
#include "platform/byteorder.h"

#include <QFile>

using platform::New;
using platform::Ref;

namespace {

class Pools : public ModelTest {};

QString poolsPath() { return prefmo::GetSettingsFolder(0)->Child(QStringLiteral("songs dict"))->NativePath(); }

// A library song of that artist and album, entered in the current library.
Ref<Song> librarySong(const QString& artist, const QString& album)
{
    Ref<Song> s = song(QStringLiteral("file:///music/") + artist + QLatin1Char('/') + album + QStringLiteral(".mp3"));
    s->artist(artist);
    s->album(album);
    LibFunctions::AddTrackToDB(s, false, false, 0);
    return s;
}

} // namespace

TEST_F(Pools, TextsGetTheirIndicesAndKeepTheFirstSpelling)
{
    EXPECT_EQ(dcst::set(1, QString()), 0u) << "the empty text is index 0 and never stored";
    // The count includes the empty text at index 0, which is why the first real text below gets
    // index 1.
    EXPECT_EQ(dcst::dicts[1]->Count(), 1);
    EXPECT_EQ(dcst::get(1, 0), QString());

    const std::uint32_t queen = dcst::set(1, QStringLiteral("Queen"));
    EXPECT_EQ(queen, 1u) << "a new text gets the pool's count";
    EXPECT_EQ(dcst::set(1, QStringLiteral("Queen")), queen);
    EXPECT_EQ(dcst::set(1, QStringLiteral("QUEEN")), queen) << "letter case aside";
    EXPECT_EQ(dcst::get(1, queen), QStringLiteral("Queen")) << "the first spelling stays";
    // The repeated and the upper-case "Queen" added nothing, so the count, and with it the next
    // index, is 2.
    EXPECT_EQ(dcst::set(1, QStringLiteral("Abba")), 2u);
    EXPECT_EQ(dcst::set(2, QStringLiteral("Queen")), 1u) << "every pool counts on its own";

    EXPECT_EQ(dcst::get(1, 3), QString()) << "an index at the pool's count names nothing";
    EXPECT_EQ(dcst::get(1, 99), QString());
    // Pool 24 is the last one. A pool number out of range throws, unlike a text index out of
    // range, which reads as empty.
    EXPECT_THROW(dcst::set(25, QStringLiteral("x")), platform::OutOfRangeException);

    EXPECT_EQ(dcst::columnremap[16], 1);
    EXPECT_EQ(dcst::columnremap[46], 19);
    EXPECT_EQ(dcst::columnremap[18], -1);
}

TEST_F(Pools, CleaningKeepsTheTextsOfEveryLibrarysSongs)
{
    const Ref<Song> first = librarySong(QStringLiteral("Kept A"), QStringLiteral("Shared"));
    // Takes index 2 in the artists' pool, between "Kept A" and "Kept B". Its removal leaves a gap
    // that the cleaning has to close.
    dcst::set(1, QStringLiteral("Nobody"));
    // A second library, current while the cleaning starts, with a song of its
    // own and one that it shares with the first library.
    tabmodule::libraries().append(New<plitLibrary>());
    // Must come before the next songs are made, as they are entered in whichever library is
    // current.
    tabmodule::curlib = 1;
    const Ref<Song> second = librarySong(QStringLiteral("Kept B"), QStringLiteral("Only B"));
    // The cleaning now meets this song in two libraries, and its indices must still name the same
    // texts afterwards.
    LibFunctions::AddTrackToDB(first, false, false, 0);
    ASSERT_EQ(tabmodule::libraryPlaylist()->Ubound(), 1);
    // A song outside every library, still in use by the program.
    const Ref<Song> outside = song();
    // No library leads to this song, yet its text has to survive because the song itself is still
    // alive.
    outside->artist(QStringLiteral("Preview"));

    dcst::clean(nullptr, 1);

    EXPECT_EQ(tabmodule::curlib, 1) << "the current library is current again";
    EXPECT_EQ(first->artist(), QStringLiteral("Kept A"));
    EXPECT_EQ(first->album(), QStringLiteral("Shared"));
    EXPECT_EQ(second->artist(), QStringLiteral("Kept B"));
    EXPECT_EQ(second->album(), QStringLiteral("Only B"));
    EXPECT_EQ(outside->artist(), QStringLiteral("Preview"));
    EXPECT_FALSE(dcst::dicts[1]->HasKey(QStringLiteral("Nobody"))) << "a text no song uses goes";
    EXPECT_EQ(first->dictn[1], 1u) << "renumbered in the order of first use";
    // The artist's index was 3 before the cleaning and moves to 2 once "Nobody" is gone.
    EXPECT_EQ(second->dictn[1], 2u);
}

TEST_F(Pools, AnIndexThatNamedNothingNamesNothingAfterACleaning)
{
    const Ref<Song> s = librarySong(QStringLiteral("Artist"), QString());
    // Set directly, past the pool: pool 3 holds only the empty text, so 7 names nothing.
    s->dictn[3] = 7;
    dcst::clean(nullptr, 1);
    // The new text gets index 1. Had the cleaning turned the stray 7 into 1, the song would now
    // show "Later" as its genre.
    dcst::set(3, QStringLiteral("Later"));
    EXPECT_EQ(s->genre(), QString());
}

TEST_F(Pools, WrittenPoolsReadBackToTheirIndices)
{
    const std::uint32_t abba = dcst::set(1, QStringLiteral("Abba"));
    const std::uint32_t beatles = dcst::set(1, QStringLiteral("Beatles"));
    const std::uint32_t jazz = dcst::set(3, QStringLiteral("Jazz"));
    // Ü takes more than one byte in UTF-8, so a mix-up of characters and bytes in the stored
    // lengths would show here.
    dcst::set(24, QStringLiteral("Ü two-byte"));
    dcst::write();

    // Empties the pools in memory, so that what is found after the read can only come from the
    // file.
    dcst::Init();
    EXPECT_EQ(dcst::get(1, beatles), QString());
    dcst::read();
    EXPECT_EQ(dcst::get(1, abba), QStringLiteral("Abba"));
    EXPECT_EQ(dcst::get(1, beatles), QStringLiteral("Beatles"));
    EXPECT_EQ(dcst::get(3, jazz), QStringLiteral("Jazz"));
    EXPECT_EQ(dcst::get(24, 1), QStringLiteral("Ü two-byte"));
    // The empty text, "Abba" and "Beatles" were read back, so the count is 3.
    EXPECT_EQ(dcst::set(1, QStringLiteral("New")), 3u) << "the read pool goes on counting";

    const QByteArray bytes = fileBytes(poolsPath());
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes.left(2), QByteArray("\x01\x00", 2)) << "the file version, little-endian";
}

TEST_F(Pools, APoolOfAnotherVersionReadsEmptyAndTheOthersStay)
{
    for (int p = 1; p < dcst::PoolCount; ++p)
        dcst::set(p, QStringLiteral("text of pool %1").arg(p));
    dcst::write();
    QByteArray bytes = fileBytes(poolsPath());
    // Walk the records to pool 5's header and give it version 666.
    qsizetype at = 2;
    // The records start after the file's 2-byte version. Each holds, 4 bytes into its header, the
    // position in the file where the next one starts, so five steps from pool 0 lead to pool 5.
    for (int p = 0; p < 5; ++p)
        at = platform::byteorder::load<qint32>(bytes.constData() + at + 4, true);
    // Makes sure that the walk ended on a record's header before the version, 2 bytes further on,
    // is overwritten.
    ASSERT_EQ(platform::byteorder::load<qint16>(bytes.constData() + at, true), 6692);
    platform::byteorder::store<qint16>(bytes.data() + at + 2, 666, true);
    writeFile(poolsPath(), bytes);

    dcst::read();
    // Pool 5 held a text in memory before the read, so this also shows that the old content does
    // not stay when the record is refused.
    EXPECT_EQ(dcst::dicts[5]->Count(), 1) << "pool 5 holds only the empty text";
    EXPECT_EQ(dcst::get(5, 1), QString());
    // Pools 4 and 6 are the neighbours on either side: the reader has to pass over the refused
    // record and go on at the next one, up to the last pool.
    for (int p : {1, 4, 6, 24})
        EXPECT_EQ(dcst::get(p, 1), QStringLiteral("text of pool %1").arg(p));
}

TEST_F(Pools, AMissingFileGivesEmptyPools)
{
    QFile::remove(poolsPath());
    // Gives one pool a text beforehand, so that the counts of 1 show the read cleared it though
    // there was no file.
    dcst::set(1, QStringLiteral("Before"));
    dcst::read();
    for (const Ref<platform::Dictionary>& pool : dcst::dicts)
        EXPECT_EQ(pool->Count(), 1);
}
