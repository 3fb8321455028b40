// The file work of the playlist file copier: the names it gives folders,
// copies and links, and the making of each without ever replacing what is
// there. Every maker takes the first free name among the given one and its
// counted forms ("name_2", "name_3" … before an extension) and creates the
// item exclusively, so an item that appears meanwhile is skipped, not
// replaced. A copy is written under a hidden temporary name in the target
// folder and put in place only when complete.
#pragma once

#include "platform/folderitem.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace copierfiles {

// A name made from tags or a playlist's name, safe as one path component:
// ":", "/" and NUL go; a name that is left empty, "." or ".." becomes
// "Untitled".
QString cleanName(const QString& name);
// The entry's target name: the number (1-based) padded with zeros to the
// digits of count, a blank, "artist - title" (nothing when the artist is
// empty), a point and the source's extension (its whole name without a
// point), cleaned as above.
QString entryName(std::int64_t number, std::int64_t count, const QString& artist, const QString& title,
                  const QString& sourceName);
// Only the letters a to z, "ä", "ö" (either case), digits, blanks and points
// of the name: the second try for a name the file system refused.
QString reducedName(const QString& name);

// A new folder inside parent; nothing when it cannot be made.
platform::Ref<platform::FolderItem> makeFolder(const platform::Ref<platform::FolderItem>& parent,
                                               const QString& name);
// A symbolic link inside parent to the source's absolute path; nothing when
// it cannot be made.
platform::Ref<platform::FolderItem> makeLink(const platform::Ref<platform::FolderItem>& source,
                                             const platform::Ref<platform::FolderItem>& parent,
                                             const QString& name);
// A copy of the source inside parent; nothing when it cannot be made (the
// temporary file is removed then). pause runs between blocks so that other
// threads get their turn during long copies.
platform::Ref<platform::FolderItem> makeCopy(const platform::Ref<platform::FolderItem>& source,
                                             const platform::Ref<platform::FolderItem>& parent,
                                             const QString& name, const std::function<void()>& pause = {});

} // namespace copierfiles
