// The file browser's settings: the import switch and the saved locations of
// the file browser window, the main window's file-browser panel and the
// single-file browser, each with the location it last showed.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>

namespace FileBrowserModule {

// The setting "file all file types import": 1 lets every file whose name
// does not begin with "." count as a supported audio file.
inline int importAnyfile = 0;

inline QList<platform::Ref<platform::FolderItem>> Locations;
inline QList<platform::Ref<platform::FolderItem>> mawLocations;
inline QList<platform::Ref<platform::FolderItem>> SingleLocations;
inline platform::Ref<platform::FolderItem> LastLocation;
inline platform::Ref<platform::FolderItem> mawLastLocation;
inline platform::Ref<platform::FolderItem> LastSingleLocation;

} // namespace FileBrowserModule
