// What a playlist document needs of the interface: the files the user
// chooses to open and to save, the main list that shows the document or the
// main playlist, the decks cleared before a switch, the title drawn anew and
// the relocate window for its missing files. The interface installs it at
// the program's start; until then nothing is chosen, shown or relocated.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>
#include <QStringList>

class playlistSaveOpts;
class plitlivie;

class PlaylistDocumentView {
public:
    virtual ~PlaylistDocumentView() = default;

    // The document file to open, starting in the folder; nothing when the
    // user cancels.
    virtual platform::Ref<platform::FolderItem> openFile(const platform::Ref<platform::FolderItem>&)
    {
        return nullptr;
    }
    // The file to save under, starting in the folder with the suggested
    // name; nothing when the user cancels.
    virtual platform::Ref<platform::FolderItem> saveFile(const platform::Ref<platform::FolderItem>&, const QString&)
    {
        return nullptr;
    }
    // Both main decks emptied (a switch of the main list in a mix mode
    // other than manual).
    virtual void clearDecks() {}
    // The main list shows all entries of the view (nothing: the main
    // playlist's view) and announces the change.
    virtual void showList(const platform::Ref<plitlivie>&) {}
    // The document's title control draws itself anew.
    virtual void redrawTitle(const playlistSaveOpts&) {}
    // Opens the relocate window for the missing paths of the document;
    // false when there is none to open.
    virtual bool relocate(const QStringList&, playlistSaveOpts&) { return false; }
};

// The view installed, or one that chooses and shows nothing.
PlaylistDocumentView& playlistDocumentView();
// Installs the view (nothing: none again) and gives the one installed before.
PlaylistDocumentView* setPlaylistDocumentView(PlaylistDocumentView* view);
