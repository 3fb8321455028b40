/*
 * Keeps a playlist's entries in order in itemvalue and adds, inserts, trims, removes, searches and
 * sorts them there. AddItem and Insert store duplicates, while CopyFrom and pasteTo pass on the
 * very objects, so a title set through one list shows in the other. Sort runs only while Sorted is
 * false and then sets it; AddItem clears it for each appended entry.
 */
#include "model/lists/plitli.h"

#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"

#include <algorithm>
#include <numeric>

using platform::Ref;

// UniqueID is declared before heldId_ and so is initialised first; with the two declarations
// swapped, heldId_ would copy an unset value.
plitli::plitli() : UniqueID(LibFunctions::newplaylistuniqueid()), heldId_(UniqueID) {}

plitli::~plitli() { LibFunctions::releaseplaylistid(heldId_); }

void plitli::TakeStoredId(std::int64_t id)
{
    if (id == 0)
        return;
    // The new id is held before the old one is given back, so if the hold throws, heldId_ still
    // names the id the destructor releases.
    LibFunctions::holdplaylistid(id);
    LibFunctions::releaseplaylistid(heldId_);
    heldId_ = UniqueID = id;
}

Ref<plit> plitli::copyOf(const Ref<plit>& entry) { return entry->Duplicate(QString()); }

void plitli::reorderBy(const QList<QString>& keys)
{
    QList<qsizetype> order(itemvalue.size());
    std::iota(order.begin(), order.end(), 0);
    // Indexes are sorted instead of entries, so each key, one per entry, stays paired with its
    // entry. Keys "b", "A", "a" turn 0, 1, 2 into 1, 2, 0: the equal "A" and "a" keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return platform::CompareText(keys[a], keys[b]) < 0; });
    QList<Ref<plit>> sorted;
    for (qsizetype i : order)
        sorted.append(itemvalue[i]);
    itemvalue = sorted;
}

void plitli::AddItem(const Ref<plit>& entry, bool refuseSameSong, bool retitleSamePath)
{
    if (!entry)
        return;
    // This changes the caller's entry itself, and comes before the tests because refuseSameSong
    // compares song objects, so the library song must already be in place.
    if (entry->oso->IsFileBrowseritem())
        entry->oso = entry->oso->FileBrowserScan(nullptr);
    if (refuseSameSong) {
        const std::int64_t last = Ubound();
        for (std::int64_t i = 0; i <= last; ++i) {
            if (Item(i)->oso == entry->oso)
                return;
        }
    }
    // Only the first entry of that path takes the title. With both flags set, the very same song
    // has already been refused above, without a new title.
    if (retitleSamePath) {
        const QString path = entry->Path();
        const std::int64_t last = Ubound();
        for (std::int64_t i = 0; i <= last; ++i) {
            const Ref<plit> same = Item(i);
            if (same->Path() == path) {
                same->SetTitle(entry->Title(0));
                return;
            }
        }
    }
    itemvalue.append(copyOf(entry));
    // The new entry stands last whatever its sort key, so Sort must be free to run again.
    Sorted = false;
    modified = 1;
}

void plitli::AddItems(const QList<Ref<plit>>& entries, bool refuseSameSong, bool retitleSamePath)
{
    for (qsizetype i = 0; i < entries.size(); ++i)
        AddItem(entries[i], refuseSameSong, retitleSamePath);
}

void plitli::Clear() { itemvalue.clear(); }

void plitli::CopyFrom(const Ref<plitli>& source)
{
    // Taking its own entries, the playlist keeps them instead of ending empty.
    if (source.get() == this)
        return;
    itemvalue.clear();
    for (std::int64_t i = 0; i <= source->Ubound(); ++i)
        itemvalue.append(source->itemvalue[i]);
}

void plitli::Gap(std::int64_t lastIndex)
{
    // Dropping from the front keeps the tail: five entries with lastIndex 2 lose the first two,
    // and -1 empties the playlist.
    while (Ubound() > lastIndex)
        itemvalue.removeFirst();
}

void plitli::GapU(std::int64_t lastIndex)
{
    if (Ubound() > lastIndex)
        itemvalue.resize(std::max<std::int64_t>(lastIndex + 1, 0));
}

bool plitli::HasSong(const Ref<Song>& song)
{
    return std::any_of(itemvalue.cbegin(), itemvalue.cend(), [&](const Ref<plit>& entry) { return entry->oso == song; });
}

void plitli::Insert(std::int64_t index, const QList<Ref<plit>>& entries)
{
    if (index < 0)
        platform::throwOutOfRange(index, itemvalue.size());
    const std::int64_t base = index <= itemvalue.size() ? index : 0;
    // All copies are made before the list changes, so entries may be itemvalue itself, and a
    // failing copy leaves the playlist as it was.
    QList<Ref<plit>> copies;
    for (const Ref<plit>& entry : entries)
        copies.append(copyOf(entry));
    for (qsizetype k = 0; k < copies.size(); ++k)
        itemvalue.insert(base + k, copies[k]);
}

void plitli::Insert(std::int64_t index, const Ref<plit>& entry)
{
    if (index < 0)
        platform::throwOutOfRange(index, itemvalue.size());
    Ref<plit> copy = copyOf(entry);
    itemvalue.insert(index <= itemvalue.size() ? index : 0, copy);
}

void plitli::Insert(const Ref<plit>& entry)
{
    if (itemvalue.isEmpty())
        AddItem(entry, false, false);
    else
        itemvalue.insert(0, copyOf(entry));
}

void plitli::InsertToPosition(std::int64_t position, const Ref<plit>& entry, std::int64_t asIs)
{
    if (position < 0)
        platform::throwOutOfRange(position, itemvalue.size());
    if (position > itemvalue.size())
        return;
    itemvalue.insert(position, asIs != 0 ? entry : copyOf(entry));
}

Ref<plit> plitli::Item(std::int64_t index)
{
    if (index < 0 || index > Ubound())
        return nullptr;
    return itemvalue[index];
}

QList<Ref<plit>> plitli::Items() { return itemvalue; }

QString plitli::Name() { return nameValue; }

void plitli::Name(const QString& name) { nameValue = name; }

void plitli::pasteTo(const Ref<plitli>& target)
{
    // The count is taken first, so that pasting into itself appends each
    // entry once instead of growing without end.
    const std::int64_t last = Ubound();
    for (std::int64_t i = 0; i <= last; ++i)
        target->itemvalue.append(itemvalue[i]);
}

void plitli::Remove(std::int64_t index)
{
    if (index < 0 || index > Ubound())
        return;
    if (this == tabmodule::libraryPlaylist().get()) {
        LibFunctions::RemoveTrackFromDB(itemvalue[index]->oso, false, true, 0);
        filesremoved = 1;
    }
    itemvalue.removeAt(index);
}

void plitli::Remove(const Ref<Song>& song, bool onlyOne)
{
    for (std::int64_t n = Ubound(); n >= 0; --n) {
        // Going backwards, a removal moves only entries already looked at. The bound is checked
        // again so that n stays inside the list even if Remove made it shorter by more than one
        // entry.
        if (n <= Ubound() && itemvalue[n]->oso == song) {
            Remove(n);
            if (onlyOne)
                return;
        }
    }
}

bool plitli::Search(const plitlivie& view)
{
    // The count is fixed here while other threads may run between entries; if the list shrinks
    // meanwhile, Item gives nothing and the missing-object exception ends the search.
    const std::int64_t last = Ubound();
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<plit> entry = Item(i);
        if (!entry)
            platform::throwMissingObject();
        plit::PrefetchSearch(itemvalue, i, &view);
        if (entry->Search(view))
            return true;
        platform::YieldToNextThread();
    }
    return false;
}

std::vector<qsizetype> plitli::MatchingEntries(const plitlivie& view)
{
    return searchColumn.matching(itemvalue, view);
}

void plitli::Sort(std::int64_t column)
{
    if (!Group || Sorted)
        return;
    QList<QString> keys;
    for (const Ref<plit>& entry : itemvalue)
        keys.append(entry->ValueByKey(column));
    reorderBy(keys);
    Sorted = true;
}

// An empty playlist gives -1, so loops from 0 to Ubound do not run.
std::int64_t plitli::Ubound() { return itemvalue.size() - 1; }
