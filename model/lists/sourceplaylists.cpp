/*
 * Fills and thins out special playlists: one from folder items, one from track ids looked up in a
 * shared dictionary, and a grouped one with rows that link to sub-playlists. In the grouped one,
 * Dict finds a sub-playlist by its key while itemvalue holds the rows, so removing a group has to
 * touch both. Its entries may be shared with other lists until OwnEntries replaces them with
 * copies; from then on HoldEntry adds through AddItem.
 */
#include "model/lists/sourceplaylists.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "model/library/searches.h"
#include "model/lists/plitlivie.h"

using platform::Ref;

void FolderPlaylist::AddItem(const Ref<platform::FolderItem>& item)
{
    if (!item)
        return;
    auto entry = platform::New<plit>(platform::New<Song>());
    entry->rareMade().FolderItem = item;
    entry->IsFolder = item->IsFolder();
    entry->SetTitle(entry->IsFolder ? item->Name() + QLatin1Char('/') : item->Name());
    plitli::AddItem(entry, false, false);
}

void FolderPlaylist::Update(const Ref<FolderPlaylist>& other)
{
    // Clear would empty the source before it is copied if both were the same playlist.
    if (other.get() == this)
        return;
    Clear();
    Name(other->Name());
    Folderitem = other->Folderitem;
    for (const Ref<plit>& entry : other->itemvalue)
        plitli::AddItem(entry, false, false);
}

void iTunesPlaylistClass::Build()
{
    for (std::int64_t id : ItunesId) {
        const Ref<platform::Dictionary>& tracks = Globals::itunesiddict;
        // Ids without a Song in the dictionary are passed over, so the playlist can end up shorter
        // than ItunesId.
        if (!tracks || !tracks->HasKey(id))
            continue;
        const platform::Variant value = tracks->Value(id);
        if (value.type() == platform::Variant::Type::Object && platform::IsA<Song>(value.ObjectValue()))
            plitli::AddItem(platform::New<plit>(value.ObjectValue<Song>()), false, false);
    }
}

// Takes over the ids but no entries; the list stays empty until Build looks them up.
void iTunesPlaylistClass::UpdateWith(const Ref<iTunesPlaylistClass>& other)
{
    if (!other)
        return;
    Clear();
    ItunesId.clear();
    Name(other->Name());
    ParentPersistentID = other->ParentPersistentID;
    PersistentID = other->PersistentID;
    ItunesId.append(other->ItunesId);
}

void Groupplitli::RemoveAll()
{
    if (itemvalue.isEmpty())
        return;
    // Goes from the end so that a removal does not shift the rows still to be visited.
    for (std::int64_t i = Ubound(); i >= 0; --i)
        plitli::Remove(i);
    // The new dictionary compares its keys as the old one did.
    const bool exact = Dict && Dict->ExactTexts();
    Dict = platform::New<platform::Dictionary>(exact ? platform::Dictionary::KeyCompare::ExactTexts
                                                     : platform::Dictionary::KeyCompare::IgnoreCase);
}

void Groupplitli::HoldEntry(const Ref<plit>& entry)
{
    if (shown_ || !entry) {
        AddItem(entry, false, false);
        return;
    }
    // What AddItem does, but for the copy.
    if (entry->oso->IsFileBrowseritem())
        entry->oso = entry->oso->FileBrowserScan(nullptr);
    itemvalue.append(entry);
    Sorted = false;
    modified = 1;
    holdsOthers_ = true;
}

void Groupplitli::OwnEntries()
{
    // Set before the early return, so that entries held later are copied through AddItem even if
    // none was shared so far.
    shown_ = true;
    if (!holdsOthers_)
        return;
    holdsOthers_ = false;
    // Group rows were copied as they were placed.
    for (Ref<plit>& row : itemvalue) {
        if (!row->PlaylistLink)
            row = copyOf(row);
    }
}

void Groupplitli::removeEmptyGroup(const QString& key)
{
    for (std::int64_t i = Ubound(); i >= 0; --i) {
        const Ref<plit>& entry = itemvalue[i];
        if (!entry->PlaylistLink)
            continue;
        // A row goes only when its title matches the key and its sub-playlist is empty, so callers
        // may ask after a removal without checking first.
        if (platform::TextEquals(entry->oso->Title(0), key) && entry->PlaylistLink->playlist->Ubound() < 0) {
            plitli::Remove(i);
            if (Dict->HasKey(key))
                Dict->Remove(key);
        }
    }
}

namespace {

// The group's sub-playlist under the key; nothing for a value that is no
// playlist.
Ref<plitli> groupOf(const platform::Dictionary& groups, const QString& key)
{
    const platform::Variant value = groups.Value(key);
    if (value.type() != platform::Variant::Type::Object || !platform::IsA<plitli>(value.ObjectValue()))
        return nullptr;
    return value.ObjectValue<plitli>();
}

} // namespace

void Groupplitli::RemoveOld()
{
    if (!Dict || Dict->Count() == 0)
        return;
    // The keys are a list of their own, so Dict can lose entries during the loop.
    const QList<platform::Variant> keys = Dict->Keys();
    for (qsizetype k = keys.size() - 1; k >= 0; --k) {
        const QString key = keys[k].StringValue();
        const Ref<plitli> group = groupOf(*Dict, key);
        if (!group)
            continue;
        group->RemoveOld();
        if (group->Ubound() < 0) {
            removeEmptyGroup(key);
            // removeEmptyGroup drops the key only along with a matching row; a key that has no
            // such row is dropped here.
            if (Dict->HasKey(key))
                Dict->Remove(key);
        }
    }
}

void Groupplitli::RemoveSub(const Ref<Song>& song, std::int64_t kind)
{
    QString key;
    if (kind == 1)
        key = song->artist();
    else if (kind == 2)
        key = song->album();
    else if (kind == 3)
        key = song->genre();
    if (!Dict || !Dict->HasKey(key))
        return;
    const Ref<plitli> group = groupOf(*Dict, key);
    if (!group)
        return;
    group->Remove(song, false);
    removeEmptyGroup(key);
}

void Groupplitli::SortGroupPlaylist()
{
    if (itemvalue.isEmpty())
        return;
    // One key per row, in row order, so that key n belongs to row n when reorderBy gets them.
    QList<QString> keys;
    for (const Ref<plit>& entry : itemvalue)
        keys.append(Globals::StripTheAtBeginningGP(entry->Title(0)));
    reorderBy(keys);
}
