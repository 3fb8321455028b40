// The top folders of a library: the named groups its playlists are listed
// under at the top of the sources list. The program's own entries ("All
// Playlists", "Not In Any" and the separator "-") come first, then the
// user's folders; a playlist names its user folder by the folder's name.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class topfolder : public platform::Object {
public:
    static constexpr std::int64_t programType = 100;

    topfolder() = default;
    explicit topfolder(QString folderName) : name(std::move(folderName)) {}
    topfolder(QString folderName, std::int64_t folderType) : name(std::move(folderName)), type(folderType) {}

    bool programtype() const { return type == programType; }

    QString name;
    std::int64_t type = 0;
};

class topfolderscontainer : public platform::Object {
public:
    // The last index, -1 when empty; the index must lie inside the list.
    std::int64_t ubound() const { return item.size() - 1; }
    void remove(std::int64_t index) { item.removeAt(qsizetype(index)); }
    QString name(std::int64_t index) const { return item.at(qsizetype(index))->name; }
    void append(const platform::Ref<topfolder>& folder) { item.append(folder); }

    QList<platform::Ref<topfolder>> item;
};

class plitli;

namespace tabmodule {

// The program's own top folders: "All Playlists", "Not In Any" and the
// separator "-", by index; the empty text past them.
QString programitems(std::int64_t index);
inline std::int64_t programitems_count() { return 3; }
// A new list holding the program's own top folders, all of type 100.
platform::Ref<topfolderscontainer> topfolders_init();

// Following a playlist shown elsewhere (topfolderselection.cpp): with
// "multiple libs" 1 the library holding the playlist becomes current (the
// iTunes library for an iTunes playlist; of several holding it, the last),
// then in every case the top folder is chosen that lists it.
void SameLibasPlaylist(const platform::Ref<plitli>& playlist);
// The current top folder becomes the one that lists the playlist: its user
// folder, or "Not In Any" for a playlist in none, unless "All Playlists",
// which lists every playlist, is current. Nothing for a library playlist.
void Sametopfolderasplaylist(const platform::Ref<plitli>& playlist);
// With mode 100, every playlist inside the folder, at any depth, takes the
// folder's top folder. A folder met twice on the way (a damaged cycle of
// parent ids) is not entered again.
void playlist_applytofoldercontents(const platform::Ref<plitli>& folder, std::int64_t mode);

} // namespace tabmodule
