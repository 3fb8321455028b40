// Song, song loop, playlist entry, note and picture records of every
// accepted version, written byte by byte by
// scripts/make-library-record-fixtures from the record layouts, read to the
// values the script wrote. Each fixture ends with the device record "next",
// which proves that the reader took exactly the record's bytes; a refused
// version is followed by a valid record, which must then read.
#include "model/records/entryrecords.h"
#include "model/records/imgrecords.h"
#include "model/records/noterecords.h"
#include "model/records/songrecords.h"
#include "tests/model/records/libraryrecordtest.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/notes.h"
#include "model/songs/song.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/polyg.h"

using platform::Ref;

namespace {

// Adds nothing to LibraryRecordTest, whose SetUp gives each test fresh string pools, two empty
// libraries and an empty playlist song table. That happens once per test, not once per loop round,
// so the tests that loop over versions reset for themselves whatever one record could pass on to
// the next.
class LibraryFixtures : public LibraryRecordTest {};

// An empty result from libraryFixture records a failure but does not stop the test; the reader
// then starts on an empty stream.
Ref<bmStream> fixture(const QString& name) { return readableStream(libraryFixture(name)); }

// Tags of inline records are compared by text, since those texts enter the pools during reading
// and their index depends on what the pools already hold.
QString pooled(int pool, const Song& song) { return dcst::get(pool, song); }

// The highest pool number the tag block of a version carries. For 681 this is 21, so pools 22 and
// up must still be 0 after reading. Versions before 671 have no such block, and expectSong leaves
// its loop round before asking.
int highestPool(int v) { return v >= 682 ? 24 : v == 681 ? 21 : v == 680 ? 19 : 18; }

// Shared by the loops inside a song record and the separate loops record. Pass false for the
// layouts without the extra value, song version 669 and loops version 100, where val[0] must keep
// the 0 of a new loop.
void expectLoops(const Song& song, bool withValues)
{
    // Exactly two: the empty slot that a new song holds in loopp is replaced by the stored loops,
    // not kept in front of them as in pstarttime.
    ASSERT_EQ(song.loopp.size(), 2);
    const struct {
        double p, l, cr;
        const char* name;
        double val;
    } expected[] = {{1.0, 2.0, 0.25, "L1", 0.5}, {3.0, 4.0, 0.5, "L2", 1.0}};
    for (int i = 0; i < 2; ++i) {
        // A slot of loopp may be null, so this has to stop the check before the reference below is
        // taken.
        ASSERT_TRUE(song.loopp[i]) << i;
        const bookmarkpl& loop = *song.loopp[i];
        EXPECT_EQ(loop.p, expected[i].p);
        EXPECT_EQ(loop.l, expected[i].l);
        EXPECT_EQ(loop.cr, expected[i].cr);
        EXPECT_EQ(loop.s, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(loop.val[0], withValues ? expected[i].val : 0.0);
    }
}

// The default note lives in def, apart from the list, so Count() covers only the notes in notesp.
// The second note and the default have no stored date, which must read as none and not as a date
// of 0 seconds.
void expectNotes(const Ref<notesCont>& notes)
{
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->def->na, QStringLiteral("default"));
    EXPECT_EQ(notes->def->s, QStringLiteral("unsaved"));
    EXPECT_FALSE(notes->def->date);
    ASSERT_EQ(notes->Count(), 2) << "the note of another version is left out";
    EXPECT_EQ(notes->notesp[0]->na, QStringLiteral("one"));
    EXPECT_EQ(notes->notesp[0]->s, QStringLiteral("first text"));
    ASSERT_TRUE(notes->notesp[0]->date);
    EXPECT_EQ(notes->notesp[0]->date->TotalSeconds(), 3.2e9);
    EXPECT_EQ(notes->notesp[1]->na, QStringLiteral("two"));
    EXPECT_FALSE(notes->notesp[1]->date);
    EXPECT_EQ(notes->listn, -1);
}

// The song that the script writes for each version and mode.
void expectSong(const Song& song, int v, int mode)
{
    // Mode 0 is the record of a library song; mode 1 carries the song inline, with tag texts
    // instead of pool indices and without the library's own values such as play count and dates.
    const bool library = mode == 0;
    // Before 671 the tags are a fixed set of texts in both modes, so neither the pool indices nor
    // the "tagN" texts of the later tag block apply.
    const bool oldTags = v < 671;
    const QString location = QStringLiteral("/music/a/b/song one.mp3");
    if (library) {
        // Path and file name come and go separately between versions. 671 gives the location and
        // its last part as name, 673 gives neither, 675 the stored name without a path, and 677
        // both.
        EXPECT_EQ(song.path1, v < 672 || v >= 677 ? location : QString());
        EXPECT_EQ(song.filename, v < 672    ? QStringLiteral("song one.mp3")
                                 : v >= 675 ? QStringLiteral("stored-name.mp3")
                                            : QString());
        EXPECT_EQ(song.rare().name2, QString());
    } else {
        const QString inlinePath = QStringLiteral("/inline/path/x.flac");
        EXPECT_EQ(song.path1, v >= 671 ? inlinePath : location) << "the later location stands";
        EXPECT_EQ(song.filename, v >= 671 ? QStringLiteral("x.flac") : QStringLiteral("song one.mp3"));
        EXPECT_EQ(song.rare().name2, v >= 671 ? QStringLiteral("copy.flac") : QString());
    }
    // The tag block: pool indices, or texts entered into the pools; pools 9
    // to 11 never travel inline, pools above the version's highest stay 0.
    const bool parTexts = v < 673;
    for (int pool = 0; pool < dcst::PoolCount; ++pool) {
        SCOPED_TRACE(pool);
        // Below 673 these two pools follow neither rule of this loop; the folder and volume texts
        // are checked through par() after it.
        if (parTexts && (pool == 12 || pool == 13))
            continue;
        if (oldTags) {
            // Old records fill pools 1 to 8, which are compared by text after the loop; here only
            // the untouched pools are held to 0.
            if (pool < 1 || pool > 8) {
                EXPECT_EQ(song.dictn[pool], 0u);
            }
            continue;
        }
        const bool carried = pool <= highestPool(v);
        // A library record hands over the index itself, pool * 10 + 1, so pool 3 must hold 31
        // whether or not the pool has a text there. An inline record gives the text "tag3" for the
        // same pool, and its index is free.
        if (library)
            EXPECT_EQ(song.dictn[pool], carried ? std::uint32_t(pool * 10 + 1) : 0u);
        else if (carried && (pool < 9 || pool > 11))
            EXPECT_EQ(pooled(pool, song), QStringLiteral("tag%1").arg(pool));
        else
            EXPECT_EQ(song.dictn[pool], 0u);
    }
    if (oldTags) {
        // Each pair names the pool a text must land in. Together they cover pools 1 to 8, exactly
        // those the loop above leaves open for old records.
        const std::pair<int, const char*> tags[] = {{1, "Artist"},   {2, "Album"},    {3, "Genre"}, {8, "Comment"},
                                                    {5, "Composer"}, {4, "Grouping"}, {7, "Disc"},  {6, "320"}};
        for (const auto& [pool, text] : tags)
            EXPECT_EQ(pooled(pool, song), QString::fromLatin1(text)) << pool;
    }
    if (parTexts) {
        EXPECT_EQ(song.par(0), QStringLiteral("Folder"));
        EXPECT_EQ(song.par(1), QStringLiteral("Volume"));
    }
    // Versions 671 to 673 give no title; the accented letter in the others shows that the text is
    // decoded and not just copied byte by byte.
    EXPECT_EQ(song.titlevalue, oldTags || v >= 674 ? QString::fromUtf8("Title é") : QString());
    EXPECT_EQ(song.track, 3);
    EXPECT_EQ(song.trackco, 12);
    EXPECT_EQ(song.bpm, 128.5);
    EXPECT_EQ(song.year, 1999);
    EXPECT_EQ(song.itunesid, 123456);
    EXPECT_EQ(song.PlayCount, library ? 42 : 0);
    EXPECT_EQ(song.Rating, 80);
    EXPECT_EQ(song.markedas, v >= 678 ? 5 : 0);
    // The parity of the version selects the case: 668 expects the -1 that a stored 0 turns into,
    // 669 the plain 12.5. Both modes thus meet both cases.
    EXPECT_EQ(song.starttime[0], v % 2 == 0 ? -1.0 : 12.5) << "a stored start of 0 means none";
    EXPECT_EQ(song.endtime, 200.25);
    EXPECT_EQ(song.timev, 210.5);
    EXPECT_EQ(song.persistentID, QStringLiteral("PID1"));
    // This value and the three dates after it belong to library records only; an inline song must
    // keep the defaults of a new one.
    EXPECT_EQ(song.ModifiedInZembrio, library);
    EXPECT_EQ(song.ModificationDate, library ? std::optional(platform::Date(3.0e9)) : std::nullopt);
    EXPECT_EQ(song.AddDate, library ? QStringLiteral("2020-01-01") : QString());
    EXPECT_EQ(song.lastplaOLD, library ? std::optional(platform::Date(3.1e9)) : std::nullopt);
    // 5000000000 exceeds 4294967295, the largest unsigned 32-bit number, so a size read too
    // narrowly from 679 on would show here. The older versions use a size that fits in 32 bits.
    EXPECT_EQ(song.filesizei, v >= 679 ? 5000000000 : 123456789);
    EXPECT_EQ(song.ipodid, 77);
    EXPECT_EQ(song.autostarttime, 1.5);
    EXPECT_EQ(song.samplerate, 44100);
    EXPECT_EQ(song.channels, 2);
    if (v >= 668) {
        ASSERT_EQ(song.pstarttime.size(), 3);
        EXPECT_FALSE(song.pstarttime[0]) << "element 0 stays the empty slot";
        EXPECT_EQ(song.pstarttime[1]->p, 10.25);
        EXPECT_EQ(song.pstarttime[1]->s, QStringLiteral("A"));
        EXPECT_EQ(song.pstarttime[2]->p, 20.5);
        EXPECT_EQ(song.pstarttime[2]->s, QStringLiteral("B"));
    } else {
        // Only 667 comes here: without stored cues the list is just its empty slot, which the
        // later versions keep in front of their two cues.
        ASSERT_EQ(song.pstarttime.size(), 1);
        EXPECT_FALSE(song.pstarttime[0]);
    }
    if (v >= 669) {
        expectLoops(song, v >= 670);
    } else {
        ASSERT_EQ(song.loopp.size(), 1);
        EXPECT_FALSE(song.loopp[0]);
    }
    if (v >= 683)
        expectNotes(song.notesv);
    else
        EXPECT_FALSE(song.notesv);
    EXPECT_EQ(song.artworkID, v >= 684 ? 99 : 0);
}

// The entry that the script writes for each version and mode; a sample
// entry is one of version 679 without samples of its own.
void expectEntry(const plit& entry, int v, int mode, bool sample = false)
{
    EXPECT_EQ(entry.ColorIndex, 7);
    EXPECT_EQ(entry.startThreshold, -0.5);
    EXPECT_EQ(entry.EndThreshold, 2.25);
    EXPECT_EQ(entry.pstarttime, 5.5) << "only the first start time is kept";
    // Versions before 670 have no alternative start, and the entry then reports 0.
    EXPECT_EQ(entry.rare().pstarttimeAlt, v >= 670 ? 6.25 : 0.0);
    EXPECT_FALSE(entry.transiv);
    EXPECT_FALSE(entry.PlayerState);
    for (std::size_t k = 0; k < plit::EffpSlots; ++k)
        EXPECT_FALSE(entry.Effp(k));
    // Supplies the sample settings of an untouched entry, so the checks below need not repeat
    // those defaults as numbers.
    const plit fresh;
    // From 675 an entry holds one sample entry, in slot 0. It is checked by a call to this same
    // function with version 679 whatever the outer version is, and the sample flag ends the
    // recursion after that one level.
    if (v >= 675 && !sample) {
        ASSERT_TRUE(entry.smp[0]);
        expectEntry(*entry.smp[0], 679, mode, true);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(entry.smpPlay[0][k], 0.5 * k) << k;
    } else {
        EXPECT_FALSE(entry.smp[0]);
        EXPECT_EQ(entry.smpPlay[0], fresh.smpPlay[0]);
    }
    EXPECT_FALSE(entry.smp[1]);
    EXPECT_EQ(entry.smpPlay[1], fresh.smpPlay[1]);
    EXPECT_EQ(entry.spEnd, 30.5);
    EXPECT_EQ(entry.spCount, 2);
    EXPECT_EQ(entry.spIndex, 1);
    EXPECT_EQ(entry.spID, 9);
    EXPECT_EQ(entry.spPre, (QList<double>{10.0, 20.0}));
    EXPECT_EQ(entry.pind, v >= 679 ? 3 : 0);
    EXPECT_EQ(entry.pindl, v >= 679 ? 4 : 0);
    EXPECT_EQ(entry.searchLink, 0);
    EXPECT_EQ(entry.flag1, v >= 678 ? 6 : 0);
    // 0.5 is what an entry has when its record carries no adjustment, as before 672; the stored
    // value differs from it so that a skipped field is noticed.
    EXPECT_EQ(entry.linkAdjust, v >= 672 ? 0.75 : 0.5);
    EXPECT_EQ(entry.lastplav, mode == 0 ? std::optional(platform::Date(3.3e9)) : std::nullopt)
        << "the last-played seconds stand, not the date after them";
    EXPECT_EQ(entry.Item->size(), 0);

    ASSERT_TRUE(entry.oso);
    const Song& song = *entry.oso;
    // The entry's last-played date must reach its song too. Outside mode 0 both are none, so the
    // comparison holds in all five modes.
    EXPECT_EQ(song.lastplaOLD, entry.lastplav);
    EXPECT_EQ(bool(entry.imgDatap), mode == 3);
    switch (mode) {
    // Mode 0 stores just a key. The libraries of this test are empty, so the reader makes a song
    // marked missing and enters it in the playlist song table. The lookup must give the very
    // object the entry holds, since later entries of the same path share it.
    case 0: {
        const QString key = sample ? QStringLiteral("/music/sample.mp3") : QStringLiteral("/music/entry.mp3");
        EXPECT_EQ(song.path1, key);
        EXPECT_TRUE(song.Missing);
        EXPECT_EQ(Globals::PlaylistTrackDict->Lookup(key, {}).ObjectValue<Song>(), entry.oso);
        break;
    }
    case 1:
        EXPECT_EQ(song.path1, QStringLiteral("/music/layer.wav"));
        EXPECT_EQ(song.filename, QStringLiteral("layer.wav"));
        // Of the tested versions only 670 gives a layer title; its neighbours 669 and 671 leave it
        // empty.
        EXPECT_EQ(song.titlevalue, v == 670 ? QStringLiteral("Layer") : QString());
        EXPECT_EQ(song.bpm, 120.0);
        ASSERT_EQ(song.loopp.size(), 1);
        EXPECT_EQ(song.loopp[0]->l, 4.0);
        EXPECT_EQ(song.loopp[0]->s, QStringLiteral("LL"));
        EXPECT_EQ(song.loopp[0]->val[0], 0.75);
        break;
    case 2:
        // The song inside is a complete inline record of version 684, whatever the version of the
        // entry around it, hence the fixed arguments.
        expectSong(song, 684, 1);
        break;
    case 3:
        EXPECT_EQ(song.path1, QStringLiteral("/pics/p.jpg"));
        EXPECT_EQ(song.filename, QString()) << "no file name is derived";
        EXPECT_EQ(song.titlevalue, QStringLiteral("Pic"));
        EXPECT_EQ(song.ModificationDate, platform::Date(3.5e9));
        EXPECT_EQ(song.par(0), QStringLiteral("pf"));
        EXPECT_EQ(song.par(1), QStringLiteral("pv"));
        EXPECT_EQ(song.rare().thumbname, QStringLiteral("t.jpg"));
        EXPECT_EQ(song.rare().thumbname_s, QStringLiteral("ts.jpg"));
        EXPECT_EQ(song.rare().picinfo, (std::array<std::int64_t, 3>{640, 480, v >= 674 ? 3 : 0}));
        // The size enters with 673 and grows with 677: 6000000000 no longer fits in 32 bits, while
        // 1234567 does.
        EXPECT_EQ(song.filesizei, v >= 677 ? 6000000000 : v >= 673 ? 1234567 : 0);
        EXPECT_EQ(entry.imgDatap->rotate, 1);
        break;
    case 4:
        EXPECT_EQ(song.path1, QStringLiteral("/movies/m.mov"));
        EXPECT_EQ(song.filename, QString());
        EXPECT_EQ(song.titlevalue, v >= 676 ? QStringLiteral("Movie") : QString());
        break;
    }
    // The other modes bring their song along in the record, so nothing is looked up and nothing
    // can be marked missing.
    if (mode != 0) {
        EXPECT_FALSE(song.Missing);
    }
}

// Version 101 adds the rotation and the modifications to 100. The records fill only the first five
// slide numbers, four integers and two polygon lists; the short initializers and the empty third
// list require the rest to stay at 0 or empty.
void expectImgData(const imgData& data, int v)
{
    EXPECT_EQ(data.slide, (std::array<double, 10>{1.5, 0.25, 2.0, 3.0, 4.0}));
    EXPECT_EQ(data.iv, (std::array<std::int64_t, 10>{640, 480, 1, 2}));
    EXPECT_EQ(data.colorv.red, 10);
    EXPECT_EQ(data.colorv.green, 20);
    EXPECT_EQ(data.colorv.blue, 30);
    // 10, 20 and 30 are 0x0A, 0x14 and 0x1E; the zero byte above them is the opaque form.
    EXPECT_EQ(data.colorv.ToInteger(), 0x0A141Eu) << "read back opaque";
    EXPECT_EQ(data.posl, -1);
    EXPECT_EQ(data.post, 15);
    ASSERT_EQ(data.arList[0]->Count(), 2);
    // Coordinates are stored as doubles and kept as integers. A value between -3 and -2 must
    // become -2, where rounding down would give -3.
    EXPECT_EQ(data.arList[0]->item[0]->x, (QList<std::int64_t>{-2, 100})) << "truncated toward zero";
    EXPECT_EQ(data.arList[0]->item[0]->y, (QList<std::int64_t>{2, -5}));
    EXPECT_EQ(data.arList[0]->item[1]->Count(), 0) << "a polygon without points keeps its place";
    ASSERT_EQ(data.arList[1]->Count(), 1);
    EXPECT_EQ(data.arList[1]->item[0]->x, (QList<std::int64_t>{7}));
    EXPECT_EQ(data.arList[1]->item[0]->y, (QList<std::int64_t>{0}));
    EXPECT_EQ(data.arList[2]->Count(), 0);
    EXPECT_EQ(data.rotate, v >= 101 ? 1 : 0);
    EXPECT_EQ(data.mods, (std::array<std::int64_t, 4>{v >= 101 ? 1 : 0, 0, 0, 0}));
}

} // namespace

TEST_F(LibraryFixtures, SongsOfEveryVersionInBothModes)
{
    // Both ends are the limits of what the reader accepts: 666 and 685 are refused in the last
    // test below.
    for (int v = 667; v <= 684; ++v) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "version " << v << " mode " << mode);
            // Empties the pools for each record, so that a text entered by an earlier one cannot
            // stand in for a text this record failed to enter.
            dcst::Init();
            const Ref<bmStream> stream = fixture(QStringLiteral("song-%1-m%2.rec").arg(v).arg(mode));
            const Ref<Song> song = writers::RSong(stream, mode);
            ASSERT_TRUE(song);
            expectSong(*song, v, mode);
            expectSentinel(stream);
        }
    }
}

TEST_F(LibraryFixtures, InlineTagsReuseTheTextsThePoolsHold)
{
    // The text is entered before reading. The record's own "tag3" must then resolve to this same
    // index; a second copy in the pool would get another one.
    const std::uint32_t held = dcst::set(3, QStringLiteral("tag3"));
    const Ref<Song> song = writers::RSong(fixture(QStringLiteral("song-684-m1.rec")), 1);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->dictn[3], held);
}

TEST_F(LibraryFixtures, EntriesOfEveryVersionInEveryMode)
{
    for (int v = 667; v <= 679; ++v) {
        for (int mode = 0; mode <= 4; ++mode) {
            SCOPED_TRACE(testing::Message() << "version " << v << " mode " << mode);
            // Without this, a mode 0 record would find the song that an earlier version registered
            // under the same path, and the checks would pass on that old object.
            Globals::PlaylistTrackDict->Clear();
            const Ref<bmStream> stream = fixture(QStringLiteral("entry-%1-m%2.rec").arg(v).arg(mode));
            const Ref<plit> entry = writers::Rplit(stream, mode);
            ASSERT_TRUE(entry);
            expectEntry(*entry, v, mode);
            expectSentinel(stream);
        }
    }
}

// Silences and actions are built from the record alone, without a library lookup or an entry in
// the playlist song table. The table is not cleared between versions, so the last check covers all
// rounds: the samples share one path and leave a single key.
TEST_F(LibraryFixtures, SilencesAndActionsOfEveryVersionAreMadeAnew)
{
    for (int v = 667; v <= 679; ++v) {
        SCOPED_TRACE(v);
        const Ref<bmStream> silenceStream = fixture(QStringLiteral("entry-%1-silence.rec").arg(v));
        const Ref<plit> silence = writers::Rplit(silenceStream, 0);
        ASSERT_TRUE(silence);
        expectSentinel(silenceStream);
        // The title is made from the length: 125.7 seconds are 2 minutes and 5 whole seconds. The
        // fraction is dropped from the title only; timev keeps it.
        EXPECT_EQ(silence->oso->titlevalue, QStringLiteral("Silence 02:05"));
        EXPECT_TRUE(silence->oso->Silentnew);
        EXPECT_EQ(silence->oso->timev, 125.7);
        EXPECT_FALSE(silence->oso->Missing);
        EXPECT_EQ(silence->oso->path1, QString()) << "a silence is looked up nowhere";

        const Ref<bmStream> actionStream = fixture(QStringLiteral("entry-%1-action.rec").arg(v));
        const Ref<plit> action = writers::Rplit(actionStream, 0);
        ASSERT_TRUE(action);
        expectSentinel(actionStream);
        EXPECT_EQ(action->oso->Action, 2);
        // An action shows its whole stored path as title, while its file name is the last part of
        // that path.
        EXPECT_EQ(action->oso->titlevalue, QStringLiteral("/x/y/act.mp3"));
        EXPECT_EQ(action->oso->path1, QStringLiteral("/x/y/act.mp3"));
        EXPECT_EQ(action->oso->filename, QStringLiteral("act.mp3"));
        EXPECT_FALSE(action->oso->Missing);
    }
    // Only the sample entries inside (a path of their own) were registered.
    EXPECT_EQ(Globals::PlaylistTrackDict->Keys(), (QList<platform::Variant>{QStringLiteral("/music/sample.mp3")}));
}

TEST_F(LibraryFixtures, LoopsNotesAndPictureRecords)
{
    for (int v : {100, 101}) {
        SCOPED_TRACE(v);
        const Ref<bmStream> loops = fixture(QStringLiteral("loops-%1.rec").arg(v));
        // The loop reader fills a song it is given instead of returning one, so each version needs
        // a new song, or the loops of 100 could be taken for those of 101.
        auto song = platform::New<Song>();
        writers::rSongLoops(loops, song);
        expectLoops(*song, v == 101);
        expectSentinel(loops);

        const Ref<bmStream> edits = fixture(QStringLiteral("imgdata-%1.rec").arg(v));
        const Ref<imgData> data = writers::rImgData(edits);
        ASSERT_TRUE(data);
        expectImgData(*data, v);
        expectSentinel(edits);
    }

    const Ref<bmStream> notes = fixture(QStringLiteral("notes-101.rec"));
    expectNotes(writers::rNotes(notes));
    expectSentinel(notes);

    const Ref<bmStream> setupStream = fixture(QStringLiteral("imgsetup-100.rec"));
    const Ref<imgListSetup> setup = writers::rImgListSetup(setupStream);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->dv, (std::array<double, 10>{0.5, 1.5, 7.5}));
    EXPECT_EQ(setup->plistWidth, 240);
    EXPECT_EQ(setup->colorv.ToInteger(), 0x010203u);
    EXPECT_EQ(setup->intv, (std::array<std::int64_t, 10>{1, 0, 6, 1, 0, 11, 1}));
    expectSentinel(setupStream);

    // Records that stand for no object give none and end where they end.
    for (const char* name : {"notes-absent.rec", "imgdata-absent.rec", "imgsetup-absent.rec"}) {
        SCOPED_TRACE(name);
        const Ref<bmStream> stream = fixture(QString::fromLatin1(name));
        const QString kind = QString::fromLatin1(name);
        // The three readers return different types, so the start of the file name picks the call.
        if (kind.startsWith(QStringLiteral("notes")))
            EXPECT_FALSE(writers::rNotes(stream));
        else if (kind.startsWith(QStringLiteral("imgdata")))
            EXPECT_FALSE(writers::rImgData(stream));
        else
            EXPECT_FALSE(writers::rImgListSetup(stream));
        // A record that gives no object must still be consumed to its end, or whatever follows it
        // would be read from the wrong place.
        expectSentinel(stream);
    }
}

TEST_F(LibraryFixtures, RefusedVersionsAreSkippedAndTheNextRecordReads)
{
    // Each fixture: a record of a version the reader refuses, a valid record
    // of the same kind, then "next".
    const struct {
        const char* file;
        std::function<bool(const Ref<bmStream>&)> read; // whether it gave an object
    } cases[] = {
        {"song-666-m0.rec", [](const Ref<bmStream>& s) { return bool(writers::RSong(s, 0)); }},
        {"song-685-m0.rec", [](const Ref<bmStream>& s) { return bool(writers::RSong(s, 0)); }},
        {"entry-666-m0.rec", [](const Ref<bmStream>& s) { return bool(writers::Rplit(s, 0)); }},
        {"entry-680-m0.rec", [](const Ref<bmStream>& s) { return bool(writers::Rplit(s, 0)); }},
        {"notes-100.rec", [](const Ref<bmStream>& s) { return bool(writers::rNotes(s)); }},
        {"notes-102.rec", [](const Ref<bmStream>& s) { return bool(writers::rNotes(s)); }},
        {"imgdata-99.rec", [](const Ref<bmStream>& s) { return bool(writers::rImgData(s)); }},
        {"imgdata-102.rec", [](const Ref<bmStream>& s) { return bool(writers::rImgData(s)); }},
        {"imgsetup-99.rec", [](const Ref<bmStream>& s) { return bool(writers::rImgListSetup(s)); }},
        {"imgsetup-101.rec", [](const Ref<bmStream>& s) { return bool(writers::rImgListSetup(s)); }},
        {"loops-99.rec",
         [](const Ref<bmStream>& s) {
             // This reader returns nothing, so success is judged by the loop count: a new song has
             // one empty slot, the valid record gives two loops. The song is made anew in each
             // call, which keeps the two reads apart.
             auto song = platform::New<Song>();
             writers::rSongLoops(s, song);
             return song->loopp.size() == 2;
         }},
        {"loops-102.rec",
         [](const Ref<bmStream>& s) {
             auto song = platform::New<Song>();
             writers::rSongLoops(s, song);
             return song->loopp.size() == 2;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Ref<bmStream> stream = fixture(QString::fromLatin1(c.file));
        // The same reader runs twice on one stream, and the order matters. The first call must
        // give no object yet move past the whole refused record; if it stopped early or went too
        // far, the second would not start at a record header.
        EXPECT_FALSE(c.read(stream)) << "the refused record";
        EXPECT_TRUE(c.read(stream)) << "the valid record after it, at " << stream->Position();
        expectSentinel(stream);
    }
}
