// Helpers of the library file tests: a fresh program state in a process of
// its own, and the libraries and lists written out as text, so that two
// processes' states compare line by line.
#pragma once

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "app/library/playlistfiles.h"
#include "model/effects/effepres.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "tests/app/apptest.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"

#include <QDir>
#include <QStringList>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// The program's state before the database is read: the lookup
// dictionaries, the settings object, empty pools and one empty library.
inline void freshProgram()
{
    app().AfterActivate();
    freshSettings();
    dcst::Init();
    tabmodule::libraries().clear();
    tabmodule::libraries().append(platform::New<plitLibrary>());
    tabmodule::curlib = 0;
    for (platform::Ref<plitli>* list : {&Globals::RequestsPlaylist, &Globals::DrawerListTemp, &Globals::RecentlyPlayed,
                                        &Globals::LastImportPlaylist, &prefmo::trashplaylist})
        *list = nullptr;
    playbackOptions::deckaltPlist = {};
    Globals::MasterPlaylist = Module2::NewLivePlaylist();
}

inline QString songText(const platform::Ref<Song>& song)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(song->path1, song->titlevalue, song->artist(), song->album(), song->genre())
        .arg(song->bpm)
        .arg(song->PlayCount);
}

inline QString playlistText(const platform::Ref<plitli>& playlist)
{
    if (!playlist)
        return QStringLiteral("none");
    QStringList entries;
    for (const platform::Ref<plit>& entry : playlist->itemvalue)
        entries.append(entry->oso->path1);
    for (std::size_t i = 0; i < 10; ++i) {
        for (std::size_t j = 0; j < 10; ++j) {
            if (const platform::Ref<effepres>& preset = playlist->plainpreset[i][j])
                entries.append(QStringLiteral("preset %1%2 %3").arg(i).arg(j).arg(preset->nname));
        }
    }
    return QStringLiteral("%1 id=%2 parent=%3 folder=%4 edit=%5 delete=%6 top=%7 changed=%8 sort=%9 [%10]")
        .arg(playlist->Name())
        .arg(playlist->UniqueID)
        .arg(playlist->ParentFolderID)
        .arg(playlist->IsFolder)
        .arg(playlist->AllowEdit)
        .arg(playlist->AllowDelete)
        .arg(playlist->topfolder_id)
        .arg(playlist->lastmodified ? playlist->lastmodified->TotalSeconds() : 0.0, 0, 'f', 0)
        .arg(playlist->SortedColumn)
        .arg(entries.join(QLatin1Char(',')));
}

// Every library with its songs, playlists, top folders and searches, and the
// program's own lists.
inline QStringList programText()
{
    QStringList lines;
    const QList<platform::Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (qsizetype l = 0; l < libraries.size(); ++l) {
        const platform::Ref<plitLibrary>& library = libraries[l];
        lines.append(QStringLiteral("library %1 %2 kind=%3").arg(l).arg(library->library->Name()).arg(library->tmode));
        for (const platform::Ref<platform::FolderItem>& folder : library->newfilescheck)
            lines.append(QStringLiteral("  watches ") + folder->NativePath());
        for (const platform::Ref<plit>& entry : library->library->itemvalue)
            lines.append(QStringLiteral("  song ") + songText(entry->oso));
        for (const platform::Ref<plitli>& playlist : library->playlist)
            lines.append(QStringLiteral("  playlist ") + playlistText(playlist));
        for (const platform::Ref<topfolder>& folder : library->topfolders->item)
            lines.append(QStringLiteral("  top %1:%2").arg(folder->name).arg(folder->type));
        lines.append(QStringLiteral("  searches ") + playlistText(library->SearchesPlaylist));
    }
    for (const auto& [name, list] :
         {std::pair{"mp", Globals::MasterPlaylist}, std::pair{"req", Globals::RequestsPlaylist},
          std::pair{"sidetemp", Globals::DrawerListTemp}, std::pair{"recent", Globals::RecentlyPlayed},
          std::pair{"lastimp", Globals::LastImportPlaylist}, std::pair{"trashpl", prefmo::trashplaylist}})
        lines.append(QString::fromLatin1(name) + QLatin1Char(' ') + playlistText(list));
    for (const platform::Ref<plitli>& list : playbackOptions::deckaltPlist)
        lines.append(QStringLiteral("deck ") + playlistText(list));
    return lines;
}

// Runs the body in a child process and answers its exit status (-1 when it
// was killed).
inline int inChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A playlist of the editable kind holding the songs.
inline platform::Ref<plitli> playlistOf(const QString& name, const QList<platform::Ref<Song>>& songs)
{
    const platform::Ref<plitli> playlist = Module2::NewEditPlaylist();
    playlist->Name(name);
    for (const platform::Ref<Song>& song : songs)
        playlist->itemvalue.append(platform::New<plit>(song));
    return playlist;
}

// A file in the home folder, where a child process writes out what it had.
inline QString dumpFile(const QString& name) { return QDir::homePath() + QLatin1Char('/') + name; }

// The lines in the file, or one line naming its absence.
inline QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file %1>").arg(path)};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline void writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
}

// Loads the database and the playlist files as the start-up does.
inline void loadProgram()
{
    freshProgram();
    app().LoadDB();
    app().ReadPlaylists();
}
