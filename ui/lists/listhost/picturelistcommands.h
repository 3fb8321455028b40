// The picture list's commands on the files of the playlist it shows, run
// by the list host's menu handler (picturelistmenu.cpp). Each walks the
// shown playlist's entries in playlist order and passes over an entry whose
// file cannot be found. A new name never replaces a file: a file whose new
// name another file already has keeps its name, and its entry its location,
// and one message at the end counts them.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class plit;
class songListsc;
namespace platform {
class FolderItem;
}

namespace picturelistfiles {

// What a command asks of the menu handler afterwards.
enum class After {
    TellOwner, // the host goes on to tell its owner about the menu
    Stop,      // the user cancelled a folder choice: the handler ends here
};

// The shown playlist's files get their playlist position as a prefix
// ("05_beach.jpg"), in their folders, or on copies in a chosen folder.
After renameByOrder(songListsc& list);
// The shown playlist's files are named by letter labels ("A0.jpg").
After renameAsLetterNumber(songListsc& list);
// Entries point at the files of a chosen folder that have their file's
// name, and their own files get the position prefix.
After replaceWithSameName(songListsc& list);

// The entry's file as its stored location names it, or nothing when the
// location names none; the file need not exist.
platform::Ref<platform::FolderItem> fileOf(const platform::Ref<plit>& entry);

// The order prefix of position i (from 0) among count entries: i with
// leading zeros to the width of count's digits, then "_" (5 of 120: "005_").
QString orderPrefix(std::int64_t i, std::int64_t count);

} // namespace picturelistfiles
