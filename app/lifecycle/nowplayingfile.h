// Where the now-playing text file for streaming software lives: "NowPlaying.txt"
// in the folder "Nicecast" of the user's application support folder.
#pragma once

#include "platform/ref.h"

namespace platform {
class FolderItem;
}

namespace nowplayingfile {

// The file (which may not exist yet), its folder made when missing; nothing
// without an application support folder.
platform::Ref<platform::FolderItem> file();

} // namespace nowplayingfile
