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
#include "app/appobject.h"

#include "app/files/filegroup.h"
#include "app/files/safereplace.h"
#include "app/library/playlistfiles.h"
#include "app/records/libraryrecords.h"
#include "app/records/songrecords.h"
#include "app/settings/preffilest.h"
#include "app/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/thread.h"
#include "ui/library/libfunctions.h"
#include "ui/library/tabmodule.h"

using platform::Ref;

namespace {

constexpr std::int64_t databaseVersion = 671;
const QString libraryFilePrefix = QStringLiteral("song data");

QString libraryFile(int number) { return libraryFilePrefix + QString::number(number); }

// Reads one library file into a library of its own; false when the file was
// refused because a newer program wrote it.
bool readLibraryFile(const Ref<pprefFileSt>& file, int number)
{
    const Ref<bmStream>& stream = file->stbm();
    const std::int64_t version = stream->readint32();
    if (version > databaseVersion)
        return false;

    QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    if (number != 0 || libraries.size() != 1)
        libraries.append(platform::New<plitLibrary>());
    tabmodule::curlib = libraries.size() - 1;
    const Ref<plitLibrary>& library = tabmodule::currentLibrary();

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
    refusedLibraryFiles.clear();
    for (int i = 0; i <= playlistfiles::lastStoredLibrary; ++i) {
        Ref<pprefFileSt> file = writers::prefFileOpen(QString(), libraryFile(i), 1, 0);
        // The lone file of older versions is never written, so its refusal
        // holds back no number.
        const bool numbered = bool(file);
        if (!file && i == 0)
            file = writers::prefFileOpen(QString(), libraryFilePrefix, 1, 0);
        if (!file)
            continue;
        if (!readLibraryFile(file, i) && numbered)
            refusedLibraryFiles.append(i);
        file->Close();
    }
    prefmo::prefFiletemp = factory;
}

bool App::SaveDB(std::int64_t mode)
{
    dcst::cleanBeforeSave(mode);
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

    QStringList written;
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    int number = 0;
    for (qsizetype j = 0; j < libraries.size(); ++j, ++number) {
        while (refusedLibraryFiles.contains(number))
            ++number;
        if (number > playlistfiles::lastStoredLibrary)
            break;
        const QString name = libraryFile(number);
        written.append(name);
        if (const Ref<bmStream> stream = group.Add(name))
            writeLibraryFile(stream, libraries[j], j == 0);
    }
    if (!group.Commit(FileGroupWriter::Policy::AllOrNothing))
        return false;

    QStringList stale;
    for (int k = 0; k <= playlistfiles::lastStoredLibrary; ++k) {
        if (!written.contains(libraryFile(k)) && !refusedLibraryFiles.contains(k))
            stale.append(libraryFile(k));
    }
    group.Remove(stale);
    return true;
}
