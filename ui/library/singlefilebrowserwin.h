// The program's own chooser of one file or folder, drawn on its host canvas:
// "Locations" and "Previous" on the left, the shown folder's rows with its
// path pop-up and a parent button on the right, and at the bottom what the
// mode asks for (mode 0 open a file: the preview strip; 1 choose a folder:
// "New Fold"; 2 save: "New Fold", the name field, "File Name To" and "Open
// Folder"), with the accept and cancel buttons.
//
// Three ways of use, by `action`: empty, the chooser runs modally (the file
// dialogs, ui/library/filechooser/builtinchooser.h) and Done or Cancel only
// hide it, the answer left in `thefile`; a named action, Done keeps the item
// in FileBrowserModule::SingleLocation and posts the action with the chooser
// to the main window's action buffer, Cancel posts "<action> cancel";
// "returnto", Done hands the item to the control `returnto` (action 55).
// Both close the window, and nothing answers after it closed: each use posts
// at most once. One shared instance, made anew after each close.
//
// While the tests' chooser is in place (FileBrowserModule::SetChooser), Show
// answers a non-modal use through it instead of showing the window.
//
// The folder walking, the lists and the buttons are in
// ui/library/filechooser/.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

class CheckBoxsc;
class DWindowBar;
class Pocture;
class dialogbutton;
class editfieldsc;
class fileListMBSV;
class labelsc;
class plistertsyd;
class ppla;
class ppreviewView;
class sc;
namespace filechooser {
class ChooserFileList;
class ChooserHistoryList;
class ChooserLocationsList;
class ChooserNewFolderButton;
class ChooserPathPopup;
} // namespace filechooser
class windowm;
namespace platform {
class DragItem;
class Timer;
} // namespace platform

class SingleFileBrowserWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 660;
    static constexpr int windowHeight = 570;

    // The shared chooser, made on first use.
    static platform::Ref<SingleFileBrowserWin> instance();
    static bool exists();

    SingleFileBrowserWin();
    ~SingleFileBrowserWin() override;

    // Sets the chooser up for one use: 0 open a file, 1 choose a folder, 2
    // save under a name (others as 0). Callers set action, prompt, returnto
    // and returnto_id before, allfiles, selectfile and the name after.
    void Construct(std::int64_t mode);
    // A file to open for the control: action "returnto" with the id.
    void Construct(const QString& id, const platform::Ref<sc>& receiver, const QString& tag);
    // Shows the chooser without waiting (a named action or "returnto").
    void Show();

    void Done();
    void Cancel();
    void Closewin();
    void ChangeParent(std::int64_t levels);

    // ---- Folders (filechooser/chooserfolders.cpp) ----------------------
    // Shows the folder, or the "Computer" view for none; fromCaller 1 with
    // none does nothing.
    void LoadFolder(const platform::Ref<platform::FolderItem>& folder, bool goingUp, std::int64_t fromCaller);
    // The item of a row; none for a row outside the arrays (or -1).
    platform::Ref<platform::FolderItem> FolderItemListRetrieve(std::int64_t row) const;
    void Openfolder();
    void SelectItem(const platform::Ref<platform::FolderItem>& item);
    void LoadLocations();
    void LoadLocationshistory();
    void filenametonamefield();
    void PlayPreview(const platform::Ref<platform::FolderItem>& file);
    void playpreviewset(std::int64_t n);
    // The "New Fold" name window confirmed: a folder under a free variant
    // of the name in the shown folder, then selected. Nothing without a
    // shown folder or with an empty name.
    void newfoldbutton_asknameevent(const QString& tag, const QString& name);

    // ---- Canvas events ---------------------------------------------------
    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override { Cancel(); }
    // Whether the canvas has already answered the key being handled now
    // (Return, Enter, Escape): the focused list then leaves it alone.
    bool keyAnswered() const { return answeredKey; }
    void DropObject(const platform::Ref<platform::DragItem>& item) override { Event_DropObject(item); }
    // The first item dropped from outside: a folder is shown, a file shows
    // its folder; nothing else changes.
    void Event_DropObject(const platform::Ref<platform::DragItem>& item);
    // The Edit menu's Select All, Paste and Copy go to the window base's
    // handlers, which hand them to the canvas and its focused control (the
    // name field when it has the focus).
    void AddMenuHandlers(windowm& target);

    // ---- Properties --------------------------------------------------------
    QString action;
    platform::Ref<platform::FolderItem> CurrentFolder;
    platform::Ref<Pocture> FileIcon;
    platform::Ref<Pocture> FileIconSel;
    platform::Ref<fileListMBSV> Folder;
    platform::Ref<Pocture> FolderIcon;
    platform::Ref<Pocture> FolderIconSel;
    QList<bool> FolderitemDirectory;
    QList<std::int64_t> FolderItemIndex;
    std::int64_t FolderItemListSelected = 0;
    QList<QString> FolderitemName;
    bool FolderMode = false;
    QHash<QString, QString> FolderPositionDict;
    std::int64_t heightdif = 0;
    std::int64_t lastlistn = 0;
    platform::Ref<platform::FolderItem> thefile;
    QString prompt;
    std::int64_t nopreview = 0;
    std::int64_t modeset = 0;
    platform::Ref<platform::FolderItem> lastfprev;
    bool allfiles = false;
    bool selectfile = false;
    platform::Ref<sc> returnto;
    QString returnto_id;

    // ---- Controls --------------------------------------------------------
    platform::Ref<DWindowBar> Bar;
    platform::Ref<filechooser::ChooserLocationsList> LocationsList;
    platform::Ref<plistertsyd> LocationsListView;
    platform::Ref<filechooser::ChooserFileList> FileList;
    platform::Ref<plistertsyd> FileListView;
    platform::Ref<labelsc> LocationsCaption;
    platform::Ref<filechooser::ChooserPathPopup> FilePopup;
    platform::Ref<dialogbutton> addbutton;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> parentbutton;
    platform::Ref<ppla> PreviewPlayer;
    platform::Ref<ppreviewView> preview;
    platform::Ref<platform::Timer> Timer1;
    platform::Ref<filechooser::ChooserNewFolderButton> newfoldbutton;
    platform::Ref<editfieldsc> namfie;
    platform::Ref<CheckBoxsc> openfoldb;
    platform::Ref<dialogbutton> setnamebutton;
    platform::Ref<filechooser::ChooserHistoryList> LocationsListhistory;
    platform::Ref<plistertsyd> LocationsListViewhistory;
    platform::Ref<labelsc> LocationsCaptionhistory;

private:
    void CreateControls();
    void Timer1_Action();
    // A non-modal use answered by the tests' chooser.
    void answerThroughReplacement();
    // Done's steps after the candidate item is known.
    void accept(platform::Ref<platform::FolderItem> item);

    bool answeredKey = false;
    platform::Ref<platform::Timer> opener;
};
