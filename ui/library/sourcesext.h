// The top-folder controller of the sources panel: which top folder of the
// current library the playlist source list shows, the program's own top
// folders, and the stamp of the last playlist change.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class DMenu;
class topfolderscontainer;

class sourcesext : public platform::Object {
public:
    // The program's own top folders, in order: "All Playlists", "Not In Any"
    // and the separator "-"; the empty text beyond.
    static QString programitems(std::int64_t index);
    static std::int64_t programitems_count() { return 3; }

    // Sets the current top folder, then clamps it to the top folders of the
    // current library.
    void setcurrenttopfolder(std::int64_t index);

    // The index of the current library's top folder whose playlists the
    // source list shows.
    std::int64_t currenttopfolder = 0;
    // Ticks of the last playlist change stamp: the source list's order of
    // recently changed playlists may have changed since it last looked.
    std::int64_t lastmodifiedchanged = 0;

    // ---- What the sources panel's top-folder menu asks
    // (ui/library/panels/sourcestopfoldermodel.cpp) ---------------------------
    // The current library's top folders.
    platform::Ref<topfolderscontainer> topfolders() const;
    // "Rename" and "Delete Top Folder" are disabled while the current top
    // folder is one of the program's own.
    void abouttoshowmenu_setsomedisabled(const platform::Ref<DMenu>& menu);
    // Asking for a name needs the name-entry dialog, which the program does
    // not have yet: each request is counted.
    void newtopfolder();
    void renametopfolder();
    // Removes the current user top folder; the previous one becomes current.
    void removecurrenttopfolder();
    // A new user top folder of the name, made current; an empty name is
    // refused.
    void newtopfolder_gotname(const QString& name);
    // The current user top folder takes the name; an empty name is refused.
    void renametopfolder_gotname(const QString& name);
    bool listplaylistswithoutfolders = false;
    bool listrecentfirst = false;
    std::int64_t nameRequests = 0;
};
