// Playlists whose content comes from elsewhere and is rebuilt rather than
// edited: a disk folder, an iTunes playlist (model/lists/itunesplaylistclass.h),
// and the groupings of the library's songs by artist, album, genre or
// folder.
#pragma once

#include "model/lists/itunesplaylistclass.h"
#include "model/lists/plitli.h"
#include "platform/dictionary.h"

#include <QList>
#include <QString>

#include <cstdint>

// A disk folder as a playlist, one entry per item.
class FolderPlaylist : public plitli {
public:
    using plitli::AddItem;
    // Appends an entry titled with the item's name ("/" after a folder's).
    void AddItem(const platform::Ref<platform::FolderItem>& item);
    // Takes over the other's name, folder and (copies of its) entries.
    void Update(const platform::Ref<FolderPlaylist>& other);

    platform::Ref<platform::FolderItem> Folderitem;
};

// A grouping playlist: one entry per group, which links to the group's
// sub-playlist, and the dictionary from each group's key to that
// sub-playlist (tag values letter case aside, the folder names of the
// "Folders" tree exactly).
class Groupplitli : public plitli {
public:
    // Cleans every group and removes the groups left empty.
    void RemoveOld() override;
    // Removes every entry and starts an empty dictionary.
    void RemoveAll();
    // Removes the song from its group (kind 1 by artist, 2 album, 3 genre),
    // and the group when it is left empty.
    void RemoveSub(const platform::Ref<Song>& song, std::int64_t kind);
    // Orders the entries by their titles, "The " at the start of a group's
    // name aside.
    void SortGroupPlaylist();

    // A level of the "Folders" tree holds the library's own entries as they
    // are placed and copies them when it is first shown or its entries are
    // first handed out (OwnEntries): a big library's tree then costs no copy
    // of each entry until its folders are opened. Once a level has been
    // shown, a placed entry is copied at once (AddItem).
    void HoldEntry(const platform::Ref<plit>& entry);
    void OwnEntries();

    platform::Ref<platform::Dictionary> Dict;

private:
    bool shown_ = false;
    // Some rows without a playlist link are entries of another list.
    bool holdsOthers_ = false;

    // Removes the group entry of the key whose linked playlist is empty, and
    // the key.
    void removeEmptyGroup(const QString& key);
};
