// The document side of a playlist shown as the main list: whether it is the
// default main list or a saved playlist document.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class plit;
namespace platform {
class BinaryStream;
}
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
    // Reads the playlist document in the file (or the given stream), read-only
    // and little-endian: the marker "zembrioplaylist", then the document
    // record into a new editable playlist in list. A file of another kind is
    // closed with the status message "Not a valid Zembrio playlist file!";
    // false then, and when the file cannot be opened. The mode plays no part
    // yet.
    bool Open(const platform::Ref<platform::FolderItem>& file, const platform::Ref<platform::BinaryStream>& stream,
              std::int64_t mode);

    // At start-up: the playlist document saved last is opened again when
    // there is one (a file that is gone or cannot be read is left alone);
    // the document state counts as loaded afterwards either way.
    void openOnLaunch();
    bool launchLoaded = false;

    bool mainMode = true; // the default main list, not a saved document
    // Back to the default main list once unsaved changes may go. No document
    // takes the main list's place yet, so the window already shows the
    // default list; the requests are counted.
    void mainPlaylist()
    {
        if (!ConfirmClose())
            return;
        mainMode = true;
        ++mainPlaylistRequests;
    }
    std::int64_t mainPlaylistRequests = 0;
    // A new empty document named "Untitled", once unsaved changes may go.
    void menuNew()
    {
        if (!ConfirmClose())
            return;
        mainMode = false;
        name = QStringLiteral("Untitled");
        file = nullptr;
        ++menuNewRequests;
    }
    std::int64_t menuNewRequests = 0;
    // Asking for a document to open and saving one (mode 0 save, 1 save as)
    // come with the document windows; the requests are counted. No save
    // starts while one runs (savingflag 1).
    void menuOpen() { ++menuOpenRequests; }
    void menuSave(std::int64_t mode)
    {
        if (savingflag == 1)
            return;
        ++menuSaveRequests[mode == 1 ? 1 : 0];
    }
    std::int64_t menuOpenRequests = 0;
    std::int64_t menuSaveRequests[2] = {0, 0};
    std::int64_t savingflag = 0;
    // 1: the document keeps copies of its audio files in its audio folder.
    std::int64_t CopyAudioFilesMode = 0;
    // Set: opening the document only reads it, without making it the main
    // list.
    bool temporary = false;
    // The opened document's file, and its name without the extension.
    platform::Ref<platform::FolderItem> file;
    QString name;
    platform::Ref<platform::FolderItem> audioFolder;
    platform::Ref<plitli> list;
    platform::Ref<plitlivie> listvie;
};
