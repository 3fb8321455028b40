// The file browser's playlist: the listing of one disk folder, or of the
// volumes ("Computer"), one song per item. Its songs stand for the listed
// items until an item is used, when a real library song is made for it.
//
// A load snapshots each folder once (fileListMBSV) and tests every child by
// index on the snapshot. It descends through levels that hold a single
// subfolder and nothing playable, lists a folder's entire contents breadth
// first while Caps Lock is down (with "file entire contents" on), filters by
// type and size, stops at FileBrowserModule::maxfiles entries, and can be cut
// short with Ctrl+. once per update, after which the location is loaded once
// more. A load never visits one folder twice (links back to an ancestor end
// there) and goes at most maxDepth levels down.
#pragma once

#include "model/lists/plitli.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>

class fileListMBSV;

class filebrowserplitli : public plitli {
public:
    // The most levels one load descends, through single-subfolder levels
    // and into the subfolders of a deep listing.
    static constexpr int maxDepth = 64;

    // Releases the folder snapshots; the entries and the other per-entry
    // arrays stay.
    void Clearfilebrowser();
    // Removes the entries that the comparison settings select, comparing
    // with the entries of `other` by name (ignoring case) and, with
    // compMode 2, size. Without a reference listing nothing is removed.
    void Compare(const platform::Ref<filebrowserplitli>& other);
    // The reference listing of a comparison ("Compare Select A").
    platform::Ref<filebrowserplitli> CompList() const;
    // The item of entry n: volume n while the volumes are listed, else the
    // child the entry was read from; nothing outside the entries.
    platform::Ref<platform::FolderItem> FolderItemListRetrieve(std::int64_t n) const;
    // FileBrowserModule::folderListMode while Shift is down, else 0.
    static std::int64_t folderListModes1();
    // A new file-browser playlist listing the folder (going up: the parent);
    // this playlist is neither read nor changed.
    platform::Ref<filebrowserplitli> GoBack();
    // One load of the location (nothing: the volumes), appended to the
    // entries; goingBack climbs past single-subfolder parents.
    void LoadFolder(const platform::Ref<platform::FolderItem>& location, bool goingBack);
    const platform::Ref<platform::FolderItem>& Location() const { return Locationval; }
    // The folder to list, or nothing for the volumes; nothing is loaded.
    void Location(const platform::Ref<platform::FolderItem>& folder);
    // A new file-browser playlist listing the folder (nothing: the volumes).
    platform::Ref<filebrowserplitli> OpenFolder(const platform::Ref<platform::FolderItem>& folder) const;
    // The playlist of entry n's folder: cached, new, or this one when entry
    // n is no folder that can be opened. OpenFolder refreshes this playlist
    // and tries once more when the first try gives this playlist back.
    platform::Ref<filebrowserplitli> OpenFolder_(std::int64_t n);
    platform::Ref<filebrowserplitli> OpenFolder(std::int64_t n);
    // Removes entry n from the entries and every per-entry array.
    void RemoveN(std::int64_t n);
    // Empties the entries and loads the location again; noDeep forbids the
    // deep listing for this update.
    void UpdateList(bool goingBack, std::int64_t noDeep);

    platform::Ref<platform::FolderItem> Locationval;
    // "Computer", or the folder's name.
    QString locationname;
    // "computer", or the folder's colon-separated absolute path: the key of
    // the stored list views.
    QString locationpath;
    platform::Ref<platform::FolderItem> CurrentFolder;
    // The top folder's snapshot of the last load; nothing after a load of
    // the volumes.
    platform::Ref<fileListMBSV> Folder;
    // Per entry: the snapshot it was read from (nothing for a volume), its
    // index there (the volume's index), name, length and whether a folder.
    QList<platform::Ref<fileListMBSV>> filelistv;
    QList<std::int64_t> FolderItemIndex;
    QList<QString> FolderitemName;
    QList<std::int64_t> FolderItemsize;
    QList<bool> FolderitemDirectory;
    // Bytes of the entries of the last load.
    std::int64_t totalsize = 0;
    // FileBrowserModule::minfilesize when the last load ended.
    std::int64_t minfilesizeset = 0;
    // Ticks at the start of the last load; FileBrowserModule::clean frees
    // idle listings by it.
    std::int64_t timecreatedticks = 0;
    // 0 no cancel in this update, 1 the user cancelled a load, 2 the load
    // after the cancel runs (it cannot be cancelled).
    std::int64_t cancelled = 0;
    // Nonzero while an update that forbids the deep listing runs.
    std::int64_t modeflagt = 0;
    // The comparison every load ends with: 0 none, 1 by name, 2 by name and
    // size; compNot 1 keeps the entries without a match instead.
    std::int64_t compMode = 0;
    std::int64_t compNot = 0;

private:
    void load(const platform::Ref<platform::FolderItem>& location, bool goingBack, int depth);
    // The subfolder to descend into, when the listing holds exactly one
    // counted folder and nothing playable.
    platform::Ref<platform::FolderItem> singleSubfolder(const fileListMBSV& listing) const;
    void listVolumes();
    void listFolder(const platform::Ref<fileListMBSV>& top, bool goingBack);
    void makeEntries(bool volumes);
    void progress(std::int64_t entries, std::int64_t& clock) const;

    // Canonical paths of the folders the running load has visited.
    QSet<QString> visited_;
};
