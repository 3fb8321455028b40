// The top-folder controller of the sources panel: which top folder of the
// current library the playlist source list shows, the program's own top
// folders, the source list's two listing options, the folders' names made
// unique and kept in name order, their storage, and the stamp of the last
// playlist change. Names compare without regard to letter case.
#pragma once

#include "model/library/topfolders.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class DMenu;
class plitli;
class topfolder;
class topfolderscontainer;

// Playlist indices the source list takes its playlists in.
class reorderedlist : public platform::Object {
public:
    QList<std::int64_t> ival;
};

class sourcesext : public platform::Object {
public:
    // The program's own top folders, in order: "All Playlists", "Not In Any"
    // and the separator "-"; the empty text beyond.
    static QString programitems(std::int64_t index) { return tabmodule::programitems(index); }
    static std::int64_t programitems_count() { return tabmodule::programitems_count(); }

    // Sets the current top folder, then clamps it to the top folders of the
    // current library.
    void setcurrenttopfolder(std::int64_t index);

    // ---- Top folders (topfolderlist.cpp) --------------------------------
    // The current library's list of top folders.
    platform::Ref<topfolderscontainer> topfolders() const;
    // Past the end the last entry, the separator then "Not In Any"; below
    // 0 the first.
    void currenttopfolder_bounds();
    // The current entry; an index past the end first becomes 0.
    platform::Ref<topfolder> Currenttopfolderp();
    // The current entry's name after the bounds; with userOnly 1 the empty
    // text for a program entry.
    QString Currenttopfolder_name(std::int64_t userOnly);
    // The index of the first user folder, -1 when there is none.
    std::int64_t firstusertopfolder() const;
    bool nofolders_fulllist() const { return listplaylistswithoutfolders; }
    // Whether the playlist belongs under the current top folder.
    bool listplaylist(const platform::Ref<plitli>& playlist);
    // The user folders in name order behind the program entries; the
    // current folder stays current.
    void sort();
    // The name, or the name with " 2", " 3", ... that no entry but the one
    // at skip has.
    QString notsamenametwice(const QString& name, std::int64_t skip, std::int64_t attempt) const;
    // A new user folder of that (unique) name, made current.
    void newtopfolder_gotname(const QString& name);
    // The current user folder and the playlists under it take the new name.
    void renametopfolder_gotname(const QString& name);
    // Deletes the current user folder once the user confirms; its
    // playlists keep their folder name and fall to "Not In Any".
    void removecurrenttopfolder();
    // Disables "Rename" and "Delete Top Folder" while a program entry is
    // current.
    void abouttoshowmenu_setsomedisabled(const platform::Ref<DMenu>& menu);
    // A new playlist goes under the current user folder.
    void applytonewlycreated(const platform::Ref<plitli>& playlist);
    // Puts the source list's selected playlist (mode 0), or a copy (mode 1,
    // and always for an iTunes playlist), into the user folder chosen in
    // the submenu.
    void movetotopfolder(const platform::Ref<DMenu>& submenu, std::int64_t mode);
    void duplicatetotopfolder(const platform::Ref<DMenu>& submenu) { movetotopfolder(submenu, 1); }
    // Stores the current library's user folders for library number n; a
    // file that cannot be opened is skipped.
    void writetopfolders(std::int64_t n);
    // The stored list of library number n, nothing without one.
    platform::Ref<topfolderscontainer> readtopfolders(std::int64_t n);
    // Reorders the playlist indices most recently changed first.
    void listrecentfirst_apply(const platform::Ref<reorderedlist>& list);
    // More than 40 ticks after a change stamp: one reload of the source
    // list, and the stamp cleared.
    void timer();

    // The index of the current library's top folder whose playlists the
    // source list shows.
    std::int64_t currenttopfolder = 0;
    // The "List Without Folders" and "List Recent First" options.
    bool listplaylistswithoutfolders = false;
    bool listrecentfirst = false;
    // Ticks of the last playlist change stamp: the source list's order of
    // recently changed playlists may have changed since it last looked.
    std::int64_t lastmodifiedchanged = 0;

    // ---- What the sources panel's top-folder menu asks
    // (ui/library/panels/sourcestopfoldermodel.cpp) ---------------------------
    // Asking for a name needs the name-entry dialog, which the program does
    // not have yet: each request is counted. Renaming asks only while a user
    // top folder is current.
    void newtopfolder();
    void renametopfolder();
    std::int64_t nameRequests = 0;
};
