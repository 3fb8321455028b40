// The song database: the string pools "songs dict" and one file per library,
// "song data" followed by the library's number. A library file, after the
// int16 1 of every settings record file:
//
//   int32 version (671); from 668 the name of the library playlist and the
//   int32 library kind; from 669 the library record; from 671 a double, the
//   iTunes library file's date (library 0; 0 in the others); int32 song
//   count; the song records in the library mode.
//
// Files below 670 store the songs' folders in string pools 9 to 11, which
// the songs turn into paths as they are read.
//
// A file of a newer version is refused and left as it is: its library keeps
// its place in the list and its number as a placeholder (plitLibrary::
// refusedNumber) that is never written, whose number no other library takes
// and whose playlist files are left alone too, and the string pools, which
// its songs index, are not cleaned while it is there.
#include "app/appobject.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/filegroup.h"
#include "base/files/safereplace.h"
#include "app/library/changedsaves.h"
#include "app/library/playlistfiles.h"
#include "model/records/libraryrecords.h"
#include "model/records/songrecords.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/thread.h"
#include "model/library/folderstructure.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t databaseVersion = 671;
const QString libraryFilePrefix = QStringLiteral("song data");

QString libraryFile(int number) { return libraryFilePrefix + QString::number(number); }

// The library a file of that number fills: library 0 is the one start-up
// made when it is the only one, every other file gets a new library.
const Ref<plitLibrary>& libraryForFile(int number)
{
    QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    if (number != 0 || libraries.size() != 1)
        libraries.append(platform::New<plitLibrary>());
    tabmodule::curlib = libraries.size() - 1;
    return tabmodule::curlibp();
}

// Reads one library file into a library of its own. A file a newer program
// wrote is not read: its library becomes a placeholder that keeps the
// file's number. False for such a file.
bool readLibraryFile(const Ref<pprefFileSt>& file, int number, bool numbered)
{
    const Ref<bmStream>& stream = file->stbm();
    const std::int64_t version = stream->readint32();
    if (version > databaseVersion) {
        // The lone file of older versions is never written, so its refusal
        // holds back no number.
        if (numbered) {
            const Ref<plitLibrary>& placeholder = libraryForFile(number);
            placeholder->refusedNumber = number;
            placeholder->library->Name(libraryFile(number));
        }
        return false;
    }

    const Ref<plitLibrary>& library = libraryForFile(number);
    if (version >= 668) {
        library->library->Name(stream->ReadString());
        library->tmode = stream->readint32();
    }
    if (version >= 669)
        writers::rPlitLibrary(stream, library);
    if (version >= 671) {
        const double date = stream->ReadDouble();
        if (number == 0)
            prefmo::lastXMLdate_totalseconds = date;
    }
    changedsaves::noteRead(library, stream);
    const std::int64_t count = stream->readint32();
    for (std::int64_t i = 0; i < count && !stream->Eof(); ++i) {
        const Ref<Song> song = writers::RSong(stream, 0);
        if (!song)
            continue;
        if (version < 670)
            song->pathsetfrom_older();
        LibFunctions::AddTrackToDB(song, false, true, 0);
        if (i % 500 == 0)
            platform::YieldToNextThread();
    }
    return true;
}

// After loading: the user works in a library of this program's, never in a
// placeholder. When every library is one, a new empty library is added (it
// takes the first free number), and a placeholder is never left current.
void keepAUsableLibrary()
{
    QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    if (libraries.isEmpty())
        return;
    qsizetype usable = -1;
    for (qsizetype j = 0; j < libraries.size() && usable < 0; ++j) {
        if (!libraries[j]->refused())
            usable = j;
    }
    if (usable < 0) {
        libraries.append(platform::New<plitLibrary>());
        usable = libraries.size() - 1;
    }
    if (tabmodule::curlib < 0 || tabmodule::curlib >= libraries.size() || libraries[tabmodule::curlib]->refused())
        tabmodule::curlib = usable;
}

// Tells the user, once, which library files were left alone.
void tellRefused(const QStringList& names)
{
    if (names.isEmpty())
        return;
    Globals::MessD(QStringLiteral("A newer version of Zembrio wrote these library files; they are left as they are, "
                                  "with their playlists, and their libraries are not shown: ")
                       + names.join(QStringLiteral(", ")),
                   0);
}

void writeLibraryFile(const Ref<bmStream>& stream, const Ref<plitLibrary>& library, bool first)
{
    stream->writeint32(databaseVersion);
    stream->WriteString(library->library->Name());
    stream->writeint32(library->tmode);
    writers::wPlitLibrary(stream, library);
    stream->WriteDouble(first ? prefmo::lastXMLdate_totalseconds : 0.0);
    QList<Ref<Song>> songs;
    for (const Ref<plit>& entry : library->library->itemvalue) {
        if (entry && entry->oso)
            songs.append(entry->oso);
    }
    stream->writeint32(songs.size());
    for (qsizetype i = 0; i < songs.size(); ++i) {
        writers::WSong(stream, songs[i], 0);
        if (i % 500 == 0)
            platform::YieldToNextThread();
    }
}

} // namespace

void App::LoadDB()
{
    // The database is always the user's, also while a first start reads the
    // factory settings.
    const Ref<foitem> factory = prefmo::prefFiletemp;
    prefmo::prefFiletemp = nullptr;
    if (const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0))
        safereplace::FinishInterruptedGroup(settings->NativePath());

    dcst::read();
    // The pools' records as read, for the first look for changes.
    if (const Ref<pprefFileSt> pools = writers::prefFileOpen(QString(), QStringLiteral("songs dict"), 2, 0)) {
        changedsaves::noteRead(changedsaves::poolsKey(), pools->stbm());
        pools->Close();
    }
    QStringList refused;
    // The folder tree is made when it is first shown, not entry by entry here.
    LibFunctions::DeferFolderStructure();
    for (int i = 0; i <= playlistfiles::lastStoredLibrary; ++i) {
        Ref<pprefFileSt> file = writers::prefFileOpen(QString(), libraryFile(i), 1, 0);
        const bool numbered = bool(file);
        if (!file && i == 0)
            file = writers::prefFileOpen(QString(), libraryFilePrefix, 1, 0);
        if (!file)
            continue;
        if (!readLibraryFile(file, i, numbered) && numbered)
            refused.append(libraryFile(i));
        file->Close();
    }
    if (!refused.isEmpty())
        keepAUsableLibrary();
    prefmo::prefFiletemp = factory;
    tellRefused(refused);
}

bool App::SaveDB(std::int64_t mode)
{
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    // The songs of a refused library index the pools too, unseen: while one
    // is there no entry can be shown unused, so the pools are not cleaned.
    const bool anyRefused = std::any_of(libraries.begin(), libraries.end(),
                                        [](const Ref<plitLibrary>& library) { return library->refused(); });
    dcst::cleanBeforeSave(anyRefused ? 0 : mode);
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings || prefmo::prefFiletemp)
        return false;

    // The pools and every library file form one group: a library file that
    // cannot be written leaves the pools and the other files as they were,
    // so the indices the songs keep on disk always match the pools on disk.
    FileGroupWriter group(settings);
    const Ref<bmStream> pools = group.Add(QStringLiteral("songs dict"));
    if (pools)
        dcst::write(pools);

    const QList<int> numbers = playlistfiles::libraryNumbers();
    QList<int> kept;
    for (qsizetype j = 0; j < libraries.size(); ++j) {
        if (numbers[j] < 0)
            continue;
        kept.append(numbers[j]);
        if (libraries[j]->refused())
            continue;
        if (const Ref<bmStream> stream = group.Add(libraryFile(numbers[j])))
            writeLibraryFile(stream, libraries[j], numbers[j] == 0);
    }
    // The files of libraries that no longer exist go with the same commit.
    QStringList stale;
    for (int k = 0; k <= playlistfiles::lastStoredLibrary; ++k) {
        if (!kept.contains(k))
            stale.append(libraryFile(k));
    }
    group.RemoveOnCommit(stale);
    return group.Commit(FileGroupWriter::Policy::AllOrNothing);
}

void App::DatabaseParts(const StateParts& part)
{
    part(changedsaves::poolsKey(), [](const Ref<bmStream>& stream) { dcst::write(stream); });
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    const QList<int> numbers = playlistfiles::libraryNumbers();
    for (qsizetype j = 0; j < libraries.size(); ++j) {
        if (numbers[j] < 0 || libraries[j]->refused())
            continue;
        const Ref<plitLibrary>& library = libraries[j];
        const bool first = numbers[j] == 0;
        part(library.get(), [&](const Ref<bmStream>& stream) { writeLibraryFile(stream, library, first); });
    }
}
