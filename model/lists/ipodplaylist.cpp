/*
 * Fills iPod playlists by looking up each stored track id in the dictionary of the iPod that
 * dictid names, then descends into the child playlists. The dictionary must be in place before
 * Build runs. Entries are appended and nothing is cleared, so a second Build adds them again.
 */
#include "model/lists/ipodplaylist.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"

using platform::Ref;

void iPodPlaylist::Build()
{
    // Both checks come before the first AddItem, so a playlist that throws here has gained no
    // entries.
    if (dictid < 0 || dictid >= std::int64_t(Module2::iPodDict.size()))
        throw platform::OutOfRangeException("iPodPlaylist::Build: no track dictionary for this iPod index");
    const Ref<platform::Dictionary>& tracks = Module2::iPodDict[std::size_t(dictid)];
    if (!tracks)
        throw platform::MissingObjectException("iPodPlaylist::Build: the iPod's track dictionary is missing");
    const qsizetype count = iPodid.size();
    for (qsizetype i = 0; i < count; ++i) {
        const platform::Variant key(iPodid[i]);
        if (!tracks->HasKey(key))
            continue;
        const Ref<Song> song = tracks->Value(key).ObjectValue<Song>();
        if (song)
            AddItem(platform::New<plit>(song), false, false);
    }
    // Each child looks up its ids by its own dictid, not its parent's.
    for (const Ref<iPodPlaylist>& child : Playlist)
        if (child)
            child->Build();
}

namespace Module2 {

Ref<iPodPlaylist> NewiPodLibraryPlaylist()
{
    const Ref<iPodPlaylist> playlist = platform::New<iPodPlaylist>();
    playlist->Library = false;
    playlist->AllowDelete = false;
    playlist->Name(QString());
    playlist->IsFolder = true;
    return playlist;
}

} // namespace Module2
