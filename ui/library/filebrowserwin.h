// The "File Browser" window: the user walks the volumes and folders in a
// locations list and a file list, previews audio files on a small player
// strip, collects files and folders in an add list and hands them to the
// library import ("add to library" into the main window's folder-add worker)
// or, opened for the first launch, to the start-up import, with the import
// mode of the "Faster:" pop-up ("filebrowser modepop").
//
// A drawn dialog of 960 x 570 on its host canvas `Main`, centred on the main
// screen, one shared instance made on first use and discarded at close. The
// lists keep no rows of their own: every row's text, icon and selection lives
// in the window's arrays, and the lists ask the window through the handlers
// below, named after the control and its event. The handlers live by concern
// in ui/library/filebrowser/: fbwloading.cpp (folders, path pop-up,
// locations rows), fbwlocations.cpp, fbwfilelist.cpp, fbwaddlist.cpp (and
// Done), fbwpreview.cpp; the list, host, pop-up and button classes that
// forward to them in fbwparts.h.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

class DMenu;
class DWindowBar;
class GrophicsCustom;
class InternalDragItem;
class Pocture;
class fileListMBSV;
class labelsc;
class plisterScrollBarsc;
class ppla;
class ppreviewView;
class windowm;
namespace platform {
class DragItem;
class Timer;
} // namespace platform
namespace fbwparts {
class Button;
class List;
class Popup;
class View;
} // namespace fbwparts

class compLayer;
class piclistsc;

class FileBrowserWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 960;
    static constexpr int windowHeight = 570;

    static platform::Ref<FileBrowserWin> instance();
    static bool exists();
    // Clears filemod::fileBrowserVisible and closes the shared window, if
    // there is one.
    static void Closewin();

    FileBrowserWin();
    ~FileBrowserWin() override;

    // ---- Construction, canvas and window events ---------------------------
    // Builds the interface (fits the window to the screen, sets the preview
    // player up unless firstLaunch, places the controls, loads the
    // locations and the last location, or the Desktop). The caller shows the
    // window afterwards.
    void Construct(bool firstLaunch);
    // The same for an image list panel, which Done hands what was chosen
    // to (its addFiles) instead of importing it.
    void Construct(bool firstLaunch, const platform::Ref<piclistsc>& panel);
    // Builds and shows the shared window for the composition document: Done
    // adds what the user collects to it as tracks.
    static void ShowForDocument(compLayer& document);
    bool adders() override;
    void keydown(const QString& key) override;
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& parent) override;
    void closeRequested() override;
    void DropObject(const platform::Ref<platform::DragItem>& item) override { Event_DropObject(item); }
    bool Main_adders();
    void Main_MenuSelection(const platform::Ref<DMenu>& menu);
    // The Edit menu's Select All, Paste and Copy go to the window base's
    // handlers, which hand them to the canvas and its focused control.
    void AddMenuHandlers(windowm& target);
    // Escape cancels, keypad Enter (not Return) runs Done; false always.
    bool Event_keyDown(const QString& key);
    // The clean-up of every close: the preview player goes, the lists lose
    // their hosts.
    void Event_cancelClose();
    // Stores the import mode and closes (first launch: through the start-up
    // import).
    void Cancel();

    // ---- Folder loading (fbwloading.cpp) ------------------------------------
    // Lists the folder (none: the mounted volumes); goingBack decides where
    // the descent through a folder holding one subfolder and nothing listed
    // leads.
    void LoadFolder(const platform::Ref<platform::FolderItem>& folder, bool goingBack);
    void ChangeParent(std::int64_t levels);
    void Openfolder();
    void LoadLocations();
    // The volume, folder or file of the file-list row; none for a row
    // outside the rows.
    platform::Ref<platform::FolderItem> FolderItemListRetrieve(std::int64_t row) const;
    // The volume root the folder is, for the path and the way up.
    static bool isVolumeRoot(const platform::Ref<platform::FolderItem>& folder);

    // ---- Locations list (fbwlocations.cpp) ----------------------------------
    bool LocationsList_CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t x,
                                           std::int64_t y, std::int64_t width, std::int64_t height);
    bool LocationsList_CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                     std::int64_t inset, std::int64_t baseline, std::int64_t x, std::int64_t y);
    void LocationsList_DragEnter(const platform::Ref<InternalDragItem>& item);
    void LocationsList_DragOver(std::int64_t y, const platform::Ref<InternalDragItem>& item);
    void LocationsList_DragExit();
    void LocationsList_Change();
    void LocationsList_DropObject(const platform::Ref<InternalDragItem>& item);
    bool LocationsList_DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row);
    bool LocationsList_KeyDown(const QString& key);
    void parentbutton_UpActionValid();

    // ---- File list (fbwfilelist.cpp) ----------------------------------------
    bool FileList_CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t x,
                                      std::int64_t y, std::int64_t width, std::int64_t height);
    bool FileList_CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                std::int64_t inset, std::int64_t baseline, std::int64_t x, std::int64_t y);
    bool FileList_GetRowSelection(std::int64_t row) const;
    void FileList_RowSelectionChanged(std::int64_t row, bool selected);
    void FileList_Change();
    void FileList_DoubleClick();
    bool FileList_KeyDown(const QString& key);
    QString FileList_rowtexte(std::int64_t row) const;
    bool FileList_DragRow(const platform::Ref<InternalDragItem>& item);
    void FilePopup_ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);

    // ---- Add list and hand-over (fbwaddlist.cpp) ----------------------------
    bool AddList_CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t x,
                                     std::int64_t y, std::int64_t width, std::int64_t height);
    bool AddList_CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                               std::int64_t inset, std::int64_t baseline, std::int64_t x, std::int64_t y);
    bool AddList_GetRowSelection(std::int64_t row) const;
    void AddList_RowSelectionChanged(std::int64_t row, bool selected);
    void AddList_DoubleClick();
    bool AddList_KeyDown(const QString& key);
    bool AddList_DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row);
    void AddList_DropObject(const platform::Ref<InternalDragItem>& item);
    void modepop_ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);
    // Items dropped from outside the program: the first one's folder (a
    // folder itself, or a file's parent) opens in the file list; nothing is
    // added to the add list.
    void Event_DropObject(const platform::Ref<platform::DragItem>& item);
    void SelectionToAddList();
    void InsertToAddList(std::int64_t row, const QList<platform::Ref<platform::FolderItem>>& items);
    void LoadAddList();
    void RemoveSelectedAddList();
    // Hands the add list (or, when it is empty, the file list's selection)
    // over with the import mode.
    void Done();

    // ---- Preview (fbwpreview.cpp) -------------------------------------------
    void playpreviewset(std::int64_t mode);
    void PlayPreview(const platform::Ref<platform::FolderItem>& file);
    void Timer1_Action();

    // ---- Properties -----------------------------------------------------------
    QList<platform::Ref<platform::FolderItem>> AddItemList;
    QList<bool> AddItemListSelected;
    platform::Ref<platform::FolderItem> CurrentFolder;
    platform::Ref<Pocture> FileIcon;
    platform::Ref<Pocture> FileIconSel;
    bool FirstLaunch = false;
    // The image list panel the window was opened for, or nothing.
    platform::WeakRef<piclistsc> weblist;
    // The composition document whose editor opened the window: Done adds
    // the collection to it as tracks of its current part and unbinds it.
    platform::WeakRef<compLayer> clp;
    platform::Ref<fileListMBSV> Folder;
    platform::Ref<Pocture> FolderIcon;
    platform::Ref<Pocture> FolderIconSel;
    QList<bool> FolderitemDirectory;
    QList<std::int64_t> FolderItemIndex;
    QList<bool> FolderItemListSelected;
    QStringList FolderitemName;
    // A folder's absolute path to "scroll position/selected row", written
    // when the folder is left.
    QHash<QString, QString> FolderPositionDict;
    std::int64_t heightdif = 0;
    std::int64_t lastlistn = -1;
    platform::Ref<platform::FolderItem> lastfprev;

    // ---- Controls, in the order they are made ------------------------------
    platform::Ref<DWindowBar> Bar;
    platform::Ref<fbwparts::List> LocationsList;
    platform::Ref<fbwparts::View> LocationsListView;
    platform::Ref<plisterScrollBarsc> LocationsListScrollbar;
    platform::Ref<fbwparts::List> FileList;
    platform::Ref<fbwparts::View> FileListView;
    platform::Ref<plisterScrollBarsc> FileListScrollbar;
    platform::Ref<fbwparts::List> AddList;
    platform::Ref<fbwparts::View> AddListView;
    platform::Ref<plisterScrollBarsc> AddListScrollbar;
    platform::Ref<labelsc> LocationsCaption;
    platform::Ref<labelsc> AddCaption;
    platform::Ref<fbwparts::Popup> FilePopup;
    platform::Ref<fbwparts::Button> addbutton;
    platform::Ref<fbwparts::Button> cancelbutton;
    platform::Ref<fbwparts::Button> plusbutton;
    platform::Ref<fbwparts::Button> minusbutton;
    platform::Ref<fbwparts::Button> parentbutton;
    platform::Ref<ppreviewView> preview;
    platform::Ref<platform::Timer> Timer1;
    platform::Ref<fbwparts::Popup> modepop;
    platform::Ref<ppla> PreviewPlayer;

private:
    void storeMode();
    // The folders already entered by the load that runs, by canonical path,
    // and its depth: a link back to an ancestor ends the descent.
    QSet<QString> descentSeen_;
    int descentDepth_ = 0;
};
