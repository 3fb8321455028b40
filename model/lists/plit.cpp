/*
 * Gives a list entry its everyday values, nearly all of them by passing reads and writes on to the
 * song it refers to. A tag, rating or play count set through one entry therefore shows at once in
 * other entries of the same song. The entry itself holds what belongs to its own occurrence, such
 * as its colour and its play date. Two of its parts start out shared and are made only on a first
 * write: the list of contained entries and the record of rare values. Writing to either must go
 * through own() or rareMade() first.
 */
#include "model/lists/plit.h"

#include "model/lists/containedentries.h"
#include "model/files/filelookup.h"
#include "base/files/paths.h"
#include "model/songs/audiofilereaders.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "model/library/itunesdates.h"

#include <cmath>

using platform::Ref;

// One empty list stands in for the contained entries of each entry that has none. The pointer is
// const but the list behind it is not, so an append without own() would show up in all those
// entries.
const containedentries::List& containedentries::none()
{
    static const List empty = std::make_shared<QList<Ref<plit>>>();
    return empty;
}

void containedentries::own(List& item)
{
    // Compares the pointers, not the contents: a list the entry already owns is kept even while it
    // is empty, so a duplicate sharing it goes on seeing the same children.
    if (item == none())
        item = std::make_shared<QList<Ref<plit>>>();
}

plit::plit() : Item(containedentries::none()) {}

plit::plit(Ref<::Song> song) : plit() { oso = std::move(song); }

plit::plit(Ref<::Song> song, std::int64_t colour) : plit(std::move(song)) { ColorIndex = colour; }

// Before the first write this refers to the common defaults. A reference taken then does not
// follow later writes made through rareMade(); call rare() again after those.
const EntryRareValues& plit::rare() const
{
    static const EntryRareValues none;
    return rarev ? *rarev : none;
}

EntryRareValues& plit::rareMade()
{
    if (!rarev)
        rarev = std::make_unique<EntryRareValues>();
    return *rarev;
}

const Ref<effepres>& plit::Effp(std::size_t slot) const { return platform::At(rare().effp, qsizetype(slot)); }

void plit::Effp(std::size_t slot, const Ref<effepres>& preset)
{
    // Clearing a slot when no rare values exist has nothing to undo, so the record is not made for
    // it. Effp(3, none) on a new entry ends here, while slot 10 goes on to the range check below
    // and fails there even with no preset.
    if (!rarev && !preset && slot < EffpSlots)
        return;
    platform::At(rareMade().effp, qsizetype(slot)) = preset;
}

::Song& plit::song() const { return *oso; }

QString plit::Album() const { return song().album(); }
void plit::Album(const QString& text) { song().album(text); }
QString plit::Artist() const { return song().artist(); }
void plit::Artist(const QString& text) { song().artist(text); }
QString plit::BitRate() const { return song().bitrate(); }
void plit::BitRate(const QString& text) { song().bitrate(text); }
QString plit::Comment() const { return song().Comment(); }
void plit::Comment(const QString& text) { song().Comment(text); }
QString plit::Composer() const { return song().Composer(); }
void plit::Composer(const QString& text) { song().Composer(text); }
QString plit::Disc() const { return song().Disc(); }
void plit::Disc(const QString& text) { song().Disc(text); }
QString plit::Genre() const { return song().genre(); }
void plit::Genre(const QString& text) { song().genre(text); }
QString plit::Grouping() const { return song().grouping(); }
void plit::Grouping(const QString& text) { song().grouping(text); }
QString plit::ext() const { return song().ext(); }

QString plit::ext(const QString& text)
{
    song().ext(text);
    return {};
}

QString plit::gtype() const { return song().gtype(); }
void plit::gtype(const QString& text) { song().gtype(text); }
QString plit::gtypeB() const { return song().gtypeB(); }
void plit::gtypeB(const QString& text) { song().gtypeB(text); }
double plit::BPM() const { return song().bpm; }
void plit::BPM(double bpm) { song().bpm = bpm; }

void plit::BPMif(double bpm)
{
    // A BPM of exactly 0 counts as not set: with 120 stored, BPMif(128) leaves 120.
    if (song().bpm == 0)
        song().bpm = bpm;
}

std::int64_t plit::Rating() const { return song().Rating; }

void plit::Rating(std::int64_t rating)
{
    song().Rating = rating;
    song().ModifiedInZembrio = true;
}

std::int64_t plit::PlayCount() const { return song().PlayCount; }
// 3.9 is stored as 3 and -3.9 as -3. The count must be finite and fit into 64 bits, since the
// conversion is undefined otherwise.
void plit::PlayCountd(double count) { song().PlayCount = std::int64_t(std::trunc(count)); }
void plit::PlayCount(std::int64_t count) { song().PlayCount = count; }
bool plit::IsCompilation() const { return song().IsCompilation; }
void plit::IsCompliation(bool value) { song().IsCompilation = value; }
bool plit::ModifiedInZembrio() const { return song().ModifiedInZembrio; }
void plit::ModifiedInZembrio(bool value) { song().ModifiedInZembrio = value; }
bool plit::Missing() const { return song().Missing; }
std::optional<platform::Date> plit::ModificationDate() const { return song().ModificationDate; }
QString plit::PersistentID() const { return song().persistentID; }
std::int64_t plit::iTunesID() const { return song().itunesid; }
std::int64_t plit::libIdent() const { return song().LibraryUniqueID; }
bool plit::isProtected() const { return song().IsProtected(); }
bool plit::HasArtwork() const { return song().hasartwork(); }
bool plit::NoArtwork() const { return song().artworkID == -1 || song().artworkID == 0; }
std::int64_t plit::artworkcode() const { return song().artworkID; }
std::int64_t plit::action() const { return song().Action; }
std::int64_t plit::Track() const { return song().track; }
void plit::Track(std::int64_t track) { song().track = track; }
std::int64_t plit::Year() const { return song().year; }

void plit::Year(std::int64_t year)
{
    // The song keeps the year as a number and as text, so both are set together here.
    song().year = year;
    song().years(year);
}

QString plit::Path() const { return song().path(); }
void plit::Path(const QString& path) { song().path(path); }
QString plit::PathDisp() const { return Globals::pathDisp(FileLookupModule::DisplayURL(*this)); }
QString plit::SimpleView(std::int64_t width) const { return song().SimpleView(width); }

// The bullet is added on reading and is not part of the song's title. Passing this result to
// SetTitle on a linked entry would store the bullet in the song.
QString plit::Title(std::int64_t) const
{
    const QString title = song().Title(0);
    return PlaylistLink ? QStringLiteral("• ") + title : title;
}

void plit::SetTitle(const QString& text) { song().SetTitle(text); }

// Uses the entry's own Title, so a linked entry reads "Artist - • Title".
QString plit::artistandtitleprog() const
{
    const QString artist = Artist();
    return artist.isEmpty() ? Title(0) : artist + QStringLiteral(" - ") + Title(0);
}

std::uint32_t plit::fieldAsNum(std::int64_t field) const { return platform::At(song().dictn, field); }

platform::Date plit::AddDate() const { return Globals::iTunesDatetoDate(song().AddDate); }

void plit::AddItem(const Ref<plit>& child)
{
    // Must come before the append, or the child would land in the shared empty list.
    containedentries::own(Item);
    Item->append(child);
    // Counted by hand, not taken from the list's length: an append to Item that goes around this
    // method leaves Count as it was.
    ++Count;
}

// The song's rare values are looked at only once the song is known to be a file-browser item.
bool plit::FileBrowserFolder() const { return song().IsFileBrowseritem() && song().rare().FileBrowserFileListFolder; }

bool plit::GroupValueAvailable(const QString& value, std::int64_t kind) const
{
    switch (kind) {
    case 1:
        return platform::TextEquals(Artist(), value);
    case 2:
        return platform::TextEquals(Album(), value);
    case 3:
        return platform::TextEquals(Genre(), value);
    default:
        return false;
    }
}

std::optional<platform::Date> plit::lastpla() const
{
    if (lastplav)
        return lastplav;
    return song().lastplaOLD;
}

// Writes the date to both places, so another entry of this song without its own date reports it
// too. Passing no date clears both.
void plit::lastPla(const std::optional<platform::Date>& date)
{
    lastplav = date;
    song().lastplaOLD = date;
}

// For use after the song's tags have changed: the search data and field texts are built from the
// song and do not follow the simple setters here by themselves.
void plit::Modify()
{
    song().ModifiedInZembrio = true;
    song().CreateSearch();
    song().MakeFieldTexts();
}

void plit::option(const QString& key, std::int64_t value)
{
    if (!platform::TextEquals(key, QStringLiteral("tags")))
        return;
    // The lookup takes a counted reference, hence Self(this). When no file is found, the song
    // keeps its present tags.
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(platform::Self(this), QString(), false, 0);
    if (!file)
        return;
    audioFileReaders().readTags(file, oso, value, true);
    // The tags may have just changed, so what is derived from them is rebuilt, as in Modify().
    // Unlike there, this method does not itself set the changed flag.
    song().CreateSearch();
    song().MakeFieldTexts();
    song().FindTime(1, nullptr);
}

// Nothing is written at this point, here or in the BPM variant: both only set the song's changed
// flag.
void plit::WriteToFile() { song().ModifiedInZembrio = true; }
void plit::WriteToFileBPMOnly() { song().ModifiedInZembrio = true; }

bool plit::Stopper() const
{
    // Code 2 lies inside the range but is left out, so this cannot be shortened to a comparison of
    // 1 to 5.
    const std::int64_t code = action();
    return code == 1 || code == 3 || code == 4 || code == 5;
}
