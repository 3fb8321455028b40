// The reader of the iPods mounted as disks: it finds every volume whose root
// holds Ipod_Control/iTunes/iTunesDB (letter case aside at each step), reads
// the database of the first two into songs of the library and iPod library
// playlists (Module2::iPodLibrary), and points the program's own lists at
// the songs just read. It never writes to an iPod.
#pragma once

#include "model/lists/ipodplaylist.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace platform {
class BinaryStream;
}

class iPodParser : public platform::Object {
public:
    // Detection: the lists below get one element per iTunesDB found, in
    // volume order, and iPods the volume names, each followed by ":".
    void FindLibraryFiles();
    // The location of a track as the database gives it, without its leading
    // ":"; passed on unchanged.
    QString FormatLocation(const QString& location);
    // Reads the database of the iPod at that index into songs, the library
    // and Module2::iPodDict(index); gives the iPod's library playlist, named
    // after its volume, also when nothing could be read.
    platform::Ref<iPodPlaylist> ParseiPodDatabaseFile(std::int64_t index);
    // With "ipod support" at 1: detection, then the databases of the first
    // two iPods read, their playlists built and put in Module2::iPodLibrary,
    // and the program's lists pointed at the songs read.
    void ParseiPods();
    // Reads one data record of a little-endian stream: its type, and for a
    // string record its UTF-16LE text; 0 for no data record or a text of fewer
    // than 2 bytes. A length that would not move the stream forward or that
    // passes its end gives 0 and ends the reading of the database.
    std::int64_t ReadMHOD(platform::BinaryStream& stream, QString& text);
    // Detection again; a complete run, and true, only when the volume names
    // found differ from those before.
    bool RefreshIfNeeded();
    // Each entry whose song's path is a path read from iPod 0, then from
    // iPod 1, takes that iPod's song; the entry keeps all its own state.
    void UpdatePlaylist(const platform::Ref<plitli>& list);
    // UpdatePlaylist over the current library's playlists, the main and
    // requests playlists, the play-log sessions and the recently played list.
    void UpdatePlaylists();

    QList<platform::Ref<platform::FolderItem>> iPodDatabasefile;
    QString iPods;
    QList<platform::Ref<platform::FolderItem>> iPodVolume;
    QList<QString> iPodVolumeName;

    // Complete runs asked for, whatever the setting.
    std::int64_t reads = 0;

private:
    // Set when a length read from the database would not move the reading
    // forward or would pass the file's end: the reading then stops and keeps
    // the records read whole before.
    bool walkEnded_ = false;
};
