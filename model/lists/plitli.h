// A playlist: an ordered list of entries, each wrapping a song, with its
// name, its id within its library, the flags that make its kind, its place in
// the library's folder hierarchy, its sort state and its change stamps. Every
// list of songs rests on it: the library playlists, the user's playlists and
// folders, play logs, group playlists, file-browser listings, iTunes
// playlists and the searches playlist; special kinds are subclasses.
//
// Operations that add entries store copies (plit::Duplicate), which share
// the song; CopyFrom, pasteTo, Items, InsertToPosition as-is and Item hand
// the entry objects themselves. Paths of songs are compared exactly.
#pragma once

#include "model/lists/entrysearchcolumn.h"
#include "model/lists/presettable.h"
#include "platform/boxedarray.h"
#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Song;
class effepres;
class imgListSetup;
class plit;
class plitLibrary;
class plitlivie;

class plitli : public platform::Object {
public:
    // Gives the playlist a new id from the library's id source.
    plitli();
    // Gives back the id the playlist holds in the id table.
    ~plitli() override;
    // The playlist takes a stored id instead of the one it holds (0 keeps
    // the one it has); the id it held is given back.
    void TakeStoredId(std::int64_t id);

    // Appends a copy of the entry, unless refuseSameSong finds the very song
    // in the playlist, or retitleSamePath finds an entry of the same path,
    // which then takes the entry's title instead. A song of a file-browser
    // row is first replaced by its library song.
    virtual void AddItem(const platform::Ref<plit>& entry, bool refuseSameSong, bool retitleSamePath);
    virtual void AddItems(const QList<platform::Ref<plit>>& entries, bool refuseSameSong, bool retitleSamePath);
    // Removes the entries whose song is marked missing.
    virtual void CleanMissing();
    virtual void Clear();
    // The entries become those of the source (the same objects).
    virtual void CopyFrom(const platform::Ref<plitli>& source);
    // Removes entries from the front until at most lastIndex + 1 remain.
    virtual void Gap(std::int64_t lastIndex);
    // Cuts the playlist after entry lastIndex.
    virtual void GapU(std::int64_t lastIndex);
    // Whether an entry's path lies under the folder and ends with the name
    // (or the name and "/").
    virtual bool hasitem(const platform::Ref<platform::FolderItem>& folder, const QString& name);
    // On a folder: whether the playlist lies inside the folder of that id (-1
    // this one), at any depth.
    virtual bool HasPlaylist(const platform::Ref<plitli>& playlist, std::int64_t folderId);
    virtual bool HasSong(const platform::Ref<Song>& song);
    // Copies inserted at the index; an index past the end puts them first.
    virtual void Insert(std::int64_t index, const QList<platform::Ref<plit>>& entries);
    virtual void Insert(std::int64_t index, const platform::Ref<plit>& entry);
    // A copy first; on an empty playlist through AddItem.
    virtual void Insert(const platform::Ref<plit>& entry);
    // The entry itself (asIs not 0) or a copy at the position; past the end
    // nothing happens.
    virtual void InsertToPosition(std::int64_t position, const platform::Ref<plit>& entry, std::int64_t asIs);
    // Nothing outside the list.
    virtual platform::Ref<plit> Item(std::int64_t index);
    virtual QList<platform::Ref<plit>> Items();
    // Opens the folder that directly holds this playlist.
    virtual void makeparentopen();
    virtual QString Name();
    virtual void Name(const QString& name);
    // Appends every entry (the same objects) to the target.
    virtual void pasteTo(const platform::Ref<plitli>& target);
    // On the current library's library playlist the track also leaves the
    // library.
    virtual void Remove(std::int64_t index);
    // The entries of exactly that song, the last first; onlyOne the last one.
    virtual void Remove(const platform::Ref<Song>& song, bool onlyOne);
    virtual void RemovedRows();
    virtual void removefile(std::int64_t libraryId);
    // Removes the entries whose path the current library no longer holds.
    virtual void RemoveOld();
    virtual bool Search(const plitlivie& view);
    // The indexes of the entries that match the view, in order: those
    // plit::Search keeps, found through the search column.
    std::vector<qsizetype> MatchingEntries(const plitlivie& view);
    // On a group playlist not yet sorted: by the column's texts.
    virtual void Sort(std::int64_t column);
    virtual std::int64_t Ubound();
    virtual void updatefilebrowserlist();
    // With nothing: a folder's entries rebuilt from the playlists inside it;
    // with a folder: the entries gathered inside that one appended.
    virtual void UpdateFolderContent(const platform::Ref<plitli>& folder);
    virtual void UpdateFolderContentAdd(const platform::Ref<plitli>& playlist);
    virtual void newlastmodified();
    virtual void modified_for_recent_set();
    // Seconds of the last change; of a folder the newest inside it.
    virtual double lastmodified_and_folders(const platform::Ref<plitLibrary>& library);
    // Each entry's transition learns the library id of the next entry's song.
    virtual void updateTransitionresetinfo();
    virtual void pathsetfrom_older();
    virtual bool lastmodified_withinminutes(std::int64_t minutes);

    QList<platform::Ref<plit>> itemvalue;
    EntrySearchColumn searchColumn;
    QString nameValue;
    std::int64_t UniqueID = 0;
    std::int64_t ParentFolderID = 0;
    bool IsFolder = false;
    bool IsOpen = false;
    bool Library = false;
    bool Locked = false;
    bool AllowDelete = false;
    bool AllowEdit = false;
    bool AllowLive = false;
    bool editableplaylist = false;
    bool NoManualFileAdding = false;
    bool NoPlaylistDeleting = false;
    bool KeepContentFolder = false;
    std::int64_t SessionLog = 0;
    bool Group = false;
    bool isfoldersplaylist = false;
    platform::Ref<plitli> Parent;
    platform::Ref<plitli> Root;
    QString topfolder_id;
    bool Sorted = false;
    std::int64_t SortedColumn = -1;
    bool SortDescending = false;
    std::int64_t ParentSortedColumn = -1;
    bool ParentSortDescending = false;
    std::int64_t modified = 0;
    std::int64_t filesadded = 0;
    std::int64_t filesremoved = 0;
    std::optional<platform::Date> lastmodified;
    std::optional<platform::Date> datestamp;
    std::int64_t lastlistn = 0;
    std::int64_t lastscrollposition = 0;
    std::array<std::int64_t, 3> BrowserScrollposition{};
    // Made with the first flag set: the lists of the folder tree set none.
    platform::BoxedArray<std::int64_t, 20> cflag;
    std::int64_t prel = -1;
    double prelpos = 0;
    bool HistoryLoaded = false;
    PresetTable plainpreset;
    platform::Ref<imgListSetup> imgListSetupp;

private:
    // The id this playlist registered in the id table, which it gives back;
    // UniqueID may be set apart from it.
    std::int64_t heldId_ = 0;

protected:
    // The copy a playlist stores of an entry.
    static platform::Ref<plit> copyOf(const platform::Ref<plit>& entry);
    // Puts the entries in the ascending order of their keys (one per entry,
    // letter case aside); equal keys keep their order.
    void reorderBy(const QList<QString>& keys);
};
