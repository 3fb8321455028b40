// The export playlists window: the current library's playlists and folders
// as an indented folder tree on the left ("Playlists"), the playlists and
// folders picked for export on the right ("Export (Single File)"). The
// arrow buttons move the selected rows across and out again; "OK" hands the
// export list to the export, which asks where to save once the window has
// closed; "Cancel" and Escape close the window and export nothing. One
// window at a time; asked for again, the open one is built afresh from the
// library and keeps its export list.
//
// Both lists are owner-drawn: the window keeps their rows in parallel
// arrays, row i being element i, and the lists paint and select through it.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DWindowBar;
class InternalDragItem;
class Pocture;
class labelsc;
class plisterScrollBarsc;
class plitli;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace exportplaylistsparts {
class List;
class View;
} // namespace exportplaylistsparts

class ExportPlaylistsWin : public platform::Object {
public:
    static constexpr int windowWidth = 698;
    static constexpr int windowHeight = 570;
    // Pixels of indent per folder level in the source list.
    static constexpr int indentStep = 8;

    ExportPlaylistsWin();
    ~ExportPlaylistsWin() override;

    // The open window, or a new one.
    static platform::Ref<ExportPlaylistsWin> instance();
    static bool exists();
    // What the File menu's "Export Playlists..." does: the window (the open
    // one or a new one) is built and shown.
    static platform::Ref<ExportPlaylistsWin> Open();

    // Places the controls, sets up both lists, fills the source list from
    // the library and draws the window once.
    void Construct();

    // The source list from the library: top-level entries in library order,
    // each followed at once by what lies inside it.
    void LoadFolder();
    // Appends the playlist at the depth, then its contents one level deeper.
    void Addplaylist(const platform::Ref<plitli>& playlist, std::int64_t depth);
    // The selected source rows, in row order, onto the end of the export list.
    void SelectionToAddList();
    // Appends the playlists to the export list, whatever the position;
    // afterwards no export row is selected.
    void InsertToAddList(std::int64_t position, const QList<platform::Ref<plitli>>& playlists);
    // One export row per element of AddItemList, without redrawing.
    void LoadAddList();
    // Removes the selected export rows; the first selected row's place stays
    // the current row where the list still reaches it.
    void RemoveSelectedAddList();
    // "OK": with entries, fills ExportModule::ExportList, posts "export list"
    // and closes; with none, nothing happens.
    void Done();
    // Closes without exporting.
    void Cancel();
    void Closewin();

    // Keys that no list took: Escape cancels.
    bool Event_keyDown(const QString& key);

    windowm* window() const;
    bool closed() const { return !win; }

    // The source list's rows.
    QList<platform::Ref<plitli>> FolderItemList;
    QList<bool> FolderitemDirectory;
    QList<std::int64_t> FolderItemListDistance;
    QList<bool> FolderItemListSelected;
    // The export list's rows.
    QList<platform::Ref<plitli>> AddItemList;
    QList<bool> AddItemListSelected;

    platform::Ref<Pocture> FileIcon;
    platform::Ref<Pocture> FileIconSel;
    platform::Ref<Pocture> FolderIcon;
    platform::Ref<Pocture> FolderIconSel;

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<exportplaylistsparts::List> FileList;
    platform::Ref<exportplaylistsparts::View> FileListView;
    platform::Ref<plisterScrollBarsc> FileListScrollbar;
    platform::Ref<exportplaylistsparts::List> AddList;
    platform::Ref<exportplaylistsparts::View> AddListView;
    platform::Ref<plisterScrollBarsc> AddListScrollbar;
    platform::Ref<labelsc> AddCaption;
    platform::Ref<dialogparts::Button> addbutton;
    platform::Ref<dialogparts::Button> cancelbutton;
    platform::Ref<dialogparts::Button> plusbutton;
    platform::Ref<dialogparts::Button> minusbutton;
    platform::Ref<labelsc> filecaption;

private:
    void layout();
    void Main_adders();
    // Every close: the lists and bars let go of their hosts and the canvas
    // of its controls.
    void Event_cancelClose();

    std::unique_ptr<dialogparts::Frame> win;
};
