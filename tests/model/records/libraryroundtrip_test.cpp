// Songs and playlist entries written, read and written again give the same
// bytes, over seeded random values in every mode; and how a list entry finds
// its song again.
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
#include "platform/exceptions.h"

#include <cmath>
#include <random>

using platform::New;
using platform::Ref;

namespace {

class LibraryRoundTrip : public LibraryRecordTest {};

// Random values of the widths the records store them in.
class Values {
public:
    explicit Values(unsigned seed) : engine(seed) {}

    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine);
    }
    std::int64_t int16() { return between(-32768, 32767); }
    std::int64_t int32() { return between(-2147483648LL, 2147483647LL); }
    double real() { return std::uniform_real_distribution<double>(-1.0e6, 1.0e6)(engine); }
    // A double that a single holds exactly, never 0.
    double single() { return double(float(between(1, 1 << 20)) / 64.0f) * (chance() ? 1 : -1); }
    bool chance() { return between(0, 1) == 1; }
    QString text()
    {
        QString made;
        for (std::int64_t i = between(0, 12); i > 0; --i)
            made += QChar(char16_t(chance() ? between('a', 'z') : between(0xc0, 0x24f)));
        return made;
    }
    std::optional<platform::Date> date()
    {
        if (between(0, 3) == 0)
            return std::nullopt;
        return platform::Date(double(between(1, 4000000000)));
    }

private:
    std::mt19937_64 engine;
};

Ref<notesCont> randomNotes(Values& r)
{
    if (r.chance())
        return nullptr;
    auto list = New<notesCont>();
    list->def->na = r.text();
    list->def->s = r.text();
    list->def->date = r.date();
    for (std::int64_t i = r.between(0, 3); i > 0; --i) {
        list->add(r.text(), r.text());
        list->notesp.last()->date = r.date();
    }
    return list;
}

// A song with random values in every field the record of that mode carries;
// the others keep the defaults of a new song, which reading gives them.
Ref<Song> randomSong(Values& r, std::int64_t mode)
{
    auto song = New<Song>();
    for (int pool = 0; pool < dcst::PoolCount; ++pool) {
        if (mode == 0)
            song->dictn[pool] = std::uint32_t(r.between(0, 4000000000));
        else if (pool < 9 || pool > 11)
            song->dictn[pool] = dcst::set(pool, r.text());
    }
    song->path(QStringLiteral("/music/") + r.text() + QStringLiteral(".mp3"));
    if (mode == 0) {
        song->filename = r.text();
        song->PlayCount = r.int32();
        song->ModifiedInZembrio = r.chance();
        song->ModificationDate = platform::Date(double(r.between(0, 4000000000)));
        song->AddDate = r.text();
        song->lastplaOLD = r.date();
    } else {
        song->rareMade().name2 = r.text();
    }
    song->SetTitle(r.text());
    song->track = r.int16();
    song->trackco = r.int16();
    song->bpm = r.single();
    song->year = r.int16();
    song->itunesid = r.int32();
    song->Rating = r.int16();
    song->markedas = r.int32();
    song->starttime[0] = r.single();
    song->endtime = r.single();
    song->timev = r.single();
    song->persistentID = r.text();
    song->filesizei = r.between(0, 1LL << 40);
    song->artworkID = r.between(-1, 1000);
    song->ipodid = r.int32();
    song->autostarttime = r.single();
    song->samplerate = r.int32();
    song->channels = r.int16();
    for (std::int64_t i = r.between(0, 4); i > 0; --i)
        song->pstarttime.append(New<bookmarkp>(r.real(), r.text()));
    const std::int64_t loops = r.between(0, 3);
    if (loops > 0)
        song->loopp.clear();
    for (std::int64_t i = 0; i < loops; ++i) {
        if (r.between(0, 3) == 0) {
            song->loopp.append(nullptr);
            continue;
        }
        auto loop = New<bookmarkpl>();
        loop->p = r.real();
        loop->l = r.real();
        loop->cr = r.real();
        loop->s = r.text();
        loop->val[0] = r.single();
        song->loopp.append(loop);
    }
    song->notesv = randomNotes(r);
    return song;
}

Ref<imgData> randomEdits(Values& r)
{
    if (r.between(0, 3) == 0)
        return nullptr;
    auto data = New<imgData>();
    for (int i = 0; i < 5; ++i)
        data->slide[i] = r.real();
    for (int i = 0; i < 4; ++i)
        data->iv[i] = r.int32();
    data->colorv = {std::uint8_t(r.between(0, 255)), std::uint8_t(r.between(0, 255)), std::uint8_t(r.between(0, 255)), 0};
    data->posl = r.int32();
    data->post = r.int32();
    for (int list = 0; list < 2; ++list) {
        for (std::int64_t k = r.between(0, 3); k > 0; --k) {
            auto polygon = New<polyg>();
            for (std::int64_t i = r.between(0, 4); i > 0; --i) {
                polygon->x.append(r.int32());
                polygon->y.append(r.int32());
            }
            data->arList[list]->item.append(polygon);
        }
    }
    data->rotate = r.int32();
    data->mods[0] = r.int32();
    data->mods[1] = r.int32();
    return data;
}

// The song of an entry of that mode: what reading the mode gives back.
Ref<Song> randomEntrySong(Values& r, std::int64_t mode)
{
    switch (mode) {
    case 0: {
        // A song of one of the libraries, a silence or an action with a path.
        auto song = New<Song>();
        const std::int64_t kind = r.between(0, 5);
        if (kind == 0) {
            song->Silentnew = true;
            song->timev = r.real();
        } else if (kind == 1) {
            song->Action = 2;
            song->path(r.text());
        } else {
            // A path of its own: the sample entries are songs of the
            // libraries too.
            song->path(QStringLiteral("/lib/%1/").arg(r.between(0, 1LL << 40)) + r.text());
            song->timev = r.real();
            song->Action = kind == 2 ? 0 : r.between(-5, 0);
            tabmodule::libraries()[r.between(0, 1)]->trackdict->SetValue(song->path1, song);
        }
        return song;
    }
    case 1: {
        Ref<Song> song = randomSong(r, 1);
        auto layer = New<Song>();
        layer->path(song->path1);
        layer->bpm = r.real();
        layer->loopp = song->loopp;
        return layer;
    }
    case 2:
        return randomSong(r, 1);
    case 3: {
        auto song = New<Song>();
        song->path1 = r.text();
        song->SetTitle(QStringLiteral("pic ") + r.text());
        song->ModificationDate = r.date();
        song->par(0, r.text());
        song->par(1, r.text());
        song->rareMade().thumbname = r.text();
        song->rareMade().picinfo = {r.int32(), r.int32(), r.int32()};
        song->filesizei = r.between(0, 1LL << 40);
        song->rareMade().thumbname_s = r.text();
        return song;
    }
    default: {
        auto song = New<Song>();
        song->path1 = r.text();
        song->titlevalue = r.text();
        return song;
    }
    }
}

Ref<plit> randomEntry(Values& r, std::int64_t mode, bool withSamples)
{
    auto entry = New<plit>(randomEntrySong(r, mode));
    entry->ColorIndex = r.int32();
    entry->startThreshold = r.single();
    entry->EndThreshold = r.single();
    entry->pstarttime = r.real();
    entry->rareMade().pstarttimeAlt = r.real();
    if (mode == 0) {
        // Reading gives entry and song the date the entry stored.
        entry->lastplav = r.date();
        entry->oso->lastplaOLD = entry->lastplav;
    }
    for (int slot = 0; slot < 2 && withSamples; ++slot) {
        if (!r.chance())
            continue;
        entry->smp[slot] = randomEntry(r, mode, false);
        for (double& value : entry->smpPlay[slot])
            value = r.real();
    }
    entry->spEnd = r.real();
    entry->spCount = r.int32();
    entry->spIndex = r.int32();
    entry->spID = r.int32();
    for (std::int64_t i = r.between(0, 3); i > 0; --i)
        entry->spPre.append(r.real());
    entry->pind = r.int32();
    entry->pindl = r.int32();
    entry->searchLink = r.chance() ? 0 : 2;
    entry->flag1 = r.int16();
    if (mode == 3)
        entry->imgDatap = randomEdits(r);
    entry->linkAdjust = r.real();
    return entry;
}

// A mode-0 entry record of version 671 (no link adjustment, no samples,
// presets, flag or cue choice) for the key.
QByteArray entry671(const QString& key, std::int64_t searchLink = 0)
{
    return RecordBytes()
        .record(671,
                [&](RecordBytes& b) {
                    b.text(key).f64(0).i8(0).f64(0).i32(0);
                    b.record(671, [](RecordBytes& t) { t.i16(0); });
                    b.record(680, [](RecordBytes& p) { p.i32(0); });
                    b.i32(0).f32(-1).f32(-1).f64(-1).f64(0).f64(0);
                    b.f64(0).i32(0).i32(0).i32(0).i32(0).i16(searchLink);
                })
        .bytes;
}

QByteArray entryBytes(const Ref<plit>& entry, std::int64_t mode)
{
    return bytesOf([&](const Ref<bmStream>& s) { writers::Wplit(s, entry, mode); });
}

Ref<plit> entryFromBytes(const QByteArray& bytes, std::int64_t mode) { return writers::Rplit(readableStream(bytes), mode); }

} // namespace

TEST_F(LibraryRoundTrip, SongsWriteReadWriteTheSameBytes)
{
    for (std::int64_t mode : {0, 1}) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " seed " << seed);
            Values r(seed);
            const Ref<Song> song = randomSong(r, mode);
            const QByteArray first = bytesOf([&](const Ref<bmStream>& s) { writers::WSong(s, song, mode); });
            const Ref<bmStream> stream = readableStream(first);
            const Ref<Song> read = writers::RSong(stream, mode);
            ASSERT_TRUE(read);
            EXPECT_EQ(stream->Position(), first.size());
            EXPECT_EQ(bytesOf([&](const Ref<bmStream>& s) { writers::WSong(s, read, mode); }), first);
        }
    }
}

TEST_F(LibraryRoundTrip, EntriesOfEveryModeWriteReadWriteTheSameBytes)
{
    for (std::int64_t mode = 0; mode <= 4; ++mode) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " seed " << seed);
            Values r(seed * 7 + unsigned(mode));
            const Ref<plit> entry = randomEntry(r, mode, true);
            const QByteArray first = entryBytes(entry, mode);
            const Ref<bmStream> stream = readableStream(first);
            const Ref<plit> read = writers::Rplit(stream, mode);
            ASSERT_TRUE(read);
            EXPECT_EQ(stream->Position(), first.size());
            EXPECT_EQ(entryBytes(read, mode), first);
        }
    }
}

// An entry's alternative start, which most entries leave at 0, comes back
// with its sign and gives the same bytes again: 0 and -0 included.
TEST_F(LibraryRoundTrip, AlternativeStartsReadBackWithTheirSign)
{
    for (const double stored : {0.0, -0.0, 6.25, -1.5}) {
        auto entry = New<plit>(New<Song>());
        entry->oso->path(QStringLiteral("/music/a.mp3"));
        entry->rareMade().pstarttimeAlt = stored;
        const QByteArray first = entryBytes(entry, 0);
        const Ref<plit> read = writers::Rplit(readableStream(first), 0);
        ASSERT_TRUE(read) << stored;
        EXPECT_EQ(read->rare().pstarttimeAlt, stored) << stored;
        EXPECT_EQ(std::signbit(read->rare().pstarttimeAlt), std::signbit(stored)) << stored;
        EXPECT_EQ(entryBytes(read, 0), first) << stored;
    }
}

// A stored start of 0 or -1 reads as none; any other as it was stored; and
// the song read leaves the start of new songs alone.
TEST_F(LibraryRoundTrip, StoredStartTimesReadBack)
{
    const std::pair<double, double> starts[] = {{0, -1}, {-1, -1}, {2.5, 2.5}, {-3, -3}};
    for (const auto& [stored, read] : starts) {
        auto song = New<Song>();
        song->path(QStringLiteral("/music/a.mp3"));
        song->starttime[0] = stored;
        const QByteArray bytes = bytesOf([&](const Ref<bmStream>& s) { writers::WSong(s, song, 0); });
        const Ref<Song> back = writers::RSong(readableStream(bytes), 0);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->starttime, QList<double>{read}) << stored;
        back->starttime.append(1);
        EXPECT_EQ(Song().starttime, QList<double>{-1}) << stored;
    }
}

TEST_F(LibraryRoundTrip, EmptyFormsOfTheRecords)
{
    // A new song stores one cue slot and no loops: the loop record is the
    // header and a count of 0.
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& s) { writers::wSongLoops(s, New<Song>()); }),
              RecordBytes().header(101, 10).i16(0).bytes);
    // No notes: the header and false; no edits or set-up: header and a 0.
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& s) { writers::wNotes(s, nullptr); }), RecordBytes().header(101, 9).i8(0).bytes);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& s) { writers::wImgData(s, nullptr); }), RecordBytes().header(101, 12).i32(0).bytes);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& s) { writers::wImgListSetup(s, nullptr); }),
              RecordBytes().header(100, 12).i32(0).bytes);
    // Present records of their fixed sizes.
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& s) { writers::wImgData(s, New<imgData>()); }).size(), 99);
    EXPECT_EQ(bytesOf([](const Ref<bmStream>& s) { writers::wImgListSetup(s, New<imgListSetup>()); }).size(), 71);

    // A set-up comes back with the values it holds; what is not stored, as
    // a new one has it.
    auto setup = New<imgListSetup>();
    setup->intv[5] = 11;
    setup->dv[2] = 7.5;
    setup->intv[8] = 4;
    setup->dv[6] = 2;
    const Ref<imgListSetup> read =
        writers::rImgListSetup(readableStream(bytesOf([&](const Ref<bmStream>& s) { writers::wImgListSetup(s, setup); })));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->intv[5], 11);
    EXPECT_EQ(read->dv[2], 7.5);
    EXPECT_EQ(read->intv[8], 0);
    EXPECT_EQ(read->dv[6], 0);

    // Edits keep neither the third polygon list nor the polygons' kinds.
    auto edits = New<imgData>();
    auto polygon = New<polyg>();
    polygon->x = {1, -3};
    polygon->y = {2, 4};
    polygon->type = 1;
    edits->arList[0]->item.append(polygon);
    edits->arList[2]->item.append(polygon);
    edits->mods[2] = 1;
    const Ref<imgData> back = writers::rImgData(readableStream(bytesOf([&](const Ref<bmStream>& s) { writers::wImgData(s, edits); })));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->arList[0]->Count(), 1);
    EXPECT_EQ(back->arList[0]->item[0]->x, polygon->x);
    EXPECT_EQ(back->arList[0]->item[0]->type, 0);
    EXPECT_EQ(back->arList[2]->Count(), 0);
    EXPECT_EQ(back->mods[2], 0);

    // An entry given as none is a new entry of a new song: in mode 0 one of
    // an empty path, marked missing, without samples or presets.
    const Ref<plit> none = entryFromBytes(entryBytes(nullptr, 0), 0);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->oso->path1, QString());
    EXPECT_TRUE(none->oso->Missing);
    EXPECT_FALSE(none->smp[0]);
    EXPECT_FALSE(none->smp[1]);
    // An entry without a song cannot be written.
    EXPECT_THROW(writers::Wplit(writableStream(), New<plit>(), 0), platform::MissingObjectException);
}

TEST_F(LibraryRoundTrip, ListEntriesFindTheirSongs)
{
    auto first = New<Song>();
    first->path(QStringLiteral("/lib/one.mp3"));
    first->lastplaOLD = platform::Date(5.0e8);
    tabmodule::libraries()[0]->trackdict->SetValue(first->path1, first);
    auto second = New<Song>();
    second->path(QStringLiteral("/lib/two.mp3"));
    tabmodule::libraries()[1]->trackdict->SetValue(second->path1, second);

    auto entryOf = [](const QString& key) {
        auto made = New<Song>();
        made->path(key);
        return New<plit>(made);
    };

    // The current library's song; a new record asks every library, an older
    // one only the current library.
    const Ref<plit> one = entryFromBytes(entryBytes(entryOf(first->path1), 0), 0);
    EXPECT_EQ(one->oso, first);
    EXPECT_FALSE(one->oso->lastplaOLD) << "the entry stored no date: the song's is cleared";
    EXPECT_EQ(entryFromBytes(entryBytes(entryOf(second->path1), 0), 0)->oso, second);
    const Ref<plit> older = entryFromBytes(entry671(second->path1), 0);
    EXPECT_NE(older->oso, second);
    EXPECT_TRUE(older->oso->Missing);
    EXPECT_EQ(entryFromBytes(entry671(first->path1), 0)->oso, first);

    // Two entries of a path that no library holds share one song, marked
    // missing; the older record now finds it among the playlists' songs.
    const Ref<plit> a = entryFromBytes(entryBytes(entryOf(QStringLiteral("/away/x.mp3")), 0), 0);
    const Ref<plit> b = entryFromBytes(entryBytes(entryOf(QStringLiteral("/away/x.mp3")), 0), 0);
    EXPECT_EQ(a->oso, b->oso);
    EXPECT_TRUE(a->oso->Missing);
    EXPECT_EQ(entryFromBytes(entry671(QStringLiteral("/away/x.mp3")), 0)->oso, a->oso);

    // Stored searches: titled by their text, neither missing nor shared.
    for (std::int64_t link : {1, 2}) {
        SCOPED_TRACE(link);
        const Ref<plit> search = entryFromBytes(entry671(QStringLiteral("rock"), link), 0);
        EXPECT_EQ(search->oso->titlevalue, link == 1 ? QStringLiteral("rock") : QString());
        EXPECT_FALSE(search->oso->Missing);
        EXPECT_FALSE(Globals::PlaylistTrackDict->HasKey(QStringLiteral("rock")));
    }

    // A date that only the song held travels in the entry's seconds and
    // comes back in both.
    auto dated = entryOf(QStringLiteral("/away/dated.mp3"));
    dated->oso->lastplaOLD = platform::Date(7.0e8);
    const Ref<plit> back = entryFromBytes(entryBytes(dated, 0), 0);
    EXPECT_EQ(back->lastplav, platform::Date(7.0e8));
    EXPECT_EQ(back->oso->lastplaOLD, platform::Date(7.0e8));

    // Every song made takes the next run-time number; songs found take none.
    const std::int64_t before = GroupingModule::LastUniqueID;
    const Ref<plit> layer = entryFromBytes(entryBytes(entryOf(QStringLiteral("/c/l.wav")), 1), 1);
    EXPECT_EQ(layer->oso->LibraryUniqueID, before);
    EXPECT_EQ(GroupingModule::LastUniqueID, before + 1);
}
