// Reading one iPod's iTunesDB: a little-endian tree of records, each opening
// with a four-letter tag and its header length. The database header holds
// data sets; each data set one list of albums ("mhla"), playlists ("mhlp")
// or tracks ("mhlt"); a list its items; items their data records ("mhod").
// The counts and lengths read from the file drive the walk, so each length
// is checked first: one that would not move the reading forward, or that
// passes the end of the file, stops the whole reading with the records read
// whole before it, and so does the end of the file met while a count still
// asks for more. A damaged database thus ends at once instead of making the
// reader loop or read far past its end.
#include "app/library/import/ipod/ipodparser.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "model/library/libfunctions.h"

#include <QHash>
#include <QStringList>

#include <optional>

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace {

// The next four bytes are the tag, letter case aside.
bool readTag(BinaryStream& stream, const char* tag)
{
    return platform::TextEquals(QString::fromLatin1(stream.Read(4)), QLatin1String(tag));
}

void skip(BinaryStream& stream, qint64 bytes) { stream.SetPosition(stream.Position() + bytes); }

// The track dictionary of the iPod at that index.
platform::Dictionary& trackDictionary(std::int64_t index)
{
    if (index < 0 || index >= std::int64_t(Module2::iPodDict.size()))
        throw platform::OutOfRangeException("iPodParser: no track dictionary for this iPod index");
    const Ref<platform::Dictionary>& tracks = Module2::iPodDict[std::size_t(index)];
    if (!tracks)
        throw platform::MissingObjectException("iPodParser: the iPod's track dictionary is missing");
    return *tracks;
}

// A location below the volume, its steps joined by ":", as a path of the
// file system: each step goes to the entry of that name ignoring letter
// case, as the iPod's own file system does. A ":" inside a name stands as
// "/"; steps that name no possible entry ("..", ".") are left out, so the
// path stays on the volume.
class VolumePaths {
public:
    explicit VolumePaths(Ref<FolderItem> volume) : volume_(std::move(volume)) {}

    QString path(const QString& location)
    {
        QStringList steps = location.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (steps.isEmpty())
            return volume_->NativePath();
        const QString name = steps.takeLast();
        const QString folderKey = steps.join(QLatin1Char(':'));
        Ref<FolderItem> folder = folders_.value(folderKey);
        if (!folder) {
            folder = volume_;
            for (const QString& step : steps)
                folder = descend(folder, step);
            folders_.insert(folderKey, folder);
        }
        return descend(folder, name)->NativePath();
    }

private:
    static Ref<FolderItem> descend(const Ref<FolderItem>& folder, QString step)
    {
        step.replace(QLatin1Char('/'), QLatin1Char(':'));
        const Ref<FolderItem> child = folder->Child(step);
        return child ? child : folder;
    }

    Ref<FolderItem> volume_;
    QHash<QString, Ref<FolderItem>> folders_;
};

} // namespace

QString iPodParser::FormatLocation(const QString& location) { return location; }

std::int64_t iPodParser::ReadMHOD(BinaryStream& stream, QString& text)
{
    const qint64 start = stream.Position();
    if (!readTag(stream, "mhod"))
        return 0;
    stream.ReadInt32(); // header length
    const qint32 total = stream.ReadInt32();
    const qint32 type = stream.ReadInt32();
    if (type >= 15) {
        if (total <= 0 || start + total > stream.Length()) {
            walkEnded_ = true;
            return 0;
        }
        stream.SetPosition(start + total);
        return type;
    }
    skip(stream, 12);
    const qint32 length = stream.ReadInt32();
    skip(stream, 8);
    if (length < 0 || stream.Position() + length > stream.Length()) {
        walkEnded_ = true;
        return 0;
    }
    const QByteArray bytes = stream.Read(length);
    text = QString();
    if (length < 2)
        return 0;
    // Each 16-bit unit is one character of the text; an odd last byte is left.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8)));
    return type;
}

Ref<iPodPlaylist> iPodParser::ParseiPodDatabaseFile(std::int64_t index)
{
    if (index < 0 || index >= iPodVolumeName.size() || index >= iPodVolume.size()
        || index >= iPodDatabasefile.size())
        throw platform::OutOfRangeException("iPodParser::ParseiPodDatabaseFile: no iPod at this index");
    const Ref<iPodPlaylist> library = Module2::NewiPodLibraryPlaylist();
    library->Name(iPodVolumeName[index]);

    const Ref<FolderItem>& file = iPodDatabasefile[index];
    if (!file || !file->Exists())
        return library;
    const Ref<BinaryStream> opened = BinaryStream::Open(*file);
    if (!opened)
        return library;
    BinaryStream& stream = *opened;
    stream.SetLittleEndian(true);
    if (!readTag(stream, "mhbd"))
        return library;

    walkEnded_ = false;
    const qint64 end = stream.Length();
    // Moves to a record's offset; false, and the walk ends, when that offset
    // lies at or before the record's start or past the end.
    const auto moveTo = [&](qint64 start, qint32 offset) {
        if (offset <= 0 || start + offset > end) {
            walkEnded_ = true;
            return false;
        }
        stream.SetPosition(start + offset);
        return true;
    };
    // Whether the walk is over: ended, or the file read to its end.
    const auto over = [&] {
        if (stream.Position() >= end)
            walkEnded_ = true;
        return walkEnded_;
    };

    const qint32 headerLength = stream.ReadInt32();
    stream.ReadInt32(); // total length
    stream.ReadInt32();
    stream.ReadInt32();
    const qint32 dataSets = stream.ReadInt32();
    if (!moveTo(0, headerLength))
        return library;

    const Ref<FolderItem>& volume = iPodVolume[index];
    std::optional<VolumePaths> paths;
    if (volume)
        paths.emplace(volume);
    bool attached = false;

    for (qint32 set = 0; set < dataSets && !over(); ++set) {
        const qint64 setStart = stream.Position();
        if (!readTag(stream, "mhsd"))
            continue;
        const qint32 setHeader = stream.ReadInt32();
        if (!moveTo(setStart, setHeader))
            break;
        const qint64 listStart = stream.Position();
        const QString listTag = QString::fromLatin1(stream.Read(4));
        const bool albums = platform::TextEquals(listTag, QLatin1String("mhla"));
        const bool playlists = platform::TextEquals(listTag, QLatin1String("mhlp"));
        const bool tracks = platform::TextEquals(listTag, QLatin1String("mhlt"));
        if (!albums && !playlists && !tracks)
            continue;
        const qint32 listHeader = stream.ReadInt32();
        const qint32 items = stream.ReadInt32();
        if (!moveTo(listStart, listHeader))
            break;

        if (albums) {
            for (qint32 i = 0; i < items && !over(); ++i) {
                const qint64 start = stream.Position();
                if (!readTag(stream, "mhia"))
                    continue;
                const qint32 header = stream.ReadInt32();
                stream.ReadInt32(); // total length
                const qint32 records = stream.ReadInt32();
                if (!moveTo(start, header))
                    break;
                for (qint32 r = 0; r < records && !over(); ++r) {
                    QString text;
                    ReadMHOD(stream, text);
                }
            }
        } else if (playlists) {
            for (qint32 j = 1; j <= items && !over(); ++j) {
                const qint64 start = stream.Position();
                if (!readTag(stream, "mhyp"))
                    continue;
                const Ref<iPodPlaylist> playlist = platform::New<iPodPlaylist>();
                playlist->dictid = index;
                const qint32 header = stream.ReadInt32();
                stream.ReadInt32(); // total length
                const qint32 records = stream.ReadInt32();
                const qint32 entries = stream.ReadInt32();
                if (!moveTo(start, header))
                    break;
                for (qint32 r = 0; r < records && !over(); ++r) {
                    QString text;
                    if (ReadMHOD(stream, text) == 1)
                        playlist->Name(text);
                }
                for (qint32 p = 0; p < entries && !over(); ++p) {
                    const qint64 itemStart = stream.Position();
                    if (!readTag(stream, "mhip"))
                        continue;
                    stream.ReadInt32(); // header length
                    const qint32 itemTotal = stream.ReadInt32();
                    skip(stream, 12);
                    playlist->iPodid.append(stream.ReadInt32());
                    moveTo(itemStart, itemTotal);
                }
                // A playlist cut short is left out.
                if (walkEnded_)
                    break;
                // The first playlist of the first list is the iPod's master
                // playlist, which lists every track.
                if (!attached && j > 1)
                    library->Playlist.append(playlist);
            }
            attached = true;
        } else {
            for (qint32 i = 0; i < items && !over(); ++i) {
                QString title, location, album, artist, genre;
                const qint64 start = stream.Position();
                if (!readTag(stream, "mhit"))
                    continue;
                const qint32 header = stream.ReadInt32();
                stream.ReadInt32(); // total length
                const qint32 records = stream.ReadInt32();
                const qint32 trackId = stream.ReadInt32();
                skip(stream, 11);
                const quint8 rating = stream.ReadUInt8();
                skip(stream, 8);
                const qint32 milliseconds = stream.ReadInt32();
                skip(stream, 8);
                const qint32 year = stream.ReadInt32();
                if (!moveTo(start, header))
                    break;
                for (qint32 r = 0; r < records && !over(); ++r) {
                    QString text;
                    switch (ReadMHOD(stream, text)) {
                    case 1: title = text; break;
                    case 2: location = text; break;
                    case 3: album = text; break;
                    case 4: artist = text; break;
                    case 5: genre = text; break;
                    default: break;
                    }
                }
                // A track cut short is left out.
                if (walkEnded_)
                    break;
                if (paths)
                    location = paths->path(FormatLocation(location.mid(1)));

                const Ref<Song> song = platform::New<Song>();
                song->SetTitle(title);
                song->artist(artist);
                song->album(album);
                song->timev = double(milliseconds) / 1000;
                song->genre(genre);
                song->year = year;
                song->path(location);
                song->Rating = rating;
                song->ipodid = trackId;
                platform::Dictionary& dictionary = trackDictionary(index);
                dictionary.SetValue(location, song);
                dictionary.SetValue(std::int64_t(trackId), song);
                LibFunctions::AddTrackToDB(song, true, false, 0);
                library->AddItem(platform::New<plit>(song), false, false);
            }
        }
    }
    return library;
}
