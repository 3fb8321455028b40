// The document side of a playlist shown as the main list: whether it is the
// default main list or a saved playlist document.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class plit;
class plitli;
class plitlivie;

class playlistSaveOpts : public platform::Object {
public:
    // With CopyAudioFilesMode 1, an entry whose file name the document's
    // audio folder (or the given folder) holds is pointed at that copy.
    void updatePath(const platform::Ref<plit>& entry, const platform::Ref<platform::FolderItem>& folder);
    // Whether the main list may close; it keeps no unsaved document state
    // yet, so it always may.
    bool ConfirmClose() const { return true; }

    bool mainMode = true; // the default main list, not a saved document
    // 1: the document keeps copies of its audio files in its audio folder.
    std::int64_t CopyAudioFilesMode = 0;
    platform::Ref<platform::FolderItem> audioFolder;
    platform::Ref<plitli> list;
    platform::Ref<plitlivie> listvie;
};
