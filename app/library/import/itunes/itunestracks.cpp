// The tracks pass of the iTunes library reader: every entry of the "Tracks"
// dictionary whose "Track Type" is "File" becomes a song; a song the library
// already has for that location lends it what the library knows better.
#include "app/library/import/itunesbaselibrary.h"

#include "app/library/import/itunes/itunesnumbers.h"
#include "app/library/import/itunes/memorytextinputstream.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "model/library/itunesdates.h"
#include "model/library/tabmodule.h"

#include <QHash>

namespace {

// Each key the pass knows, one value apiece. A new one needs its spelling in trackKeys and a case
// in apply; a key without an entry there is passed over.
enum class TrackKey {
    TrackType, TrackID, Name, Artist, Album, Genre, Grouping, Composer, Comments, BitRate, TotalTime,
    TrackNumber, TrackCount, DiscNumber, DiscCount, SampleRate, Year, BPM, Size, PersistentID, Location,
    Rating, StartTime, StopTime, DateAdded, DateModified, Compilation,
};

// The keys of a track entry by their lower-case spelling: keys compare
// without letter case.
const QHash<QString, TrackKey>& trackKeys()
{
    // Built on the first call and shared afterwards. The spellings here must be lower case,
    // because ParseTracksData lowers the key it looks up and a capital in this table would never
    // match.
    static const QHash<QString, TrackKey> keys = {
        {QStringLiteral("track type"), TrackKey::TrackType},
        {QStringLiteral("track id"), TrackKey::TrackID},
        {QStringLiteral("name"), TrackKey::Name},
        {QStringLiteral("artist"), TrackKey::Artist},
        {QStringLiteral("album"), TrackKey::Album},
        {QStringLiteral("genre"), TrackKey::Genre},
        {QStringLiteral("grouping"), TrackKey::Grouping},
        {QStringLiteral("composer"), TrackKey::Composer},
        {QStringLiteral("comments"), TrackKey::Comments},
        {QStringLiteral("bit rate"), TrackKey::BitRate},
        {QStringLiteral("total time"), TrackKey::TotalTime},
        {QStringLiteral("track number"), TrackKey::TrackNumber},
        {QStringLiteral("track count"), TrackKey::TrackCount},
        {QStringLiteral("disc number"), TrackKey::DiscNumber},
        {QStringLiteral("disc count"), TrackKey::DiscCount},
        {QStringLiteral("sample rate"), TrackKey::SampleRate},
        {QStringLiteral("year"), TrackKey::Year},
        {QStringLiteral("bpm"), TrackKey::BPM},
        {QStringLiteral("size"), TrackKey::Size},
        {QStringLiteral("persistent id"), TrackKey::PersistentID},
        {QStringLiteral("location"), TrackKey::Location},
        {QStringLiteral("rating"), TrackKey::Rating},
        {QStringLiteral("start time"), TrackKey::StartTime},
        {QStringLiteral("stop time"), TrackKey::StopTime},
        {QStringLiteral("date added"), TrackKey::DateAdded},
        {QStringLiteral("date modified"), TrackKey::DateModified},
        {QStringLiteral("compilation"), TrackKey::Compilation},
    };
    return keys;
}

// What an entry holds until its end: the numbers kept as text, and whether
// it is a file.
struct HeldTexts {
    // Kept as text because number and count stand on separate lines, while complete joins the disc
    // pair into one text such as "1 of 2".
    QString trackNumber, trackCount, discNumber, discCount;
    // Stays false for an entry without a "Track Type", which is then left out.
    bool isFile = false;
};

// Puts one key's value into the song, or into held when it can only be used once the whole entry
// is read. The raw line comes along for the one key whose value is an empty tag.
void apply(Song& song, HeldTexts& held, TrackKey key, const QString& value, const QString& line)
{
    switch (key) {
    case TrackKey::TrackType: held.isFile = value.compare(QLatin1String("File"), Qt::CaseInsensitive) == 0; break;
    case TrackKey::TrackID: song.itunesid = itunesnumbers::whole(value); break;
    case TrackKey::Name: song.SetTitle(value); break;
    case TrackKey::Artist: song.artist(value); break;
    case TrackKey::Album: song.album(value); break;
    case TrackKey::Genre: song.genre(value); break;
    case TrackKey::Grouping: song.grouping(value); break;
    case TrackKey::Composer: song.Composer(value); break;
    case TrackKey::Comments: song.Comment(value); break;
    case TrackKey::BitRate: song.bitrate(value); break;
    // The file counts in milliseconds and the song in seconds: 215000 becomes 215. Start and stop
    // times are divided the same way.
    case TrackKey::TotalTime: song.timev = platform::Val(value) / 1000; break;
    case TrackKey::TrackNumber: held.trackNumber = value; break;
    case TrackKey::TrackCount: held.trackCount = value; break;
    case TrackKey::DiscNumber: held.discNumber = value; break;
    case TrackKey::DiscCount: held.discCount = value; break;
    case TrackKey::SampleRate: song.samplerate = itunesnumbers::whole(value); break;
    case TrackKey::Year: song.year = itunesnumbers::whole(value); break;
    case TrackKey::BPM: {
        // iTunes keeps some tempos in hundredths.
        const double bpm = platform::Val(value);
        // Only values above 1000 are scaled: 12800 becomes 128, while 174 and even 1000 stay as
        // they are.
        song.bpm = bpm > 1000 ? bpm / 100 : bpm;
        break;
    }
    case TrackKey::Size: song.filesizeSet(itunesnumbers::whole(value)); break;
    case TrackKey::PersistentID: song.persistentID = value; break;
    case TrackKey::Location: song.path(value); break;
    case TrackKey::Rating: song.Rating = itunesnumbers::whole(value); break;
    // The first slot of starttime holds the start, and -1 there means none is set. A start of 0 is
    // stored as -1 too, so complete can replace it with the library's; 1500 is stored as 1.5.
    case TrackKey::StartTime: {
        const double start = platform::Val(value) / 1000;
        if (song.starttime.isEmpty())
            song.starttime.append(-1);
        song.starttime[0] = start == 0 ? -1 : start;
        break;
    }
    case TrackKey::StopTime: song.endtime = platform::Val(value) / 1000; break;
    case TrackKey::DateAdded: song.AddDate = value; break;
    case TrackKey::DateModified: song.ModificationDate = Globals::iTunesDatetoDate(value); break;
    // A line ending in "<true/>" has no text between an opening and a closing tag, so GetKeyValue
    // leaves value empty and the tag is looked for in the line itself.
    case TrackKey::Compilation: song.IsCompilation = line.contains(QLatin1String("<true/>"), Qt::CaseInsensitive); break;
    }
}

// A file entry at its end: the disc text and track numbers, and what a
// library song of the same location knows better.
void complete(Song& song, const HeldTexts& held)
{
    // A missing count is taken as 1, so disc 1 alone gives "1 of 1". Without a disc number no disc
    // text is set.
    const QString discCount = held.discCount.isEmpty() ? QStringLiteral("1") : held.discCount;
    if (!held.discNumber.isEmpty())
        song.Disc(held.discNumber + QStringLiteral(" of ") + discCount);
    song.track = itunesnumbers::whole(held.trackNumber);
    song.trackco = itunesnumbers::whole(held.trackCount);

    // The library's songs are looked up by path. With no dictionary, or no song at this path, the
    // song keeps just what the file said.
    const platform::Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
    if (!tracks || !tracks->HasKey(song.path()))
        return;
    const platform::Ref<Song> existing = tracks->Value(song.path()).ObjectValue<Song>();
    if (!existing)
        return;
    // The library's tempo wins unless it is 0 and the file has one: 120 in the file against 0 in
    // the library stays 120, against 124 it becomes 124.
    if (song.bpm == 0 || existing->bpm != 0)
        song.bpm = existing->bpm;
    // The whole list is taken over, not just its first slot, and only when the file gave no start
    // of its own.
    if (song.starttime.isEmpty() || song.starttime[0] == -1)
        song.starttime = existing->starttime;
    song.endtime = existing->endtime;
    // A rating of 0 in the library counts as unrated and leaves the file's rating in place.
    if (existing->Rating != 0)
        song.Rating = existing->Rating;
    // No track key fills this field or PlayCount, so the library song is their only source here.
    song.ModifiedInZembrio = existing->ModifiedInZembrio;
    song.PlayCount = existing->PlayCount;
}

} // namespace

// Expects the stream just behind the "Tracks" key line, where ParseLibraryFile calls it, and
// leaves it on the section's closing line when it returns true. Finished songs go to
// IntiTunesTrack as they are read; after a stop ParseLibraryFile empties that list.
bool iTunesBaseLibrary::ParseTracksData()
{
    MemoryTextInputStream& in = *LibStream;
    // Passes over the "<dict>" that opens the section, so the next line is the first entry's id
    // line, or t3b when there are no tracks.
    in.skipLine();
    QString line = in.ReadLine();
    QString key;
    QString value;
    for (;;) {
        // Tested before Eof, which is already true once the last line has been handed out; a
        // closing line at the very end still counts as met.
        if (platform::TextEquals(line, t3b))
            return true;
        if (in.Eof() || StopAsked())
            return false;
        // The entry's id line was read; its "<dict>" line is passed over.
        in.skipLine();
        line = in.ReadLine();
        // A new song and new held texts for each entry, so that a key missing here can't keep the
        // value of the entry before.
        const platform::Ref<Song> song = platform::New<Song>();
        HeldTexts held;
        while (!platform::TextEquals(line, t2b)) {
            // An entry cut off by the end of the file is dropped.
            if (in.Eof())
                return false;
            // Keys of an entry stand behind three tabs, so in a "Name" line the key starts at
            // index 8. Key and value are emptied first, so a line of another shape gives no
            // leftovers.
            GetKeyValue(line, key, value, 3);
            const auto known = trackKeys().constFind(key.toLower());
            if (known != trackKeys().constEnd())
                apply(*song, held, *known, value, line);
            line = in.ReadLine();
            platform::YieldToNextThread();
        }
        if (held.isFile) {
            complete(*song, held);
            // Protected songs are dropped here, after complete has run on them.
            if (!song->IsProtected())
                IntiTunesTrack.append(song);
        }
        line = in.ReadLine();
        platform::YieldToNextThread();
    }
}
