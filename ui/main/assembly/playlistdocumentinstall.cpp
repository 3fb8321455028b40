// The playlist document's requests answered by the main window: the file
// dialogs, the main list (mawra::sublist) and the title control of the main
// playlist panel, and the relocate window of its missing files.
#include "ui/main/assembly/playlistdocumentinstall.h"

#include "app/library/playlistfiles.h"
#include "app/system/chooserservice.h"
#include "model/lists/playlistdocumentview.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/kit/platform/choosers.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/missing/singlerelocatewin.h"
#include "ui/library/playlistsaveoptionssc.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// Keeps no state of its own: each request fetches the window, list or panel from its global when
// it is called, so one object can serve the whole run.
class MainWindowDocument final : public PlaylistDocumentView {
public:
    Ref<FolderItem> openFile(const Ref<FolderItem>& initial) override
    {
        return FileBrowserModule::UIGetopenfolderitem(initial, QStringLiteral("Open Playlist:"), 1, QString());
    }

    Ref<FolderItem> saveFile(const Ref<FolderItem>& initial, const QString& suggestedName) override
    {
        UISaveAsDialog dialog;
        dialog.initialdirectory = initial;
        dialog.prompttext = QStringLiteral("Save Playlist As:");
        dialog.setSuggestedfilename(suggestedName);
        return dialog.showmodal();
    }

    void clearDecks() override
    {
        // With no main window there are no decks to clear, and the request ends without effect.
        if (const Ref<maw> window = Globals::mainWindow) {
            window->ClearDeck(0, false);
            window->ClearDeck(1, false);
        }
    }

    void showList(const Ref<plitlivie>& view) override
    {
        const Ref<songListsc>& list = mawra::sublist;
        // A null view stands for the master playlist view. When that is missing too, or there is
        // no main list, the list is left as it is.
        const Ref<plitlivie> shown = view ? view : PlaylistViews::MasterPlaylistView;
        if (!list || !shown)
            return;
        // Load first, then PlaylistChangedA, so that the change is handled with the new playlist
        // already in the list.
        list->LoadPlaylist(shown, -1);
        list->PlaylistChangedA();
    }

    // The document's loading goes on from the window's Refresh or Close.
    bool relocate(const QStringList& paths, playlistSaveOpts& document) override
    {
        const Ref<SingleRelocateWin> window = SingleRelocateWin::instance();
        // The window comes from instance(), so what an earlier use left in clp is emptied and
        // saveopts is pointed at this document before Construct and Show.
        window->clp = nullptr;
        window->saveopts = platform::Self(&document);
        window->Construct(paths);
        window->Show();
        return true;
    }

    void redrawTitle(const playlistSaveOpts&) override
    {
        // The panel and its title control may each be absent. The title is redrawn whichever
        // document asks, as the argument is not used.
        if (mawra::playlistarea)
            if (const Ref<playlistSaveOptionssc>& title = mawra::playlistarea->saveOptions)
                title->DirtAll();
    }
};

} // namespace

void InstallPlaylistDocumentView()
{
    // The view is handed over by address, so the object has to outlive this call; as a local
    // static it does, and a repeated call passes the same object again.
    static MainWindowDocument document;
    setPlaylistDocumentView(&document);
}
