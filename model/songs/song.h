// A song: one audio file known to the program (or a special entry of a list),
// shared by the library, its playlists and every entry that shows the file.
// Its text tags live in the string pools (model/songs/dcst.h): the song keeps, per
// pool, the index of its text, and the accessors turn texts into indices and
// back. Times are seconds from the start of the file.
#pragma once

#include "model/songs/cuepointlist.h"
#include "platform/boxedoptional.h"
#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class bmStream;
class bookmarkp;
class bookmarkpl;
class fileListMBSV;
class notesCont;
class plitlivie;
class songListsc;

namespace platform {
class Dictionary;
}

// The values of a song that few songs ever hold: the file browser's rows,
// pictures, recordings, stored loops, and texts the song only keeps. The
// songs of a big library hold none of them, so they are made on the first
// write (Song::rareMade); until then they read as the values a new song has.
struct SongRareValues {
    std::int64_t clRecFlag = -1;
    std::array<QString, 10> customEntry;
    std::int64_t exportFILE = 0;
    // The folder snapshot the file-browser row was read from.
    platform::Ref<fileListMBSV> FileBrowserFileList;
    bool FileBrowserFileListFolder = false;
    std::int64_t FileBrowserFilelistn = 0;
    bool FileBrowserFileListVolume = false;
    platform::Ref<platform::FolderItem> FileBrowserSourceFile;
    QStringList hdcontfolds;
    std::optional<platform::Date> lastpla;
    QString name2;
    std::array<std::int64_t, 3> picinfo{};
    platform::Ref<platform::Dictionary> sortvaluebykeydict;
    std::int64_t splitIDCounter = 0;
    std::array<double, 5> StoredLoopIn{};
    std::array<double, 5> StoredLoopLength{};
    QString thumbname;
    QString thumbname_s;
    QString filename1;
    // The loop the song's entries last set, and the gap of its automatic
    // start.
    double looplength = 0;
    double loopstart = -1;
    std::int64_t autoStartTimeGap = 0;
};

class Song : public platform::Object {
public:
    Song();
    // A song standing for a text entry rather than a file when titleOnly is
    // set (an entry of the searches playlist, say).
    explicit Song(bool titleOnly);
    ~Song() override;
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;

    // The songs that exist, for the pools' cleaning, in no particular order.
    static const std::vector<Song*>& living();

    // The pooled tags: each getter reads its pool at the song's index, each
    // setter stores the index of the new text.
    QString artist() const;
    void artist(const QString& text);
    QString album() const;
    void album(const QString& text);
    QString genre() const;
    void genre(const QString& text);
    QString grouping() const;
    void grouping(const QString& text);
    QString Composer() const;
    void Composer(const QString& text);
    // The bit rate in kilobits per second, as a number text.
    QString bitrate() const;
    void bitrate(const QString& text);
    QString Disc() const;
    void Disc(const QString& text);
    QString Comment() const;
    void Comment(const QString& text);
    // Custom fields 0 to 4; the empty text for any other index.
    QString Custom(std::int64_t index) const;
    // The file type, stored in upper case.
    QString ext() const;
    void ext(const QString& text);
    // The duration group: the whole minutes right-aligned in three places.
    QString DurGroup() const;
    void DurGroup(double seconds);
    QString years() const;
    void years(const QString& text);
    // A year below 100 is taken as 20xx below 25, else as 19xx.
    void years(std::int64_t year);
    QString gtype() const;
    void gtype(const QString& text);
    QString gtypeB() const;
    void gtypeB(const QString& text);

    // The title (else the file name with "%20" as blanks), followed by " - "
    // and the artist when withArtist is not 0 and there is an artist.
    QString Title(std::int64_t withArtist) const;
    // Stores the title as it is.
    void SetTitle(const QString& text)
    {
        titlevalue = text;
        FieldTextsChanged();
    }
    // The duration; with find not 0 and no duration known yet, measured first.
    double time(std::int64_t find);
    // The notes, made on first use.
    platform::Ref<notesCont> notes();

    // The file name holds ".m4p", letter case counting.
    bool IsProtected() const;
    bool hasartwork() const;
    bool noartwork() const;
    // Action is 0, 1, 3, 4 or 5.
    bool transiAction() const;
    // The last index of pstarttime.
    std::int64_t pstartUb() const;
    void filesizeSet(std::int64_t bytes);
    void strSet(std::int64_t) {}

    // Merges a song just read from a file or a library source into this one.
    // force takes over the other's BPM, end and start times even when they
    // are not set.
    void Update(const platform::Ref<Song>& other, bool force);

    // Where the file lies (songlocation.cpp). Paths are "/"-separated.
    QString path() const { return path1; }
    QString pathn() const { return path1; }
    void path(const QString& text);
    // Splits a path into the older three-piece form (pools 9 to 11) and the
    // file name; path1 stays.
    void pathOLD(const QString& text);
    // Builds path1 from the older form when it is empty.
    void pathsetfrom_older();
    // Level 0 the folder holding the file, -1 its volume, any other level the
    // folder above the holding one.
    QString par(std::int64_t level) const;
    void par(std::int64_t level, const QString& text);
    // Kind 0 the holding folder, 1 the one above, 2 both joined by " - ".
    QString getFold(std::int64_t kind) const;
    // The folder and volume names from the file.
    void setfold(const platform::Ref<platform::FolderItem>& file);
    // Refreshes the folder names from the file, except for 400 and for songs
    // of the iTunes library.
    void flag2(std::int64_t value);

    // The file browser's rows: whether the song stands for one, its file, and
    // a real library song for that file (this one when none can be made).
    bool IsFileBrowseritem() const;
    platform::Ref<platform::FolderItem> FileBrowserItem() const;
    platform::Ref<Song> FileBrowserScan(const platform::Ref<songListsc>& list);
    void ClearFileBrowser();

    // The texts of list columns (songvalues.cpp).
    QString ValueByKey(std::int64_t column) const;
    std::int64_t ValueByKeyAsNum(std::int64_t) const { return 0; }
    QString valbyInd(std::int64_t index) const;
    std::int64_t valbyIndC() const { return 7; }
    // Artist, " - " and title, cut until narrower than width pixels.
    QString SimpleView(std::int64_t width) const;

    // Search (songsearch.cpp).
    void CreateSearch();
    void AddSearchTerms(const QString& text);
    void ClearSearchTerms() { SearchDict.reset(); }
    bool Search(const plitlivie& view);
    // Makes the lowercased texts the field scan looks in anew. Made when the
    // song is read; a search that finds them out of date makes them itself.
    void MakeFieldTexts();
    // The title or a pool field changed: the texts are made anew at the next
    // search. Called by every setter of a searched field.
    void FieldTextsChanged();

    // Stored loops and duration (songloops.cpp).
    void CopyLoopto(const platform::Ref<Song>& target) const;
    // Mode 0 looks the duration up when it is not known, 1 always, 2 also
    // when the sample rate or channel count is not known.
    void FindTime(std::int64_t mode, const platform::Ref<bmStream>& stream);

    // The rarely held values: read through rare(), written through
    // rareMade(), which makes them on first use.
    const SongRareValues& rare() const;
    SongRareValues& rareMade();

    // The members are grouped by size, so that the songs of a big library
    // take no room for padding. Numbers that the song's records store in 16
    // or 32 bits are held in 32.
    QString AddDate;
    QString titlevalue;
    QString filename;
    QString path1;
    QString persistentID;
    QString SearchContent;
    QList<platform::Ref<bookmarkpl>> loopp;
    QList<double> starttime;
    // The cue points, a list that songs of one edit-any group share.
    bookmarkpList pstarttime;
    // Lower-case word pieces (UTF-8 bytes); shared by songs that Update
    // merged.
    std::shared_ptr<QSet<QByteArray>> SearchDict;
    platform::Ref<notesCont> notesv;
    // The last play; most songs of a big library have none.
    platform::BoxedOptional<platform::Date> lastplaOLD;
    std::optional<platform::Date> ModificationDate;
    double autostarttime = 0;
    double bpm = 0;
    double endtime = 0;
    double timev = 0;
    std::int64_t Action = 0;
    std::int64_t filesizei = 0;
    std::int64_t LibraryUniqueID = 0;
    std::int64_t artworkID = 0;
    std::int32_t channels = 0;
    std::int32_t ipodid = 0;
    std::int32_t itunesid = 0;
    std::int32_t markedas = 0;
    std::int32_t PlayCount = 0;
    std::int32_t Rating = 0;
    std::int32_t samplerate = 0;
    std::int32_t track = 0;
    std::int32_t trackco = 0;
    std::int32_t year = 0;
    // Where the song's field texts lie among all songs' (0: nowhere yet),
    // beside the pool indices that a search of one pool field reads.
    std::uint32_t searchPlace = 0;
    std::array<std::uint32_t, 29> dictn{};
    bool flag1 = false;
    bool fromfilebrowser = false;
    bool IsCompilation = false;
    bool iTunesLoaded = false;
    bool Missing = false;
    bool ModifiedInZembrio = false;
    bool Silentnew = false;
    bool Stored = false;
    bool TitleOnly = false;

private:
    // The song's place in the list of living songs.
    std::uint32_t livingAt = 0;
    std::unique_ptr<SongRareValues> rarev;
};

namespace Globals {

// The song for a location text or a file item (pathtosong.cpp): with a list
// that shows pictures a new picture song for a picture or movie file; else the
// current library's song when its track dictionary holds the (non-empty)
// text; else a new song read from the existing audio file (the item, or the
// text's file), added to the library when `add` is set; nothing otherwise.
platform::Ref<Song> PathToSong(const QString& path, const platform::Ref<platform::FolderItem>& file, bool add,
                               const platform::Ref<songListsc>& list);

} // namespace Globals
