/*
 * Keeps a song's tags as indices into shared text pools and lists every song that exists in one
 * program-wide vector. A tag setter hands its text to dcst::set, stores the returned index in
 * dictn and calls FieldTextsChanged, so that the next search makes its texts anew; the getter goes
 * back through dcst::get. Notes and rarely held values are made on first use. Update merges
 * through the same setters, so a merge also marks the search texts out of date.
 */
#include "model/songs/song.h"

#include "base/settings/prefmo.h"
#include "model/songs/bookmarks.h"
#include "model/songs/dcst.h"
#include "model/songs/notes.h"
#include "model/songs/searchfieldtexts.h"

using platform::Ref;

namespace {

// Every song, each at its livingAt: a song leaving moves the last one into
// its place. Never destroyed, as songs that static objects hold go after it.
std::vector<Song*>& songs()
{
    static std::vector<Song*>* const all = new std::vector<Song*>;
    return *all;
}

// A new song's one-slot lists, shared by every new song until a song changes
// its own (a list copies itself on its first change).
const QList<Ref<bookmarkpl>>& newLoops()
{
    static const QList<Ref<bookmarkpl>> oneEmpty{nullptr};
    return oneEmpty;
}

// The single -1 stands for a start not set; Update reads it that way too.
const QList<double>& newStartTimes()
{
    static const QList<double> times{-1};
    return times;
}

} // namespace

const bookmarkpList::Points& bookmarkpList::oneEmptySlot()
{
    static const Points oneEmpty{nullptr};
    return oneEmpty;
}

// Const, yet it fills points_ on the first call; later calls return the same Ref, so holders of it
// see one list.
const Ref<bookmarkpList::Points>& bookmarkpList::made() const
{
    if (!points_)
        points_ = platform::New<Points>(oneEmptySlot());
    return points_;
}

Song::Song() : loopp(newLoops()), starttime(newStartTimes())
{
    std::vector<Song*>& all = songs();
    // Taken before the push, so it is the index the song is about to get: 3 when three songs are
    // living.
    livingAt = std::uint32_t(all.size());
    all.push_back(this);
}

Song::Song(bool titleOnly) : Song() { TitleOnly = titleOnly; }

Song::~Song()
{
    std::vector<Song*>& all = songs();
    Song* const last = all.back();
    // With five songs and number 1 leaving, the song at 4 moves to 1 and takes that index, so
    // nothing else shifts. When the leaving song is itself the last, both writes change nothing
    // and pop_back drops it.
    all[livingAt] = last;
    last->livingAt = livingAt;
    all.pop_back();
    if (searchPlace != 0)
        SearchFieldTexts::all().release(searchPlace);
}

const std::vector<Song*>& Song::living() { return songs(); }

const SongRareValues& Song::rare() const
{
    // A reference taken before the first rareMade goes on showing these defaults, so fetch it
    // again after a write.
    static const SongRareValues none;
    return rarev ? *rarev : none;
}

SongRareValues& Song::rareMade()
{
    if (!rarev)
        rarev = std::make_unique<SongRareValues>();
    return *rarev;
}

// A tag's pool number must be the same in its getter, its dcst::set call and its dictn slot.
QString Song::artist() const { return dcst::get(1, *this); }
void Song::artist(const QString& text) { dictn[1] = dcst::set(1, text); FieldTextsChanged(); }
QString Song::album() const { return dcst::get(2, *this); }
void Song::album(const QString& text) { dictn[2] = dcst::set(2, text); FieldTextsChanged(); }
QString Song::genre() const { return dcst::get(3, *this); }
void Song::genre(const QString& text) { dictn[3] = dcst::set(3, text); FieldTextsChanged(); }
QString Song::grouping() const { return dcst::get(4, *this); }
void Song::grouping(const QString& text) { dictn[4] = dcst::set(4, text); FieldTextsChanged(); }
QString Song::Composer() const { return dcst::get(5, *this); }
void Song::Composer(const QString& text) { dictn[5] = dcst::set(5, text); FieldTextsChanged(); }
QString Song::bitrate() const { return dcst::get(6, *this); }
void Song::bitrate(const QString& text) { dictn[6] = dcst::set(6, text); FieldTextsChanged(); }
QString Song::Disc() const { return dcst::get(7, *this); }
void Song::Disc(const QString& text) { dictn[7] = dcst::set(7, text); FieldTextsChanged(); }
QString Song::Comment() const { return dcst::get(8, *this); }
void Song::Comment(const QString& text) { dictn[8] = dcst::set(8, text); FieldTextsChanged(); }

QString Song::Custom(std::int64_t index) const
{
    // Custom fields 0 to 4 lie in pools 14 to 18; index 5 would read the file type in 19.
    if (index < 0 || index > 4)
        return {};
    return dcst::get(int(14 + index), *this);
}

QString Song::ext() const { return dcst::get(19, *this); }
void Song::ext(const QString& text) { dictn[19] = dcst::set(19, text.toUpper()); FieldTextsChanged(); }

QString Song::DurGroup() const { return dcst::get(20, *this); }

void Song::DurGroup(double seconds)
{
    dictn[20] = dcst::set(20, prefmo::duration2Group(seconds));
    FieldTextsChanged();
}

QString Song::years() const { return dcst::get(22, *this); }
void Song::years(const QString& text) { dictn[22] = dcst::set(22, text); FieldTextsChanged(); }

void Song::years(std::int64_t value)
{
    // 24 becomes 2024, 25 becomes 1925 and 0 becomes 2000; 100 and above stay as given.
    if (value < 100)
        value += value < 25 ? 2000 : 1900;
    years(QString::number(value));
}

QString Song::gtype() const { return dcst::get(23, *this); }
void Song::gtype(const QString& text) { dictn[23] = dcst::set(23, text); FieldTextsChanged(); }
QString Song::gtypeB() const { return dcst::get(24, *this); }
void Song::gtypeB(const QString& text) { dictn[24] = dcst::set(24, text); FieldTextsChanged(); }

QString Song::Title(std::int64_t withArtist) const
{
    QString base = titlevalue;
    // The replacement works on a copy, so filename keeps its "%20".
    if (base.isEmpty())
        base = QString(filename).replace(QStringLiteral("%20"), QStringLiteral(" "));
    if (withArtist == 0)
        return base;
    const QString by = artist();
    return by.isEmpty() ? base : base + QStringLiteral(" - ") + by;
}

double Song::time(std::int64_t find)
{
    // A duration of 0 counts as unknown, so a song that stays at 0 is measured again at each such
    // call.
    if (find != 0 && timev == 0)
        FindTime(0, nullptr);
    return timev;
}

Ref<notesCont> Song::notes()
{
    if (!notesv)
        notesv = platform::New<notesCont>();
    return notesv;
}

bool Song::IsProtected() const { return filename.contains(QStringLiteral(".m4p"), Qt::CaseSensitive); }
bool Song::hasartwork() const { return artworkID > 0; }
// Not the opposite of hasartwork: an ID below -1 gives false from both.
bool Song::noartwork() const { return artworkID == 0 || artworkID == -1; }

bool Song::transiAction() const
{
    return Action == 0 || Action == 1 || Action == 3 || Action == 4 || Action == 5;
}

// Gives -1 for an empty list.
std::int64_t Song::pstartUb() const { return pstarttime.size() - 1; }

void Song::filesizeSet(std::int64_t bytes) { filesizei = bytes; }

void Song::Update(const Ref<Song>& other, bool force)
{
    // Cleared even when there is no other song to merge.
    flag1 = false;
    if (!other)
        return;
    AddDate = other->AddDate;
    album(other->album());
    artist(other->artist());
    bitrate(other->bitrate());
    if (force || other->bpm != 0)
        bpm = other->bpm;
    Comment(other->Comment());
    Composer(other->Composer());
    Disc(other->Disc());
    if (force)
        endtime = other->endtime;
    genre(other->genre());
    grouping(other->grouping());
    itunesid = other->itunesid;
    iTunesLoaded = other->iTunesLoaded;
    LibraryUniqueID = other->LibraryUniqueID;
    ModificationDate = other->ModificationDate;
    // Only ever switched on here; a merge never clears it.
    if (other->ModifiedInZembrio)
        ModifiedInZembrio = true;
    path(other->path());
    persistentID = other->persistentID;
    PlayCount = other->PlayCount;
    Rating = other->Rating;
    SearchDict = other->SearchDict;
    // An empty list reads as -1, and 0 counts as not set too, so without force only a real start
    // such as 12.5 replaces this song's list.
    const double start = other->starttime.value(0, -1);
    if (force || (start != 0 && start != -1))
        starttime = other->starttime;
    timev = other->timev;
    // Takes the raw title rather than Title(0), which would store the file name as the title of an
    // untitled song.
    SetTitle(other->titlevalue);
    track = other->track;
    year = other->year;
    IsCompilation = other->IsCompilation;
}
