// The picture side's module: its folders (where web images are saved and
// downloaded, where the image library is saved, the folder a picture
// playlist was last opened from), the image libraries with their views, the
// history and bookmark lists, the switches of the picture tools, the
// thumbnail cache of picture entries, the location notes of saved files and
// the picture side's integer settings. The text helpers that read web pages
// are in pictext.h; the helpers that work on pixels are in the interface's
// ui/pictures/picturehelpers.h.
#pragma once

#include "platform/color.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Song;
class plitli;
class plitlivie;

namespace picmod {

// ---- Module state ----
inline platform::Ref<platform::FolderItem> ImagesaveFolder;
inline platform::Ref<platform::FolderItem> downloadFolder;
inline platform::Ref<platform::FolderItem> imglibsavef;
inline platform::Ref<platform::FolderItem> picplaylistfolder;

// The picture library has changed since it was last saved.
inline bool changed = false;
// The picture window is open.
inline bool picwinopen = false;
// Set once the picture window was first set up; never cleared.
inline bool picwinopened = false;

// The image libraries and the view of each, at the same index, kept in name
// order; the current one is at imglibListn. Element 0 holds a library from
// the first use of the libraries (ensureLists).
inline QList<platform::Ref<plitli>> imglib{platform::Ref<plitli>()};
inline QList<platform::Ref<plitlivie>> imglibv{platform::Ref<plitlivie>()};
inline std::int64_t imglibListn = 0;
// Element 0: the image playlist read last, and its view.
inline QList<platform::Ref<plitli>> imglibplist{platform::Ref<plitli>()};
inline QList<platform::Ref<plitlivie>> imglibplistv{platform::Ref<plitlivie>()};
// Element 0: the picture window's history and bookmarks, with their views.
inline QList<platform::Ref<plitli>> history{platform::Ref<plitli>()};
inline QList<platform::Ref<plitlivie>> historyv{platform::Ref<plitlivie>()};
inline QList<platform::Ref<plitli>> bm{platform::Ref<plitli>()};
inline QList<platform::Ref<plitlivie>> bmv{platform::Ref<plitlivie>()};

// Taken from the setting "pic quick import" (1: true) at every folder
// import; while true saveThumb makes no cached copies.
inline bool quickimport = false;
// While true notagspaces gives its text back unchanged.
inline bool skiptagspaces = false;
inline platform::Color defaultbkColor{0, 0, 0};

// The picture pane's region tool: 0 off, 1 reposition, 2 recolour.
inline std::int64_t repomode = 0;
// "Repo Same XY": 1 centres every moved region on the last one's point.
inline std::int64_t repomodesame = 0;
// Feather kind 0, 1 or 2 given to new edit regions.
inline std::int64_t repoblur = 0;
// Element 0: "Repo Dupl", 1 duplicates instead of moving.
inline std::array<std::int64_t, 10> repoopt{};
// Tick count of the last agreed enlargement above 6000 pixels; 0 never.
inline std::int64_t scaleConfirmticks = 0;

// Fills the empty element 0 of the library, history and bookmark lists with
// a new editable list and its view; lists already there stay.
void ensureLists();

// ---- Image libraries ----
// The current library; OutOfRangeException when imglibListn lies outside.
platform::Ref<plitli> curImgLib();
// Makes the library (the same object) current; another list changes nothing.
void selectImgLib(const platform::Ref<plitli>& library);
// Name order, letter case ignored, digits as characters; the current
// library stays current.
void sortImgLibs();
// A new empty library named name ("New Library" for empty), numbered 2, 3,
// ... while the name is taken (letter case ignored), made current.
platform::Ref<plitli> newimglib(const QString& name);

// What the folder import asks of the interface: the wait window, and the
// reload of the picture window's image-library list at the end. The
// interface installs it; until then nothing is shown or reloaded.
class ImportHost {
public:
    virtual ~ImportHost() = default;
    // Opens and paints the wait window ("Processing..." with the cancel
    // hint); the import does not return to the event loop.
    virtual void openWait() {}
    virtual void closeWait() {}
    virtual void reloadImageLibraryList() {}
};
ImportHost& importHost();
// Installs the host (nothing: none again) and gives the one before.
ImportHost* setImportHost(ImportHost* host);

// Imports every picture and movie file among the items and inside their
// folders, at any depth, into the current library; names beginning with "."
// never. The cancel keys end it; entries added so far stay. The list
// argument is not used.
void addImageFolders(const platform::Ref<plitli>& playlist,
                     const std::vector<platform::Ref<platform::FolderItem>>& folders);

// ---- Picture entries and the thumbnail cache ----
// Makes the song a picture song for the file: its location, a movie mark
// (picinfo 2) for a movie file, the file's name as title, its cached copies
// (saveThumb), the file size and the folder names.
void fileSongApply(Song& song, const platform::Ref<platform::FolderItem>& file);

// "img thumbs" in the settings folder, made when missing.
platform::Ref<platform::FolderItem> thumbsFolder();
// The longest side limited to the bound, truncated; never enlarged.
void thumbSize(std::int64_t width, std::int64_t height, std::int64_t bound, std::int64_t& newWidth,
               std::int64_t& newHeight);
// Sets the song's picinfo size from the file's picture and writes its
// plain-size copy ("plainsize.jpg", longer side 1920, only for files of 3 MiB
// or more with "pic thumbs plain" on) and its thumbnail ("thumb.jpg", 400,
// with "pic thumbs" on) as new JPEG files (quality 80) under free names,
// which the song then names. Nothing while quickimport is on.
void saveThumb(const platform::Ref<platform::FolderItem>& file, const platform::Ref<Song>& song);
void saveThumb(const platform::Ref<platform::FolderItem>& file, Song& song);

// ---- Saved files ----
// Appends the first text, CR LF, the second, CR LF and CR LF to
// "Locations.txt" in ImagesaveFolder, made when missing; the folder argument
// is not read.
void saveLocationInfo(const platform::Ref<platform::FolderItem>& folder, const QString& first, const QString& second);

// ---- Settings ----
std::int64_t bw();
void bw(std::int64_t value);
std::int64_t imageSaveFormatJPEG();
void imageSaveFormatJPEG(std::int64_t value);
std::int64_t imagesDontScaleLarger();
void imagesDontScaleLarger(std::int64_t value);
std::int64_t papersize();
void papersize(std::int64_t value);

// The letter label of n (from 1): the 25 letters A to Z without W, then the
// number of full rounds of 25 before n: 1 gives "A0", 25 "Z0", 26 "A1".
// Below 1 the label of 1.
QString lettern(std::int64_t n);

} // namespace picmod
