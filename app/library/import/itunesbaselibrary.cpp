// The date check and the pass over the iTunes library file, and the cutting
// of a key line into key and value.
#include "app/library/import/itunesbaselibrary.h"

#include "base/files/blankthread.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/itunes/memorytextinputstream.h"
#include "app/library/import/itunes/xmlreferences.h"
#include "app/library/playlistfiles.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/songs/song.h"
#include "platform/thread.h"

iTunesBaseLibrary::iTunesBaseLibrary()
    : t1b(QStringLiteral("\t\t\t\t<dict>")), t2b(QStringLiteral("\t\t</dict>")), t3b(QStringLiteral("\t</dict>"))
{
}

iTunesBaseLibrary::~iTunesBaseLibrary() = default;

void iTunesBaseLibrary::IgnoreCurrent()
{
    if (LibraryFile && LibraryFile->Exists())
        LastXMLDate = LibraryFile->ModificationDate();
}

void iTunesBaseLibrary::ParseLibraryFile(bool onlyChanged, bool finalize, bool noArtwork)
{
    ++reads;
    if (IsParsing)
        return;
    Prepare();
    noartwork = noArtwork;
    if (!LibraryFile || !LibraryFile->Exists())
        return;
    const std::optional<platform::Date> date = LibraryFile->ModificationDate();
    const std::optional<platform::Date> dateBefore = LastXMLDate;
    const std::int64_t secondsBefore = prefmo::lastXMLdate_totalseconds;
    Changed = !LastXMLDate || LastXMLDate != date;
    // Every check records the date it saw, whether or not it reads.
    LastXMLDate = date;
    prefmo::lastXMLdate_totalseconds = date ? date->TotalSeconds() : 0;
    if (Globals::iTunesIgnoreNextUpdate && Changed) {
        // This version came from our own change (a BPM sent to iTunes).
        Globals::iTunesIgnoreNextUpdate = false;
        return;
    }
    if (!Changed && inited == 0) {
        // The file is as at the last run: the playlists kept by the settings
        // get their entries, nothing is read.
        playlistf();
        inited = 1;
        return;
    }
    inited = 1;
    if (onlyChanged && !Changed)
        return;

    LibStream = platform::New<MemoryTextInputStream>(LibraryFile);
    if (LibStream->Count <= 0) {
        LibStream = nullptr;
        return;
    }
    IsParsing = true;
    stopped = false;
    // The XML declaration, the document type, the property list, its
    // dictionary and the version key.
    for (int i = 0; i < 5; ++i)
        LibStream->skipLine();
    QString line = LibStream->ReadLine();
    QString key;
    QString value;
    while (!LibStream->Eof() && !StopAsked()) {
        GetKeyValue(line, key, value, 1);
        if (key.compare(QLatin1String("Tracks"), Qt::CaseInsensitive) == 0)
            ParseTracksData();
        else if (key.compare(QLatin1String("Playlists"), Qt::CaseInsensitive) == 0)
            ParsePlaylistData();
        line = LibStream->ReadLine();
        platform::YieldToNextThread();
    }
    LibStream->Close();
    LibStream = nullptr;
    IsParsing = false;
    if (stopped) {
        // A pass stopped half-way keeps nothing of what it read, and the
        // file counts as not read, so the next check reads it again.
        IntiTunesTrack.clear();
        IntiTunesPlaylist.clear();
        LastXMLDate = dateBefore;
        prefmo::lastXMLdate_totalseconds = secondsBefore;
        return;
    }
    if (finalize)
        Finalize();
    else
        IsUpdated = true;
}

bool iTunesBaseLibrary::StopAsked()
{
    if (!stopped)
        if (const auto* worker = dynamic_cast<const blankthread*>(platform::Thread::Current()))
            stopped = worker->cancelled;
    return stopped;
}

void iTunesBaseLibrary::GetKeyValue(const QString& line, QString& key, QString& value, qsizetype depth)
{
    key.clear();
    value.clear();
    // depth tabs and "<key>" come before the key; the key has at least two
    // characters, so its end is looked for from its third on.
    const qsizetype keyStart = depth + 5;
    const qsizetype keyEnd = line.indexOf(u'<', depth + 7);
    if (keyEnd < 0)
        return;
    if (keyEnd > keyStart)
        key = line.mid(keyStart, keyEnd - keyStart);
    // "</key>" is six characters; every value tag name has at least four
    // letters, so the ">" from the value tag's sixth character on ends it.
    const qsizetype tagEnd = line.indexOf(u'>', keyEnd + 11);
    if (tagEnd < 0)
        return;
    const qsizetype valueStart = tagEnd + 1;
    const qsizetype valueEnd = line.indexOf(u'<', valueStart + 1);
    if (valueEnd < 0)
        return;
    value = Globals::DecodeXMLReferences(line.mid(valueStart, valueEnd - valueStart));
}
