// The iTunes library reader: keeps the program's iTunes library in step with
// the property list iTunes writes. It is no XML parser: it relies on the
// line layout of that file (one key and its value per line, nesting shown by
// leading tabs) and cuts keys and values out of a line by position. A pass
// reads the tracks into songs and the playlists into iTunes playlists;
// Finalize then merges both into the library.
//
// A pass runs on the main thread (start-up, a full reload) or on the main
// window's watch thread, which only fills the arrays and sets IsUpdated; the
// main thread then runs Finalize while the watch thread is suspended. On a
// worker thread a pass looks at the thread's stop request at every track,
// playlist and playlist item, and a stop ends it there, keeping nothing.
#pragma once

#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class MemoryTextInputStream;
class Song;
class iTunesPlaylistClass;

class iTunesBaseLibrary : public platform::Object {
public:
    iTunesBaseLibrary();
    ~iTunesBaseLibrary() override;

    // Merges the latest pass into the library (itunes/itunesfinalize.cpp).
    virtual void Finalize();
    // Counts the current version of the library file as seen.
    virtual void IgnoreCurrent();
    // The date check and, when due, one pass over the file. onlyChanged:
    // read only when the file's date changed; finalize: Finalize at the end,
    // else set IsUpdated; the third argument is kept in noartwork.
    virtual void ParseLibraryFile(bool onlyChanged, bool finalize, bool noArtwork);
    // Reads the "Playlists" section; true when its closing line was met
    // (itunes/itunesplaylists.cpp).
    virtual bool ParsePlaylistData();
    // Reads the items of one playlist into its ItunesId.
    virtual void ParseplitData(const platform::Ref<iTunesPlaylistClass>& playlist);
    // Empties, then rebuilds, the entries of every iTunes playlist.
    virtual void playlistf();
    // The set-up hook each ParseLibraryFile call runs first.
    virtual void Prepare() {}

    bool Changed = false;
    std::int64_t inited = 0;
    QList<platform::Ref<iTunesPlaylistClass>> IntiTunesPlaylist;
    QList<platform::Ref<Song>> IntiTunesTrack;
    bool IsParsing = false;
    bool IsUpdated = false;
    std::optional<platform::Date> LastXMLDate;
    platform::Ref<platform::FolderItem> LibraryFile;
    platform::Ref<MemoryTextInputStream> LibStream;
    bool noartwork = false;
    // The line that opens one item of a playlist's item list, the line that
    // closes one track entry, and the line that closes the "Tracks" section.
    QString t1b;
    QString t2b;
    QString t3b;
    // The number of ParseLibraryFile calls, for the start-up's checks.
    std::int64_t reads = 0;

    // Whether the worker thread running this pass was asked to stop (its
    // `cancelled`); false on the main thread. Once true, true until the
    // next pass.
    bool StopAsked();

    // Splits a line of `depth` tabs, "<key>", the key, "</key>" and a value
    // element into key and value, by position; the value's XML references
    // decoded. A line of another shape yields whatever lies there.
    static void GetKeyValue(const QString& line, QString& key, QString& value, qsizetype depth);

private:
    bool stopped = false;
    // The tracks pass (itunes/itunestracks.cpp): true when it met t3b.
    bool ParseTracksData();
};
