// What the single-file chooser remembers between its uses besides the
// locations and the history: the folder last chosen in each mode (0 open,
// 1 folder, 2 save), which the modal chooser opens first.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <array>

namespace FileBrowserModule {

inline std::array<platform::Ref<platform::FolderItem>, 4> lastfolderbrowsesel;

} // namespace FileBrowserModule
