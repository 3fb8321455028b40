// The playlist files of the settings folder. "app playlists" holds the
// program's own lists ("mp", "req", "sidetemp", "recent", "lastimp",
// "trashpl", "deckcd" with the five alternative deck lists in a row) and
// each library's searches ("search" followed by the library index); the
// folder "playlists" followed by the library index holds the library's top
// folders ("topfolders") and one file per playlist or folder, named by its
// position and name. Every file is a settings record file of playlist
// records (model/records/playlistrecords.h).
#include "app/appobject.h"

#include "app/library/changedsaves.h"
#include "app/library/playlistfiles.h"
#include "base/files/filegroup.h"
#include "base/files/foitem.h"
#include "base/files/safereplace.h"
#include "base/globals/globalobjects.h"
#include "base/records/records.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "model/library/filebrowserstate.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"
#include "model/library/topfolders.h"
#include "model/lists/filebrowserplitli.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/records/libraryrecords.h"
#include "model/records/playlistrecords.h"
#include "model/transitions/playbackoptions.h"
#include "platform/thread.h"

#include <functional>

using platform::FolderItem;
using platform::Ref;

namespace playlistfiles {

QString libraryFolder(std::int64_t library) { return QStringLiteral("playlists") + QString::number(library); }

QString playlistFileName(std::int64_t position, const QString& name)
{
    return QStringLiteral("%1").arg(position, 4, 10, QLatin1Char('0')) + prefmo::alphas(name);
}

QList<int> libraryNumbers()
{
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    QList<int> refused;
    for (const Ref<plitLibrary>& library : libraries) {
        if (library->refused())
            refused.append(int(library->refusedNumber));
    }
    QList<int> numbers;
    int next = 0;
    for (const Ref<plitLibrary>& library : libraries) {
        if (library->refused()) {
            numbers.append(int(library->refusedNumber));
            continue;
        }
        while (refused.contains(next))
            ++next;
        numbers.append(next <= lastStoredLibrary ? next : -1);
        ++next;
    }
    return numbers;
}

qsizetype libraryOfNumber(int number) { return libraryNumbers().indexOf(number); }

} // namespace playlistfiles

namespace {

const QString topFoldersFile = QStringLiteral("topfolders");
const QString deckFile = QStringLiteral("deckcd");
constexpr int deckLists = 5;

// The key of the deck lists' part: five lists in one file.
const void* deckKey()
{
    static const char key = 0;
    return &key;
}
constexpr std::int64_t lastImportKept = 200;

// The records of one file of the group; nothing when the file does not
// open. A file whose records are damaged yields what was read before the
// damage.
bool readFile(const QString& group, const QString& name, const std::function<void(const Ref<bmStream>&)>& read)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(group, name, 1, 0);
    if (!file)
        return false;
    try {
        read(file->stbm());
    } catch (const DamagedRecordException&) {
    }
    file->Close();
    return true;
}

// The playlist that the file's one record holds.
void readList(const QString& name, Ref<plitli>& into)
{
    readFile(playlistfiles::appPlaylists, name, [&into](const Ref<bmStream>& stream) {
        into = nullptr;
        into = writers::RPlaylist(stream, false, 0);
        changedsaves::noteRead(into, stream);
    });
}

// The visible entries of the folder, in the order of its listing.
QStringList visibleEntries(const Ref<FolderItem>& folder)
{
    QStringList names;
    if (!folder || !folder->IsFolder())
        return names;
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
        const Ref<FolderItem> item = folder->Item(i);
        if (item && !item->Name().startsWith(QLatin1Char('.')))
            names.append(item->Name());
    }
    return names;
}

Ref<FolderItem> settingsChild(const QString& name)
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    return settings ? settings->Child(name) : nullptr;
}

// The folder files are read from: the factory settings set while one is in
// force, else the settings folder.
Ref<FolderItem> readFolder(const QString& name)
{
    if (prefmo::prefFiletemp)
        return prefmo::prefFiletemp->f ? prefmo::prefFiletemp->f->Child(name) : nullptr;
    return settingsChild(name);
}

// Whether the number is a refused library's: its files are left alone.
bool refusedNumber(int number)
{
    for (const Ref<plitLibrary>& library : tabmodule::libraries()) {
        if (library->refusedNumber == number)
            return true;
    }
    return false;
}

// The files of library number `number` (the library in that place of the
// list while no file was refused).
void readLibrary(int number)
{
    if (refusedNumber(number))
        return;
    const QString group = playlistfiles::libraryFolder(number);
    const Ref<FolderItem> folder = readFolder(group);
    if (folder && folder->IsFolder() && !prefmo::prefFiletemp)
        safereplace::FinishInterruptedGroup(folder->NativePath());
    const QStringList entries = visibleEntries(folder);
    const qsizetype playlists = entries.size() - (entries.contains(topFoldersFile) ? 1 : 0);

    Ref<topfolderscontainer> folders;
    readFile(group, topFoldersFile,
             [&folders](const Ref<bmStream>& stream) {
                 folders = writers::rtopfolders(stream, nullptr);
                 changedsaves::noteRead(folders, stream);
             });
    const Ref<topfolderscontainer> defaults = tabmodule::topfolders_init();
    QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    qsizetype index = playlistfiles::libraryOfNumber(number);
    if ((folders && folders->item.size() > defaults->item.size()) || playlists > 0) {
        // New libraries take the free numbers in turn until one has this one.
        while (index < 0) {
            libraries.append(platform::New<plitLibrary>());
            index = playlistfiles::libraryOfNumber(number);
        }
        tabmodule::curlib = index;
        libraries[index]->topfolders = folders ? folders : defaults;
    }

    for (const QString& name : entries) {
        readFile(group, name, [&](const Ref<bmStream>& stream) {
            const Ref<plitli> playlist = writers::RPlaylist(stream, false, 0);
            if (playlist && index >= 0) {
                libraries[index]->playlist.append(playlist);
                changedsaves::noteRead(playlist, stream);
            }
        });
        platform::YieldToNextThread();
    }

    if (index >= 0) {
        const Ref<plitLibrary>& library = libraries[index];
        readFile(playlistfiles::appPlaylists, QStringLiteral("search") + QString::number(number),
                 [&library](const Ref<bmStream>& stream) {
                     // A refused record leaves the library its empty searches.
                     if (const Ref<plitli> searches = writers::RPlaylist(stream, false, 0)) {
                         changedsaves::noteRead(searches, stream);
                         library->SearchesPlaylist = searches;
                         library->searchesPlaylistViewn();
                     }
                 });
    }
}

Ref<plitli> namedEditPlaylist(const QString& name)
{
    const Ref<plitli> playlist = Module2::NewEditPlaylist();
    playlist->Name(name);
    return playlist;
}

// Writes one playlist record into a new member of the group.
void addList(FileGroupWriter& group, const QString& name, const Ref<plitli>& playlist)
{
    if (const Ref<bmStream> stream = group.Add(name))
        writers::WPlaylist(stream, playlist, 0);
    platform::YieldToNextThread();
}

// Writes the library's folder: its top folders and its playlists (all of
// them, or those changed in the last 20 minutes), then, on a full pass in
// which every file was written, removes the files of playlists it no longer
// holds.
void writeLibrary(const Ref<FolderItem>& folder, const Ref<plitLibrary>& library, bool full)
{
    FileGroupWriter group(folder);
    if (const Ref<bmStream> stream = group.Add(topFoldersFile))
        writers::wtopfolders(stream, library->topfolders ? library->topfolders : tabmodule::topfolders_init());
    for (qsizetype k = 0; k < library->playlist.size(); ++k) {
        const Ref<plitli>& playlist = library->playlist[k];
        if (!full && !playlist->lastmodified_withinminutes(20))
            continue;
        playlist->modified = 0;
        addList(group, playlistfiles::playlistFileName(k, playlist->Name()), playlist);
    }
    if (full)
        group.RemoveOthersOnCommit();
    group.Commit(FileGroupWriter::Policy::EachFile);
}

} // namespace

void App::ReadPlaylists()
{
    const Ref<FolderItem> lists = readFolder(playlistfiles::appPlaylists);
    if (lists && lists->IsFolder() && !prefmo::prefFiletemp)
        safereplace::FinishInterruptedGroup(lists->NativePath());
    for (int n = 0; n <= playlistfiles::lastStoredLibrary; ++n)
        readLibrary(n);

    readList(QStringLiteral("mp"), Globals::MasterPlaylist);
    readList(QStringLiteral("req"), Globals::RequestsPlaylist);
    readList(QStringLiteral("sidetemp"), Globals::DrawerListTemp);
    readList(QStringLiteral("recent"), Globals::RecentlyPlayed);
    readList(QStringLiteral("lastimp"), Globals::LastImportPlaylist);
    readList(QStringLiteral("trashpl"), prefmo::trashplaylist);
    readFile(playlistfiles::appPlaylists, deckFile, [](const Ref<bmStream>& stream) {
        // Each record stands on its own: a refused one leaves only its list
        // absent.
        for (Ref<plitli>& list : playbackOptions::deckaltPlist)
            list = nullptr;
        for (Ref<plitli>& list : playbackOptions::deckaltPlist) {
            list = writers::RPlaylist(stream, false, 0);
            platform::YieldToNextThread();
        }
        changedsaves::noteRead(deckKey(), stream);
    });

    for (int j = 0; j < deckLists; ++j) {
        if (!playbackOptions::deckaltPlist[j])
            playbackOptions::deckaltPlist[j] = Module2::NewEditPlaylist();
        playbackOptions::deckaltPlistview[j] = platform::New<plitlivie>(playbackOptions::deckaltPlist[j]);
    }
    if (!Globals::LastImportPlaylist)
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
    if (!Globals::MasterPlaylist)
        Globals::MasterPlaylist = Module2::NewLivePlaylist();
    if (!Globals::RequestsPlaylist)
        Globals::RequestsPlaylist = Module2::NewEditPlaylist();
    if (!prefmo::trashplaylist)
        prefmo::trashplaylist = Module2::NewEditPlaylist();
    prefmo::trashplaylist->Name(QStringLiteral("Trash"));
    if (!Globals::DrawerListTemp) {
        Globals::DrawerListTemp = Module2::NewEditPlaylist();
        Globals::DrawerListTemp->NoPlaylistDeleting = true;
    }
    // The file browser opens where it was last.
    Globals::filebrowserlist = Module2::NewFileBrowserPlaylist(0);
    if (const Ref<FolderItem> last = FileBrowserModule::mawLastLocation)
        Globals::filebrowserlist = Globals::filebrowserlist->OpenFolder(last);
    Globals::filebrowserlistview = FileBrowserModule::GetViewStore(Globals::filebrowserlist, false);
    if (!Globals::RecentlyPlayed)
        Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QString());
    Globals::RecentlyPlayed->KeepContentFolder = true;
    Globals::RecentlyPlayed->Name(QStringLiteral("Play Log"));
    prefmo::duplTempList = namedEditPlaylist(QStringLiteral("Duplicates"));
    prefmo::duplTempListView = platform::New<plitlivie>(prefmo::duplTempList);

    PlaylistViews::MasterPlaylistView = platform::New<plitlivie>(Globals::MasterPlaylist);
    PlaylistViews::RecentlyPlayedView = platform::New<plitlivie>(Globals::RecentlyPlayed);
    PlaylistViews::RequestsPlaylistView = platform::New<plitlivie>(Globals::RequestsPlaylist);
    PlaylistViews::LastImportPlaylistView = platform::New<plitlivie>(Globals::LastImportPlaylist);
    Globals::DrawerListTempView = platform::New<plitlivie>(Globals::DrawerListTemp);
    LibFunctions::MakeSearchStrings();
}

void App::WritePlaylists(std::int64_t mode)
{
    const bool full = mode == 0;
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings || prefmo::prefFiletemp)
        return;
    FileGroupWriter lists(settings->Child(playlistfiles::appPlaylists));

    const qsizetype current = tabmodule::curlib;
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (int n = 0; n <= playlistfiles::lastStoredLibrary; ++n) {
        // A refused library's folder and searches are left as they are.
        if (refusedNumber(n))
            continue;
        const Ref<FolderItem> folder = settings->Child(playlistfiles::libraryFolder(n));
        if (const qsizetype j = playlistfiles::libraryOfNumber(n); j >= 0) {
            tabmodule::curlib = j;
            writeLibrary(folder, libraries[j], full);
            addList(lists, QStringLiteral("search") + QString::number(n), libraries[j]->SearchesPlaylist);
        } else if (full && folder->IsFolder()) {
            // A folder of a library that no longer exists is emptied.
            FileGroupWriter empty(folder);
            empty.RemoveOthersOnCommit();
            empty.Commit(FileGroupWriter::Policy::EachFile);
        }
    }
    tabmodule::curlib = current;

    if (full) {
        addList(lists, QStringLiteral("mp"), Globals::MasterPlaylist);
    }
    addList(lists, QStringLiteral("req"), Globals::RequestsPlaylist);
    addList(lists, QStringLiteral("sidetemp"), Globals::DrawerListTemp);
    addList(lists, QStringLiteral("recent"), Globals::RecentlyPlayed);
    if (full) {
        if (Globals::LastImportPlaylist)
            Globals::LastImportPlaylist->GapU(lastImportKept);
        addList(lists, QStringLiteral("lastimp"), Globals::LastImportPlaylist);
    }
    addList(lists, QStringLiteral("trashpl"), prefmo::trashplaylist);
    if (const Ref<bmStream> stream = lists.Add(deckFile)) {
        for (const Ref<plitli>& list : playbackOptions::deckaltPlist)
            writers::WPlaylist(stream, list, 0);
    }
    lists.Commit(FileGroupWriter::Policy::EachFile);
}

void App::WriteMasterPlaylist()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings || prefmo::prefFiletemp)
        return;
    FileGroupWriter lists(settings->Child(playlistfiles::appPlaylists));
    addList(lists, QStringLiteral("mp"), Globals::MasterPlaylist);
    lists.Commit(FileGroupWriter::Policy::EachFile);
}

void App::PlaylistsParts(const StateParts& part)
{
    const auto list = [&part](const Ref<plitli>& playlist) {
        part(playlist.get(), [&playlist](const Ref<bmStream>& stream) { writers::WPlaylist(stream, playlist, 0); });
    };
    // The libraries' folders and searches as WritePlaylists writes them.
    const qsizetype current = tabmodule::curlib;
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (int n = 0; n <= playlistfiles::lastStoredLibrary; ++n) {
        const qsizetype j = refusedNumber(n) ? -1 : playlistfiles::libraryOfNumber(n);
        if (j < 0)
            continue;
        tabmodule::curlib = j;
        const Ref<plitLibrary>& library = libraries[j];
        const Ref<topfolderscontainer> folders = library->topfolders ? library->topfolders : tabmodule::topfolders_init();
        part(folders.get(), [&folders](const Ref<bmStream>& stream) { writers::wtopfolders(stream, folders); });
        for (const Ref<plitli>& playlist : library->playlist)
            list(playlist);
        list(library->SearchesPlaylist);
    }
    tabmodule::curlib = current;
    for (const Ref<plitli>& playlist : {Globals::MasterPlaylist, Globals::RequestsPlaylist, Globals::DrawerListTemp,
                                        Globals::RecentlyPlayed, Globals::LastImportPlaylist, prefmo::trashplaylist})
        list(playlist);
    part(deckKey(), [](const Ref<bmStream>& stream) {
        for (const Ref<plitli>& deck : playbackOptions::deckaltPlist)
            writers::WPlaylist(stream, deck, 0);
    });
}
