// The playlists pass of the iTunes library reader: each playlist of the
// "Playlists" array becomes an iTunes playlist unless one of its keys marks
// it as one of iTunes' own lists (the whole library, music, podcasts...).
#include "app/library/import/itunesbaselibrary.h"

#include "app/library/import/itunes/itunesnumbers.h"
#include "app/library/import/itunes/memorytextinputstream.h"
#include "model/lists/itunesplaylistclass.h"
#include "platform/text.h"
#include "platform/thread.h"

namespace {

// Letter case is ignored but tabs count, so "\t\t</dict>" matches the end of a playlist and not
// the deeper indented end of an item.
bool same(const QString& a, QLatin1String b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

// Gives true once the array's closing line is reached, false when the file ends or a stop is asked
// first; playlists appended before that stay in IntiTunesPlaylist.
bool iTunesBaseLibrary::ParsePlaylistData()
{
    MemoryTextInputStream& in = *LibStream;
    // Steps past the array's opening line, so that the outer test sees either the opening line of
    // a playlist or the end of the array.
    in.skipLine();
    QString line = in.ReadLine();
    QString key;
    QString value;
    while (!same(line, QLatin1String("\t</array>"))) {
        // A file that ends inside the section keeps no unfinished playlist.
        if (in.Eof() || StopAsked())
            return false;
        line = in.ReadLine();
        const auto playlist = platform::New<iTunesPlaylistClass>();
        bool skip = false;
        bool folder = false;
        while (!same(line, QLatin1String("\t\t</dict>"))) {
            if (in.Eof())
                return false;
            GetKeyValue(line, key, value, 3);
            if (same(key, QLatin1String("Name"))) {
                playlist->Name(value);
            } else if (same(key, QLatin1String("Playlist Persistent ID"))) {
                playlist->PersistentID = value;
            } else if (same(key, QLatin1String("Parent Persistent ID"))) {
                playlist->ParentPersistentID = value;
            } else if (same(key, QLatin1String("Master")) || same(key, QLatin1String("Music")) ||
                       same(key, QLatin1String("Podcasts")) || same(key, QLatin1String("Party Shuffle")) ||
                       same(key, QLatin1String("Audiobooks"))) {
                // The key's presence decides, its value is not looked at, and a later key can
                // still overturn the choice.
                skip = true;
            } else if (same(key, QLatin1String("Purchased Music"))) {
                skip = false;
            } else if (same(key, QLatin1String("Distinguished Kind"))) {
                const std::int64_t kind = itunesnumbers::whole(value);
                // Kind 2 keeps the list even after "Music"; 4 and 19 leave the earlier choice
                // standing, so "Music" then 4 stays skipped while 4 alone is kept; any other kind
                // skips it.
                if (kind == 2)
                    skip = false;
                else if (kind != 4 && kind != 19)
                    skip = true;
            } else if (same(key, QLatin1String("Folder"))) {
                folder = true;
            } else if (same(key, QLatin1String("Playlist Items")) && !skip) {
                // Moves onto the opening line of the items' array; ParseplitData uses up the
                // closing one, so the read below goes on with the next key.
                line = in.ReadLine();
                ParseplitData(playlist);
            }
            line = in.ReadLine();
            platform::YieldToNextThread();
        }
        if (!skip) {
            playlist->IsFolder = folder;
            IntiTunesPlaylist.append(playlist);
        }
        line = in.ReadLine();
        platform::YieldToNextThread();
    }
    return true;
}

// Appends the track IDs in file order, repeats included. An item takes three lines (opening, ID,
// closing), and the first line that differs from t1b ends the list.
void iTunesBaseLibrary::ParseplitData(const platform::Ref<iTunesPlaylistClass>& playlist)
{
    MemoryTextInputStream& in = *LibStream;
    QString line = in.ReadLine();
    QString key;
    QString value;
    while (line.compare(t1b, Qt::CaseInsensitive) == 0 && !StopAsked()) {
        GetKeyValue(in.ReadLine(), key, value, 5);
        playlist->ItunesId.append(itunesnumbers::whole(value));
        in.skipLine();
        line = in.ReadLine();
        platform::YieldToNextThread();
    }
}
