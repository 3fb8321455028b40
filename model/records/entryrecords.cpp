/*
 * Turns playlist entries into versioned records and back. Rplit and Wplit go through the fields in
 * the same order, so a field added or moved in one needs the same change in the other and a
 * version test in Rplit. The values describing a song come early in the record, but the song
 * itself is made near the end, once searchLink is known; until then they wait in a SongKey and in
 * locals. Sample entries make both functions call themselves, and NestingGuard limits how deep
 * reading can go.
 */
#include "model/records/entryrecords.h"

#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "base/records/bmstream.h"
#include "model/records/imgrecords.h"
#include "model/records/playback/playbacknesting.h"
#include "base/records/records.h"
#include "model/records/songrecords.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "model/library/groupingmodule.h"
#include "model/library/searches.h"
#include "model/library/tabmodule.h"

#include <algorithm>
#include <bit>
#include <cstdint>

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t oldestPlit = 667;
// Part of the record layout: reader and writer both loop over these two counts, so changing one
// makes stored records unreadable unless the version separates them.
constexpr int sampleValues = 10;
constexpr int presetSlots = 10;

// Lists of songs found by path: mode 0 and any mode without a song part of
// its own.
bool byPath(std::int64_t mode) { return mode < 1 || mode > 4; }

// Counts the entries being read one inside another.
class NestingGuard {
public:
    NestingGuard()
    {
        // A depth of 32 is still accepted and the 33rd entry throws. The count is taken back first
        // because the destructor does not run for an object whose constructor throws.
        if (++depth > plitNestingLimit) {
            --depth;
            throw DamagedRecordException("entry records nested deeper than " + std::to_string(plitNestingLimit));
        }
    }
    ~NestingGuard() { --depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    // One counter per thread, so entries read in parallel do not add to each other's depth.
    static thread_local int depth;
};

thread_local int NestingGuard::depth = 0;

Ref<Song> newSong()
{
    auto song = platform::New<Song>();
    song->LibraryUniqueID = GroupingModule::lastUniqueIdp();
    return song;
}

// The fields of a mode-0 entry that describe its song.
struct SongKey {
    // The path the song is looked up by; for action 2 it also serves as the title.
    QString key;
    bool silence = false;
    double length = 0;
    std::int64_t action = 0;
};

QString actionTitle(std::int64_t action, const QString& key)
{
    switch (action) {
    case 1:
        return QStringLiteral("Pause Playlist");
    case 2:
        return key;
    case 3:
        return QStringLiteral("Fade Out");
    case 4:
        return QStringLiteral("Fade Out & New Rec File");
    default:
        return {};
    }
}

// The song of a mode-0 entry: a silence, an action, a library's song, a
// song the playlists already share, or a new song for the path.
Ref<Song> resolveSong(const SongKey& stored, std::int64_t mode, std::int64_t version, std::int64_t searchLink)
{
    // The entry's own song takes the next unique id whether or not it is
    // made: a song found in the library leaves it unmade.
    const std::int64_t id = GroupingModule::lastUniqueIdp();
    // Used on each path below that makes a song, so they all hand out the id taken above.
    const auto entrySong = [id] {
        auto song = platform::New<Song>();
        song->LibraryUniqueID = id;
        return song;
    };
    // Tested before the action and the path, so a silence never reaches the dictionaries.
    if (stored.silence) {
        const Ref<Song> song = entrySong();
        song->SetTitle(QStringLiteral("Silence ") + Globals::FormatTime(stored.length, -1));
        song->Silentnew = true;
        song->timev = stored.length;
        return song;
    }
    if (stored.action >= 1) {
        const Ref<Song> song = entrySong();
        song->Action = stored.action;
        if (stored.action == 2)
            song->path(stored.key);
        // Actions above 4 are kept in the song but get no title here.
        if (stored.action <= 4)
            song->SetTitle(actionTitle(stored.action, stored.key));
        return song;
    }
    if (!stored.key.isEmpty()) {
        // From version 672 a mode-0 entry is looked up through trackdicts_value; older records and
        // other modes use the single dictionary from trackdict. When either finds nothing, the
        // search goes on to the playlists' songs.
        if (mode == 0 && version >= 672) {
            if (Ref<Song> known = tabmodule::trackdicts_value(stored.key))
                return known;
        } else if (const Ref<platform::Dictionary>& current = tabmodule::trackdict(); current->HasKey(stored.key)) {
            return current->Value(stored.key).ObjectValue<Song>();
        }
        if (Globals::PlaylistTrackDict->HasKey(stored.key))
            return Globals::PlaylistTrackDict->Value(stored.key).ObjectValue<Song>();
    }
    // Reached with an empty key or a path found nowhere. Only a searchLink of 0 marks the song
    // missing and passes it to AddTrackFromPlaylist.
    const Ref<Song> song = entrySong();
    song->path(stored.key);
    if (searchLink == 0) {
        song->Missing = true;
        Globals::AddTrackFromPlaylist(song);
    }
    return song;
}

// The start times: six doubles in 667, a count and that many (at least one)
// in 668, one from 669; only the first is kept.
double readStartTimes(bmStream& st, std::int64_t version)
{
    if (version == 667) {
        const double first = st.ReadDouble();
        // The other five are read only to move the stream to the next field.
        for (int i = 0; i < 5; ++i)
            st.ReadDouble();
        return first;
    }
    if (version == 668) {
        const std::int64_t count = st.readint32();
        // At least one double is read whatever the count: 3 asks for 24 bytes, 0 still for 8.
        requireBytes(st, std::max<std::int64_t>(count, 1) * 8);
        const double first = st.ReadDouble();
        for (std::int64_t i = 1; i < count; ++i)
            st.ReadDouble();
        return first;
    }
    return st.ReadDouble();
}

// Reads in the order Wplit writes mode 3. The edits go back through the reference because they
// belong to the entry, not to the song.
Ref<Song> readPicture(const Ref<bmStream>& stream, std::int64_t version, Ref<imgData>& edits)
{
    bmStream& st = *stream;
    Ref<Song> song = newSong();
    song->path1 = st.ReadString();
    song->SetTitle(st.ReadString());
    song->ModificationDate = rDate(stream);
    song->par(0, st.ReadString());
    song->par(1, st.ReadString());
    edits = rImgData(stream);
    SongRareValues& picture = song->rareMade();
    picture.thumbname = st.ReadString();
    picture.picinfo[0] = st.readint32();
    picture.picinfo[1] = st.readint32();
    if (version >= 674)
        picture.picinfo[2] = st.readint32();
    // The size is 64 bits wide from version 677, 32 bits in 673 to 676, and absent before that,
    // when the field keeps its initial value.
    if (version >= 677)
        song->filesizei = st.Readint64();
    else if (version >= 673)
        song->filesizei = st.readint32();
    picture.thumbname_s = st.ReadString();
    return song;
}

} // namespace

Ref<plit> Rplit(const Ref<bmStream>& stream, std::int64_t mode)
{
    // Must be created before anything is read, as the nested Rplit calls below rely on it to stop
    // runaway recursion.
    const NestingGuard nesting;
    const std::int64_t v = checkHeader(stream, plitVersion, oldestPlit);
    if (v == 0)
        return nullptr;
    bmStream& st = *stream;
    auto entry = platform::New<plit>();

    SongKey stored;
    if (mode != 2)
        stored.key = st.ReadString();
    const double lastPlayed = byPath(mode) ? st.ReadDouble() : 0.0;
    // Silence, length and action are stored in every mode and must be read to keep the place in
    // the stream, though only resolveSong uses them.
    stored.silence = st.ReadBoolean();
    stored.length = st.ReadDouble();
    stored.action = st.readint32();
    const Ref<ttransi> transition = Rtransi(stream);
    const Ref<pplastate> state = RPlayerState(stream);
    const std::int64_t colour = st.readint32();
    const double startThreshold = st.ReadSingle();
    const double endThreshold = st.ReadSingle();

    entry->pstarttime = readStartTimes(st, v);
    if (v >= 670)
        // Kept only when there is one (any bits set, so that -0 comes
        // back as it was stored): most entries have none.
        if (const double alt = st.ReadDouble(); std::bit_cast<std::uint64_t>(alt) != 0)
            entry->rareMade().pstarttimeAlt = alt;
    if (byPath(mode))
        rDate(stream); // the entry's date again; the seconds above stand
    if (v >= 675) {
        for (int slot = 0; slot < 2; ++slot) {
            if (st.readint32() == 0)
                continue;
            // The sample entry is stored in the same mode as its owner. Its ten values follow even
            // if the nested record is refused and gives null, so they are read regardless.
            entry->smp[slot] = Rplit(stream, mode);
            for (int k = 0; k < sampleValues; ++k)
                entry->smpPlay[slot][k] = st.ReadDouble();
        }
        for (int k = 0; k < presetSlots; ++k)
            entry->Effp(std::size_t(k), REffePreset(stream));
    }
    entry->spEnd = st.ReadDouble();
    entry->spCount = st.readint32();
    entry->spIndex = st.readint32();
    entry->spID = st.readint32();
    const std::int64_t splits = st.readint32();
    if (splits > 0) {
        // Checked before the list grows, so a damaged count cannot drive the loop: 4 splits need
        // 32 bytes. A zero or negative count skips the block.
        requireBytes(st, splits * 8);
        for (std::int64_t i = 0; i < splits; ++i)
            entry->spPre.append(st.ReadDouble());
    }
    if (v >= 679) {
        entry->pind = st.readint32();
        entry->pindl = st.readint32();
    }
    // Has to be read before the switch, since resolveSong decides by it whether an unknown song
    // counts as missing.
    entry->searchLink = st.readint16();
    if (v >= 678)
        entry->flag1 = st.readint16();

    Ref<Song> song;
    Ref<imgData> edits;
    switch (mode) {
    case 1:
        song = newSong();
        song->path(st.ReadString());
        // Version 670 alone has a title at this place; skipping it would make the tempo start in
        // the wrong bytes.
        if (v == 670)
            song->SetTitle(st.ReadString());
        song->bpm = st.ReadDouble();
        rSongLoops(stream, song);
        break;
    case 2:
        song = RSong(stream, 1);
        if (!song)
            platform::throwMissingObject();
        // Gives the song a fresh id in place of whatever RSong left there.
        song->LibraryUniqueID = GroupingModule::lastUniqueIdp();
        break;
    case 3:
        song = readPicture(stream, v, edits);
        break;
    case 4:
        song = newSong();
        song->path1 = st.ReadString();
        if (v >= 676)
            song->titlevalue = st.ReadString();
        break;
    default:
        song = resolveSong(stored, mode, v, entry->searchLink);
        break;
    }
    // Stored behind the song's description, so each case above must consume exactly what its mode
    // wrote.
    if (v >= 672)
        entry->linkAdjust = st.ReadDouble();

    entry->oso = song;
    // Zero stands for no last-played date, matching the 0.0 Wplit writes for one. Mode 2 stores no
    // such value, so the entry is left as it was made.
    if (mode != 2)
        entry->lastPla(lastPlayed == 0.0 ? std::nullopt : std::optional(platform::Date(lastPlayed)));
    if (mode == 3)
        entry->imgDatap = edits;
    entry->PlayerState = state;
    entry->transiv = transition;
    entry->ColorIndex = colour;
    entry->startThreshold = startThreshold;
    entry->EndThreshold = endThreshold;
    // Such an entry shows its path as title, which needs the song to be attached already.
    if (entry->searchLink == 1)
        entry->SetTitle(entry->Path());
    return entry;
}

void Wplit(const Ref<bmStream>& stream, const Ref<plit>& given, std::int64_t mode)
{
    const Ref<plit> entry = given ? given : platform::New<plit>(platform::New<Song>());
    // Checked before the header is written, so a missing song leaves nothing in the stream.
    if (!entry->oso)
        platform::throwMissingObject();
    const Song& song = *entry->oso;
    bmStream& st = *stream;
    // The value is kept for writenewPos, which must come after the last field; a nested sample
    // entry has a pair of its own.
    const std::int64_t end = writeheader(stream, plitVersion);
    if (mode != 2)
        st.WriteString(entry->Path());
    if (byPath(mode)) {
        const std::optional<platform::Date> played = entry->lastpla();
        st.WriteDouble(played ? played->TotalSeconds() : 0.0);
    }
    st.WriteBoolean(song.Silentnew);
    st.WriteDouble(song.timev);
    st.writeint32(song.Action);
    Wtransi(stream, entry->transiv);
    WPlayerState(stream, entry->PlayerState);
    st.writeint32(entry->ColorIndex);
    st.WriteSingle(float(entry->startThreshold));
    st.WriteSingle(float(entry->EndThreshold));
    st.WriteDouble(entry->pstarttime);
    // Written even when zero to keep the layout fixed; Rplit then makes no rare values for it.
    st.WriteDouble(entry->rare().pstarttimeAlt);
    if (byPath(mode))
        wDate(stream, entry->lastplav);
    for (int slot = 0; slot < 2; ++slot) {
        // The flag alone marks an empty slot: neither an entry nor the ten values follow, and
        // Rplit skips them likewise.
        if (!entry->smp[slot]) {
            st.writeint32(0);
            continue;
        }
        st.writeint32(1);
        Wplit(stream, entry->smp[slot], mode);
        for (int k = 0; k < sampleValues; ++k)
            st.WriteDouble(entry->smpPlay[slot][k]);
    }
    for (int k = 0; k < presetSlots; ++k)
        WEffePreset(stream, entry->Effp(std::size_t(k)));
    st.WriteDouble(entry->spEnd);
    st.writeint32(entry->spCount);
    st.writeint32(entry->spIndex);
    st.writeint32(entry->spID);
    // Must equal the number of doubles written next, because Rplit takes exactly that many.
    st.writeint32(entry->spPreCount());
    for (const double split : entry->spPre)
        st.WriteDouble(split);
    st.writeint32(entry->pind);
    st.writeint32(entry->pindl);
    st.writeint16(entry->searchLink);
    st.writeint16(entry->flag1);

    switch (mode) {
    case 1:
        // Rplit sets a mode-1 song's path from this copy; the one at the front of the record is
        // read but not used.
        st.WriteString(song.path());
        st.WriteDouble(song.bpm);
        wSongLoops(stream, entry->oso);
        break;
    case 2:
        WSong(stream, entry->oso, 1);
        break;
    case 3:
        st.WriteString(song.path1);
        st.WriteString(song.Title(0));
        wDate(stream, song.ModificationDate);
        st.WriteString(song.par(0));
        st.WriteString(song.par(1));
        wImgData(stream, entry->imgDatap);
        st.WriteString(song.rare().thumbname);
        // Rplit reads exactly three of these, so the size of picinfo is part of the layout.
        for (const std::int64_t info : song.rare().picinfo)
            st.writeint32(info);
        st.Writeint64(song.filesizei);
        st.WriteString(song.rare().thumbname_s);
        break;
    case 4:
        st.WriteString(song.path1);
        st.WriteString(song.titlevalue);
        break;
    // Path, silence, length and action at the front are all that resolveSong needs, so nothing
    // more is stored.
    default:
        break;
    }
    st.WriteDouble(entry->linkAdjust);
    writenewPos(stream, end);
}

} // namespace writers
