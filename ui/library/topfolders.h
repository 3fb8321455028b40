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
    topfolder(QString folderName, std::int64_t folderType) : name(std::move(folderName)), type(folderType) {}

    bool programtype() const { return type == programType; }

    QString name;
    std::int64_t type = 0;
};

class topfolderscontainer : public platform::Object {
public:
    QList<platform::Ref<topfolder>> item;
};

namespace tabmodule {

// A new list holding the program's own top folders.
platform::Ref<topfolderscontainer> topfolders_init();

} // namespace tabmodule
