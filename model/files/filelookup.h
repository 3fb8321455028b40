// The file of a track: an entry's stored location, or a location text, as
// the file item it names. The location is tried as a file URL, in its
// "file://localhost/" form, and as a colon-separated absolute path; a track
// of the iTunes library that is not where its location says is looked for
// where the relocation table (by persistent ID) says it is now.
//
// When an entry is given, its location wins over the text unless it is
// empty. The flag and number arguments do not change any result.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class plit;

namespace FileLookupModule {

// The existing file of the entry or text, following relocated tracks;
// nothing when there is none. An entry without a song raises
// MissingObjectException.
platform::Ref<platform::FolderItem> ResolvePath(const platform::Ref<plit>& entry, const QString& path, bool flag,
                                    std::int64_t number);
// The same without the relocation table.
platform::Ref<platform::FolderItem> ResolvePath2(const platform::Ref<plit>& entry, const QString& path, bool flag);
// The steps before the relocation table. A file-browser entry's song is
// replaced for good by a real song of its file, and with an empty location
// the browser's file is the result whether or not it exists; every other
// result existed when it was found.
platform::Ref<platform::FolderItem> ResolvePathInternal(const platform::Ref<plit>& entry, const QString& path, bool flag,
                                            std::int64_t number);
// The item of a POSIX path (relative to the working folder without "/"),
// through its colon-separated form; not checked for existence.
platform::Ref<platform::FolderItem> ResolveNativePath(const QString& posixPath);
// The POSIX path of the entry's file, the empty text when it is gone or the
// entry links to a search. Nothing raises MissingObjectException.
QString DisplayURL(const platform::Ref<plit>& entry);
QString DisplayURL(const plit& entry);
// Called once at start-up; nothing to do on this platform.
void winVolumeListMake();

} // namespace FileLookupModule
