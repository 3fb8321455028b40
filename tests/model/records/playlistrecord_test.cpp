// The playlist record: the flag rules of the playlist kinds, what a library
// playlist stores of iTunes songs, the ids, and the values whose width the
// record narrows.
#include "model/records/playlistrecords.h"
#include "base/globals/globalobjects.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "tests/app/recordtest.h"
#include "model/library/libfunctions.h"

#include <utility>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

Ref<plitli> readBack(const Ref<plitli>& playlist, std::int64_t mode = 0, bool freshIds = false)
{
    return writers::RPlaylist(readableStream(bytesOf([&](auto& s) { writers::WPlaylist(s, playlist, mode); })),
                              freshIds, mode);
}

Ref<plit> entryOf(const QString& path, std::int64_t itunesId, bool changedHere)
{
    auto song = New<Song>();
    song->path(path);
    song->itunesid = itunesId;
    song->ModifiedInZembrio = changedHere;
    return New<plit>(song);
}

TEST(PlaylistRecord, TheKindsFlagRulesApplyOnReading)
{
    struct Case {
        bool library, live, edit, folder;
        bool editAfter, deleteAfter, editableAfter;
    };
    const Case cases[] = {
        {true, true, false, false, true, true, false},   // the live library kind stays editable
        {true, false, true, false, false, true, false},  // a library playlist is not editable
        {false, false, true, false, true, true, false},  // a plain playlist keeps what it stored
        {false, false, false, false, false, true, false},
        {false, true, true, true, false, false, true},   // a folder: not editable, not deletable
    };
    for (const Case& c : cases) {
        auto playlist = New<plitli>();
        playlist->Library = c.library;
        playlist->AllowLive = c.live;
        playlist->AllowEdit = c.edit;
        playlist->IsFolder = c.folder;
        playlist->AllowDelete = true;
        const Ref<plitli> read = readBack(playlist);
        ASSERT_TRUE(read);
        SCOPED_TRACE(testing::Message() << c.library << c.live << c.edit << c.folder);
        EXPECT_EQ(read->AllowEdit, c.editAfter);
        EXPECT_EQ(read->AllowDelete, c.deleteAfter);
        EXPECT_EQ(read->editableplaylist, c.editableAfter);
    }
}

TEST(PlaylistRecord, ALibraryPlaylistStoresOnlyItsOwnSongsWithTheirCount)
{
    // Entries find their songs among those of the playlists.
    Globals::PlaylistTrackDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    auto playlist = New<plitli>();
    playlist->Library = true;
    playlist->itemvalue = {entryOf("/a.mp3", 0, false), entryOf("/itunes.mp3", 77, false),
                           entryOf("/changed.mp3", 78, true)};
    // The next record must still read: the count matches what was stored.
    const QByteArray bytes = bytesOf([&](auto& s) {
        writers::WPlaylist(s, playlist, 0);
        writers::WPlaylist(s, nullptr, 0);
        writers::WPlaylist(s, playlist, 0);
    });
    const Ref<bmStream> stream = readableStream(bytes);
    const Ref<plitli> read = writers::RPlaylist(stream, false, 0);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->itemvalue.size(), 2);
    EXPECT_EQ(read->itemvalue[0]->oso->path1, QStringLiteral("/a.mp3"));
    EXPECT_EQ(read->itemvalue[1]->oso->path1, QStringLiteral("/changed.mp3"));
    EXPECT_FALSE(writers::RPlaylist(stream, false, 0)) << "none stored reads back as none";
    ASSERT_TRUE(writers::RPlaylist(stream, false, 0));
    EXPECT_EQ(stream->Position(), bytes.size());

    // Picture playlists store every entry.
    const Ref<plitli> pictures = readBack(playlist, 3);
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->itemvalue.size(), 3);
}

TEST(PlaylistRecord, IdsAndNarrowedValues)
{
    auto playlist = New<plitli>();
    playlist->UniqueID = 4242;
    playlist->ParentFolderID = 17;
    playlist->prel = 70000;
    playlist->prelpos = 0.1;
    playlist->cflag[19] = -5;

    const Ref<plitli> read = readBack(playlist);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->UniqueID, 4242);
    EXPECT_TRUE(LibFunctions::uniqueiddict()->HasKey(std::int64_t(4242)));
    EXPECT_EQ(read->prel, 70000 - 65536);
    EXPECT_EQ(read->prelpos, double(0.1f));
    EXPECT_EQ(read->cflag[19], -5);
    EXPECT_FALSE(read->lastmodified);

    // Fresh ids replace the stored one; the parent id stays as stored.
    const Ref<plitli> imported = readBack(playlist, 0, true);
    ASSERT_TRUE(imported);
    EXPECT_NE(imported->UniqueID, 4242);
    EXPECT_EQ(imported->ParentFolderID, 17);

    // A stored id of 0 keeps the one the new playlist drew.
    playlist->UniqueID = 0;
    const Ref<plitli> unnumbered = readBack(playlist);
    ASSERT_TRUE(unnumbered);
    EXPECT_NE(unnumbered->UniqueID, 0);
}

// The list flags come back where they were set, and a list read back writes
// the same bytes again, whether it holds no flag (its flags are then never
// made), flags at both ends, or a negative one.
TEST(PlaylistRecord, FlagsWriteReadWriteTheSameBytes)
{
    const std::vector<std::vector<std::pair<std::size_t, std::int64_t>>> cases = {
        {},
        {{0, 3}, {19, 7}},
        {{5, -1}},
    };
    for (const auto& flags : cases) {
        auto playlist = New<plitli>();
        playlist->UniqueID = 51;
        for (const auto& [slot, value] : flags)
            playlist->cflag[slot] = value;
        const QByteArray written = bytesOf([&](auto& s) { writers::WPlaylist(s, playlist, 0); });
        const Ref<plitli> read = writers::RPlaylist(readableStream(written), false, 0);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->cflag.made(), !flags.empty());
        for (std::size_t slot = 0; slot < read->cflag.size(); ++slot)
            EXPECT_EQ(std::as_const(read->cflag)[slot], std::as_const(playlist->cflag)[slot]) << slot;
        EXPECT_EQ(bytesOf([&](auto& s) { writers::WPlaylist(s, read, 0); }), written) << flags.size();
    }
}

TEST(PlaylistRecord, OtherVersionsAreSkippedWhole)
{
    for (const int version : {666, 672}) {
        const Ref<bmStream> stream =
            readableStream(RecordBytes().record(version, [](RecordBytes& b) { b.i16(1).text("x"); }).sentinel().bytes);
        EXPECT_FALSE(writers::RPlaylist(stream, false, 0)) << version;
        expectSentinel(stream);
    }
}

// The plain preset table is made only for a playlist that holds a preset:
// the slots a record names come back in their places, every other slot reads
// none, and a playlist read with none writes the same bytes again.
TEST(PlaylistRecord, PlainPresetsKeepTheirSlots)
{
    const auto bytes = [](const Ref<plitli>& playlist) {
        return bytesOf([&](auto& s) { writers::WPlaylist(s, playlist, 0); });
    };
    const Ref<plitli> bare = New<plitli>();
    const Ref<plitli> bareBack = readBack(bare);
    EXPECT_FALSE(std::as_const(bareBack->plainpreset)[9][9]);
    EXPECT_EQ(bytes(bareBack), bytes(bare));

    const Ref<plitli> playlist = New<plitli>();
    playlist->plainpreset[2][3] = New<effepres>(20);
    playlist->plainpreset[2][3]->nname = QStringLiteral("Sweep");
    const Ref<plitli> back = readBack(playlist);
    const PresetTable& table = back->plainpreset;
    for (std::size_t row = 0; row < PresetTable::size(); ++row) {
        for (std::size_t slot = 0; slot < 10; ++slot)
            EXPECT_EQ(bool(table[row][slot]), row == 2 && slot == 3) << row << " " << slot;
    }
    ASSERT_TRUE(table[2][3]);
    EXPECT_EQ(table[2][3]->nname, QStringLiteral("Sweep"));
    EXPECT_EQ(bytes(back), bytes(playlist));

    // A copy of the table is a table of its own.
    PresetTable copy = table;
    copy[2][3] = nullptr;
    copy[0][0] = New<effepres>(20);
    EXPECT_TRUE(table[2][3]);
    EXPECT_FALSE(table[0][0]);
}

} // namespace
