// The playlist document that the main list shows in place of the main
// playlist ("Default"): a playlist kept in a ".zembrioplist" file of its own,
// with New, Open, Save, Save As, the switch back to Default, the question
// before closing and the reopening at start-up. The file is the header text
// "zembrioplaylist" (a 16-bit length and the bytes) and the playlist
// document record, little-endian.
#pragma once

#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class bmStream;
class plit;
class plitli;
class plitlivie;

class playlistSaveOpts : public platform::Object {
public:
    // The header text that starts a document file, and its extension.
    static QString headerText();
    static QString extension();

    // The copies of the entries' audio files beside the document file (the
    // given one, else savefile). The audio folder is the folder "<file name
    // without its last part> Audio Files" beside the file, made with create
    // 1 when missing. An entry's copy is named by its song's copy name.
    platform::Ref<platform::FolderItem> audioFolder(const platform::Ref<platform::FolderItem>& file,
                                                    std::int64_t create) const;
    // The entry's copy in the audio folder (which is not made), whether or
    // not it exists; nothing without a copy name or an audio folder.
    platform::Ref<platform::FolderItem> AudioFolderFile(const platform::Ref<platform::FolderItem>& file,
                                                        const platform::Ref<plit>& entry) const;
    // With CopyAudioFilesMode on, copies each entry's audio file that has no
    // copy yet into the audio folder and names it in the song when the copy
    // is whole; with it off, clears the copy names. Then cleans the folder.
    void CopyAudioFiles(const platform::Ref<platform::FolderItem>& file);
    // Deletes the audio folder's plain files (not hidden, not folders) that
    // are not kept and whose name was a copy name at the last load or save.
    void CleanAudioFiles(const platform::Ref<platform::FolderItem>& file,
                         const QList<platform::Ref<platform::FolderItem>>& kept);
    // With CopyAudioFilesMode 1, an entry with a copy name is pointed at its
    // copy in the audio folder of the document file, also when the copy is
    // missing; nothing without an audio folder.
    void updatePath(const platform::Ref<plit>& entry, const platform::Ref<platform::FolderItem>& file);

    // True when the document may close: in Default mode, when it is saved,
    // or when the user answers "Don't Save", or "Save" and the save went
    // through.
    bool ConfirmClose();
    // Back to the main playlist, once the document may close.
    void mainPlaylist();
    // A new empty document "Untitled", once the old one may close.
    void menuNew();
    // A document file chosen by the user, once the old one may close.
    void menuOpen();
    // Save (mode 0) or Save As (1) from a menu; ignored while one runs.
    void menuSave(std::int64_t mode);

    // Writes the document: mode 0 to its file (asking for one when it has
    // none), 1 always asking, 2 without the audio-file step. Given a stream,
    // the document is written into it and nothing else changes. The file is
    // replaced in one step: while the new one cannot be written, the old
    // file keeps its bytes ("Unable to create file!"). False when the user
    // cancels or the file cannot be written.
    bool save(std::int64_t mode, const platform::Ref<bmStream>& stream);
    // Reads the document file and shows it. A file of another kind, or one
    // whose record this version cannot read, is refused with "Not a valid
    // Zembrio playlist file!" and the document stays as it was; a file that
    // cannot be opened is refused silently.
    bool Open(const platform::Ref<platform::FolderItem>& file);
    // True when nothing needs saving: Default mode, no entries, or a file
    // whose bytes are the document's as it would be written now.
    bool saved();
    // Shows the current state in the main list (flag 1: without the check
    // for missing files first).
    void loaded(std::int64_t flag);
    // Opens the relocate window when entries' files are missing; true then.
    bool missingCheck();
    // The copy names of the entries' audio files, in list order.
    void CreateNameList();
    // At start-up: the last document opened again, or the main playlist.
    void openOnLaunch();

    // A copy of the document, while it has unsaved changes, in the settings
    // folder's "backups" under its file's name ("untitled" without one); the
    // document keeps its file, name and remembered document.
    void backup();
    // Deletes the backup named after the document's file.
    void backupDelete();

    // ---- Properties -------------------------------------------------
    // 1: the entries' audio files are copied beside the document when it is
    // saved. Stored in the file.
    std::int64_t CopyAudioFilesMode = 0;
    // The file's length as last written or read.
    std::int64_t lastsaveopenlength = 0;
    platform::Ref<plitli> list;
    platform::Ref<plitlivie> listvie;
    bool mainMode = true; // the main playlist, not the document
    QString name;
    QStringList nameList;
    platform::Ref<platform::MemoryBlock> saveCheckData;
    platform::Ref<platform::FolderItem> savefile;
    std::int64_t savingflag = 0;
    // Only reads a file (playlist import): never shown.
    bool temporary = false;
};
