// The folders the picture tools use: where web images are saved and
// downloaded, where the image library is saved, and the folder a picture
// playlist was last opened from.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

namespace picmod {

inline platform::Ref<platform::FolderItem> ImagesaveFolder;
inline platform::Ref<platform::FolderItem> downloadFolder;
inline platform::Ref<platform::FolderItem> imglibsavef;
inline platform::Ref<platform::FolderItem> picplaylistfolder;

} // namespace picmod
