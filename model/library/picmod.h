// The picture library's module state: the folders the picture tools use
// (where web images are saved and downloaded, where the image library is
// saved, the folder a picture playlist was last opened from), whether the
// library changed, and the picture songs made from files.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class Song;
class plitli;

namespace picmod {

inline platform::Ref<platform::FolderItem> ImagesaveFolder;
inline platform::Ref<platform::FolderItem> downloadFolder;
inline platform::Ref<platform::FolderItem> imglibsavef;
inline platform::Ref<platform::FolderItem> picplaylistfolder;

// The picture library has changed since it was last saved.
inline bool changed = false;
// The picture window is open.
inline bool picwinopen = false;

// Makes the song a picture song for the file: its location, a movie mark
// for a movie file, the file's name as title, the file size and the folder
// names. The thumbnails come with the picture library.
void fileSongApply(Song& song, const platform::Ref<platform::FolderItem>& file);

// Imports the pictures of the folders into the picture library. Until the
// picture library's import lands, the call is only recorded: how often it
// came and with what.
struct ImageFoldersCall {
    std::int64_t count = 0;
    platform::Ref<plitli> playlist;
    std::vector<platform::Ref<platform::FolderItem>> folders;
};
inline ImageFoldersCall lastAddImageFolders;
void addImageFolders(const platform::Ref<plitli>& playlist,
                     const std::vector<platform::Ref<platform::FolderItem>>& folders);

// The letter label of n (from 1): the 25 letters A to Z without W, then the
// number of full rounds of 25 before n: 1 gives "A0", 25 "Z0", 26 "A1".
// Below 1 the label of 1.
QString lettern(std::int64_t n);

// Writes the song's thumbnails ("thumb.jpg", "plainsize.jpg") anew from
// the file. Until the picture library makes thumbnails, each call is only
// recorded, file and song in call order.
struct SaveThumbCall {
    platform::Ref<platform::FolderItem> file;
    platform::Ref<Song> song;
};
inline std::vector<SaveThumbCall> saveThumbCalls;
void saveThumb(const platform::Ref<platform::FolderItem>& file, const platform::Ref<Song>& song);

} // namespace picmod
