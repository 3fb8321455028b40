#include "model/records/songrecords.h"

#include "base/records/bmstream.h"
#include "model/records/noterecords.h"
#include "base/records/records.h"
#include "model/songs/bookmarks.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t oldestSong = 667;
constexpr std::int64_t oldestLoops = 100;
// The pools that records of the newest layout carry, 0 to 24.
constexpr int storedPools = 25;
// The bytes of the smallest cue point (a position and an empty name) and of
// the smallest loop of each version.
constexpr std::int64_t cueBytes = 10;
constexpr std::int64_t loopBytes100 = 26;
constexpr std::int64_t loopBytes101 = 30;

// Pools 9 to 11 hold the parts of the file's folder path; the self-contained
// mode carries the whole path instead.
bool pathPool(int pool) { return pool >= 9 && pool <= 11; }

// The highest pool a record of that version carries.
int highestPool(std::int64_t version)
{
    if (version >= 682)
        return 24;
    if (version == 681)
        return 21;
    if (version == 680)
        return 19;
    return 18;
}

void readTagBlock(bmStream& stream, Song& song, std::int64_t mode, std::int64_t version)
{
    const int highest = highestPool(version);
    if (mode == 0) {
        for (int pool = 0; pool <= highest; ++pool)
            song.dictn[pool] = stream.ReadUint32();
    } else if (mode == 1) {
        for (int pool = 0; pool <= highest; ++pool) {
            if (!pathPool(pool))
                song.dictn[pool] = dcst::set(pool, stream.ReadString());
        }
        song.path(stream.ReadString());
        // Kept only when there is one: most songs have none.
        if (QString name = stream.ReadString(); !name.isEmpty())
            song.rareMade().name2 = std::move(name);
    }
}

void writeTagBlock(bmStream& stream, const Song& song, std::int64_t mode)
{
    if (mode == 0) {
        for (int pool = 0; pool < storedPools; ++pool)
            stream.WriteUint32(song.dictn[pool]);
    } else if (mode == 1) {
        for (int pool = 0; pool < storedPools; ++pool) {
            if (!pathPool(pool))
                stream.WriteString(dcst::get(pool, song.dictn[pool]));
        }
        stream.WriteString(song.path());
        stream.WriteString(song.rare().name2);
    }
}

// Cue points: the int16 element count of pstarttime, its placeholder element
// 0 included, then elements 1 onward.
void readCuePoints(bmStream& stream, Song& song)
{
    const std::int64_t count = stream.readint16();
    if (count - 1 <= 0)
        return;
    requireBytes(stream, (count - 1) * cueBytes);
    song.pstarttime.resize(count);
    for (std::int64_t i = 1; i < count; ++i) {
        const double position = stream.ReadDouble();
        song.pstarttime[i] = platform::New<bookmarkp>(position, stream.ReadString());
    }
}

// An element that holds no cue point is stored as position 0 without name.
void writeCuePoints(bmStream& stream, const Song& song)
{
    stream.writeint16(song.pstarttime.size());
    for (qsizetype i = 1; i < song.pstarttime.size(); ++i) {
        const Ref<bookmarkp>& cue = song.pstarttime[i];
        stream.WriteDouble(cue ? cue->p : 0.0);
        stream.WriteString(cue ? cue->s : QString());
    }
}

} // namespace

Ref<Song> RSong(const Ref<bmStream>& stream, std::int64_t mode)
{
    const std::int64_t v = checkHeader(stream, songVersion, oldestSong);
    if (v == 0)
        return nullptr;
    auto song = platform::New<Song>();
    bmStream& st = *stream;
    const bool library = mode == 0;
    const bool oldTags = v < 671;

    if (v < 672)
        song->path(st.ReadString());
    if (v >= 671)
        readTagBlock(st, *song, mode, v);
    if (oldTags || v >= 674)
        song->SetTitle(st.ReadString());
    if (library && v >= 675)
        song->filename = st.ReadString();
    if (oldTags) {
        song->artist(st.ReadString());
        song->album(st.ReadString());
    }
    if (library && v >= 677)
        song->path1 = st.ReadString();
    song->track = st.readint16();
    song->trackco = st.readint16();
    song->bpm = st.ReadSingle();
    if (oldTags)
        song->genre(st.ReadString());
    song->year = st.readint16();
    song->itunesid = st.readint32();
    if (oldTags)
        song->Comment(st.ReadString());
    if (library)
        song->PlayCount = st.readint32();
    if (oldTags) {
        song->Composer(st.ReadString());
        song->grouping(st.ReadString());
        song->Disc(st.ReadString());
    }
    song->Rating = st.readint16();
    if (v >= 678)
        song->markedas = st.readint32();
    // Kept in the song below unless it means none: a song without a start
    // goes on sharing the one-slot list of new songs.
    const double start = st.ReadSingle();
    st.ReadSingle();
    song->endtime = st.ReadSingle();
    song->timev = st.ReadSingle();
    song->persistentID = st.ReadString();
    if (library) {
        song->ModifiedInZembrio = st.ReadBoolean();
        // The writer stores 0 for a song without a modification date; it
        // comes back as a date at 0 all the same.
        song->ModificationDate = platform::Date(st.ReadDouble());
        song->AddDate = st.ReadString();
        song->lastplaOLD = rDate(stream);
    }
    if (v <= 675)
        st.readUint8();
    if (oldTags)
        song->bitrate(st.ReadString());
    if (v < 669) {
        st.ReadSingle();
        st.ReadSingle();
    }
    song->filesizei = v >= 679 ? st.Readint64() : st.readint32();
    st.ReadBoolean(); // no artwork
    st.ReadBoolean(); // has artwork
    song->ipodid = st.readint32();
    song->autostarttime = st.ReadSingle();
    song->samplerate = st.readint32();
    song->channels = st.readint16();
    if (v < 673) {
        song->par(0, st.ReadString());
        song->par(1, st.ReadString());
    }
    // A stored start of 0 means that the song has none.
    if (start != 0 && start != -1)
        song->starttime[0] = start;
    if (v >= 668)
        readCuePoints(st, *song);
    if (v >= 669)
        rSongLoops(stream, song);
    if (v >= 683)
        song->notesv = rNotes(stream);
    if (v >= 684)
        song->artworkID = st.Readint64();
    // The texts the search scans, ready before the first search.
    song->MakeFieldTexts();
    return song;
}

void WSong(const Ref<bmStream>& stream, const Ref<Song>& song, std::int64_t mode)
{
    const Song& s = *song;
    bmStream& st = *stream;
    const bool library = mode == 0;
    const std::int64_t end = writeheader(stream, songVersion);
    writeTagBlock(st, s, mode);
    st.WriteString(s.titlevalue);
    if (library) {
        st.WriteString(s.filename);
        st.WriteString(s.path1);
    }
    st.writeint16(s.track);
    st.writeint16(s.trackco);
    st.WriteSingle(float(s.bpm));
    st.writeint16(s.year);
    st.writeint32(s.itunesid);
    if (library)
        st.writeint32(s.PlayCount);
    st.writeint16(s.Rating);
    st.writeint32(s.markedas);
    st.WriteSingle(float(s.starttime.value(0, -1)));
    st.WriteSingle(0);
    st.WriteSingle(float(s.endtime));
    st.WriteSingle(float(s.timev));
    st.WriteString(s.persistentID);
    if (library) {
        st.WriteBoolean(s.ModifiedInZembrio);
        st.WriteDouble(s.ModificationDate ? s.ModificationDate->TotalSeconds() : 0.0);
        st.WriteString(s.AddDate);
        wDate(stream, s.lastplaOLD);
    }
    st.Writeint64(s.filesizei);
    st.WriteBoolean(s.noartwork());
    st.WriteBoolean(s.hasartwork());
    st.writeint32(s.ipodid);
    st.WriteSingle(float(s.autostarttime));
    st.writeint32(s.samplerate);
    st.writeint16(s.channels);
    writeCuePoints(st, s);
    wSongLoops(stream, song);
    wNotes(stream, s.notesv);
    st.Writeint64(s.artworkID);
    writenewPos(stream, end);
}

void wSongLoops(const Ref<bmStream>& stream, const Ref<Song>& song)
{
    const QList<Ref<bookmarkpl>>& loops = song->loopp;
    const std::int64_t end = writeheader(stream, songLoopsVersion);
    const bool none = loops.isEmpty() || (loops.size() == 1 && !loops[0]);
    stream->writeint16(none ? 0 : loops.size());
    if (!none) {
        for (const Ref<bookmarkpl>& loop : loops) {
            stream->WriteDouble(loop ? loop->p : 0.0);
            stream->WriteDouble(loop ? loop->l : 0.0);
            stream->WriteDouble(loop ? loop->cr : 0.0);
            stream->WriteString(loop ? loop->s : QString());
            stream->WriteSingle(loop ? float(loop->val[0]) : 0.0f);
        }
    }
    writenewPos(stream, end);
}

void rSongLoops(const Ref<bmStream>& stream, const Ref<Song>& song)
{
    if (!song)
        platform::throwMissingObject();
    const std::int64_t version = checkHeader(stream, songLoopsVersion, oldestLoops);
    if (version == 0)
        return;
    const std::int64_t count = stream->readint16();
    if (count < 1)
        return;
    requireBytes(*stream, count * (version >= 101 ? loopBytes101 : loopBytes100));
    song->loopp.resize(count);
    for (std::int64_t i = 0; i < count; ++i) {
        auto loop = platform::New<bookmarkpl>();
        loop->p = stream->ReadDouble();
        loop->l = stream->ReadDouble();
        loop->cr = stream->ReadDouble();
        loop->s = stream->ReadString();
        song->loopp[i] = loop;
        if (version >= 101)
            loop->val[0] = stream->ReadSingle();
    }
}

} // namespace writers
