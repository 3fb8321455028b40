// An entry of a list: a playlist or library row, a deck's item, a
// composition's file, a transition sample, a row of the play history. It
// refers to a song, which many entries share, and keeps what belongs to this
// one occurrence: its deck state, its choice among the song's start points
// and loop memories, its own start times, split points, transition samples,
// effect presets, picture edits, colour code and the transition to the next
// entry. Whatever reaches the song raises MissingObjectException on an entry
// without one.
#pragma once

#include "model/lists/entrysamples.h"
#include "model/lists/entrytarget.h"
#include "model/lists/sampleplayvalues.h"
#include "platform/boxedoptional.h"
#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Song;
class bookmarkp;
class bookmarkpl;
class effepres;
class imgData;
class plitlivie;
class ppla;
class pplaloop;
class pplastate;
class ttransi;

// The values of an entry that few entries ever hold: its file-browser row,
// a note for debugging, the alternative start, the loop-memory mode and last
// choice a deck gave it, and its effect presets. The entries of big lists
// hold none of them, so they are made on the first write (plit::rareMade);
// until then they read as the values a new entry has.
struct EntryRareValues {
    QString debuginfo;
    platform::Ref<platform::FolderItem> FolderItem;
    double pstarttimeAlt = 0;
    std::int64_t FileBrowserFilelistn = 0;
    std::int64_t pindl_lastset = 0;
    std::int32_t loopListModev = 0;
    std::int32_t pstarttimeAltMode = 0;
    bool IsFileBrowser = false;
    // Slots 0 to 9; none until one is set.
    std::array<platform::Ref<effepres>, 10> effp;
};

class plit : public platform::Object {
public:
    plit();
    explicit plit(platform::Ref<::Song> song);
    plit(platform::Ref<::Song> song, std::int64_t colour);

    // The song and its setter; the setter takes nothing too.
    const platform::Ref<::Song>& Song() const { return oso; }
    void Song(const platform::Ref<::Song>& song) { oso = song; }

    // Tags and values of the song.
    QString Album() const;
    void Album(const QString& text);
    QString Artist() const;
    void Artist(const QString& text);
    QString BitRate() const;
    void BitRate(const QString& text);
    QString Comment() const;
    void Comment(const QString& text);
    QString Composer() const;
    void Composer(const QString& text);
    QString Disc() const;
    void Disc(const QString& text);
    QString Genre() const;
    void Genre(const QString& text);
    QString Grouping() const;
    void Grouping(const QString& text);
    QString ext() const;
    // Always gives the empty text.
    QString ext(const QString& text);
    QString gtype() const;
    void gtype(const QString& text);
    QString gtypeB() const;
    void gtypeB(const QString& text);
    double BPM() const;
    void BPM(double bpm);
    // Sets the BPM only when the song has none.
    void BPMif(double bpm);
    std::int64_t Rating() const;
    // Also marks the song as changed by the program.
    void Rating(std::int64_t rating);
    std::int64_t PlayCount() const;
    // Truncated toward zero.
    void PlayCountd(double count);
    void PlayCount(std::int64_t count);
    bool IsCompilation() const;
    void IsCompliation(bool value);
    bool ModifiedInZembrio() const;
    void ModifiedInZembrio(bool value);
    bool Missing() const;
    std::optional<platform::Date> ModificationDate() const;
    QString PersistentID() const;
    std::int64_t iTunesID() const;
    std::int64_t libIdent() const;
    bool isProtected() const;
    bool HasArtwork() const;
    // The artwork id is -1 or 0.
    bool NoArtwork() const;
    std::int64_t artworkcode() const;
    std::int64_t action() const;
    std::int64_t Track() const;
    void Track(std::int64_t track);
    std::int64_t Year() const;
    // The year number as given, the year text as Song::years makes it.
    void Year(std::int64_t year);
    QString Path() const;
    void Path(const QString& path);
    // The file's path as lists show it, "%20" as blanks.
    QString PathDisp() const;
    QString SimpleView(std::int64_t width) const;

    // "• " before the song's title for an entry that links to a playlist.
    QString Title(std::int64_t unused = 0) const;
    // The song's title.
    void SetTitle(const QString& text);
    // Artist, " - " and title; the title alone without an artist.
    QString artistandtitleprog() const;
    // The text the entry shows in a list column.
    QString ValueByKey(std::int64_t column) const;
    // The pool index of the song's text of that pool.
    std::uint32_t fieldAsNum(std::int64_t field) const;

    // The song's add date as a date.
    platform::Date AddDate() const;
    // Appends a contained entry (not a copy).
    void AddItem(const platform::Ref<plit>& child);
    bool FileBrowserFolder() const;
    // Kind 1 compares the artist, 2 the album, 3 the genre, letter case aside.
    bool GroupValueAvailable(const QString& value, std::int64_t kind) const;
    // This occurrence's play time, else the song's last play.
    std::optional<platform::Date> lastpla() const;
    void lastPla(const std::optional<platform::Date>& date);
    // Marks the song changed and prepares its search anew.
    void Modify();
    // "tags": reads the song's tags from its file again.
    void option(const QString& key, std::int64_t value);
    void WriteToFile();
    void WriteToFileBPMOnly();
    bool Stopper() const;
    platform::Ref<ttransi> transi() const { return transiv; }
    // Whether the entry matches the view's search (songsearch.cpp).
    bool Search(const plitlivie& view) const;
    // Called before the search of entry `at` of a list: asks the memory for
    // what the searches of the next entries will read (the entry, its song,
    // the song's field texts), so that a search over a long list need not
    // wait for each of them in turn. It reads only the pointers to them and
    // changes nothing; entries without a song and missing entries are
    // passed over. With the view, it asks only for what that view's search
    // reads (one pool index for a search of one pool field).
    static void PrefetchSearch(const QList<platform::Ref<plit>>& entries, qsizetype at,
                               const plitlivie* view = nullptr);
    // The same for a walk that reads the entries' songs' numbers (their
    // action, times and sizes, their pool indexes), over the listed positions
    // of the list or, without them, over the whole list in order: called
    // before step `at` (plitprefetch.cpp). Positions outside the list are
    // passed over.
    static void PrefetchWalk(const QList<platform::Ref<plit>>& entries, const std::vector<std::int64_t>* positions,
                             std::size_t at);
    // How many steps ahead both ask for an entry, and for its song once the
    // entry has arrived.
    static constexpr qsizetype PrefetchEntryAhead = 16;
    static constexpr qsizetype PrefetchSongAhead = 8;

    // Copies (plitdup.cpp).
    platform::Ref<plit> Duplicate(const QString& text) const;
    platform::Ref<plit> CompDupl();

    // Loop memories of the song (plitloops.cpp).
    double LoopLength() const;
    void LoopLength(double length);
    double LoopStart() const;
    void LoopStart(double start);
    void loopMemCurex();
    platform::Ref<bookmarkpl> loopMemGet();
    platform::Ref<bookmarkpl> loopMemGetn() const;
    void loopMemNav(std::int64_t step);
    void loopMemRename(const QString& name);
    void loopMemSet(const platform::Ref<bookmarkpl>& source);
    void loopMemSet(double start, double length);
    void loopMemSet(const platform::Ref<pplaloop>& loop);
    double StoredLoopIn(std::int64_t index) const;
    void StoredLoopIn(std::int64_t index, double value);
    double StoredLoopLength(std::int64_t index) const;
    void StoredLoopLength(std::int64_t index, double value);

    // Start and cue points, play time and the deck state (plitstart.cpp).
    // The start in seconds: of the chosen start point, else the alternative
    // start (kind 0 only), else the song sampler's start (with the sampler
    // flag), else the entry's own start with the link offset (not for kind
    // 2), else the song's start or its automatic start.
    double StartTime(std::int64_t kind, bool sampler) const;
    // The setters of the start time; the kind changes nothing. keepSong not 0
    // leaves the song's own start alone.
    void SetStartTime(std::int64_t kind, double time);
    void SetStartTime(std::int64_t kind, std::int64_t keepSong, double time);
    void StartTime_(std::int64_t kind, std::int64_t keepSong, double time);
    double Time(std::int64_t kind) const;
    void applyosoTime();
    double Autostarttime() const;
    void AutoStartTime(std::int64_t gap, double time);
    double CuePoint(std::int64_t kind) const;
    void CuePoint(std::int64_t kind, double time);
    double linkAdjustSecs() const;
    void pindNav(std::int64_t step, std::int64_t index);
    void playerStateCreateIf(std::int64_t mode, const platform::Ref<ppla>& deck);
    double playTime(std::int64_t whole) const;
    double playTimeB(std::int64_t& out) const;
    const platform::Ref<pplastate>& pst() const { return PlayerState; }
    platform::Ref<bookmarkp> pStartTimeP() const;
    void pStartTimeP(double time);
    void pStartTimeP(const platform::Ref<ppla>& deck);
    const platform::Ref<pplastate>& pstCreateIf();

    // Split points and transition samples (plitsplit.cpp).
    bool smpActive() const;
    double smpFilterType(std::int64_t sample) const;
    std::int64_t spPreCount() const { return spPre.size(); }
    // The parts of the split, nothing without split points.
    std::optional<QList<platform::Ref<plit>>> spPreDo();
    void spPreSort();
    bool validsmp(std::int64_t slot) const;

    // The entry's effect presets, slots 0 to 9 (OutOfRangeException
    // outside): none until one is set. Few entries hold any, so the slots
    // are made with the first preset set.
    const platform::Ref<effepres>& Effp(std::size_t slot) const;
    void Effp(std::size_t slot, const platform::Ref<effepres>& preset);
    static constexpr std::size_t EffpSlots = std::tuple_size_v<decltype(EntryRareValues::effp)>;

    // The rarely held values: read through rare(), written through
    // rareMade(), which makes them on first use.
    const EntryRareValues& rare() const;
    EntryRareValues& rareMade();

    // The members are grouped by size, so that the entries of big lists take
    // no room for padding. Numbers that the entry's records store in 16 or
    // 32 bits, and small modes and indices, are held in 32.
    QList<double> spPre;
    platform::Ref<imgData> imgDatap;
    // The contained entries; a duplicate shares the list.
    std::shared_ptr<QList<platform::Ref<plit>>> Item;
    EntryTarget<::Song> oso;
    platform::Ref<pplastate> PlayerState;
    EntryTarget<plitlivie> PlaylistLink;
    platform::Ref<ttransi> transiv;
    // Set on the entries of the play history only.
    platform::BoxedOptional<platform::Date> lastplav;
    EntrySamples smp;
    SamplePlayValues smpPlay;
    double EndThreshold = -1;
    double linkAdjust = 0.5;
    double pstarttime = -1;
    double spEnd = 0;
    double startThreshold = -1;
    std::int64_t Count = 0;
    std::int64_t OriginalIndex = 0;
    std::int64_t UniqueID = 0;
    std::int32_t ColorIndex = 0;
    std::int32_t flag1 = 0;
    std::int32_t pind = 0;
    std::int32_t pindl = 0;
    std::int32_t searchLink = 0;
    std::int32_t spCount = 0;
    std::int32_t spID = 0;
    std::int32_t spIndex = 0;
    bool IsFolder = false;

private:
    std::unique_ptr<EntryRareValues> rarev;
    // The song, MissingObjectException without one.
    ::Song& song() const;
};
