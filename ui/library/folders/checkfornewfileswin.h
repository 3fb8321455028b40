// The watched folders window: the folders the current library checks for
// new audio files, under "Locations to Check", with "Add a Folder" (through
// the program's own folder chooser), "Remove" for the current row and "OK"
// (or Return), which stores the list and, when it holds a folder, starts the
// check for new files. The list edited is the library's own array, so every
// change takes effect at once. One shared window, made again after it has
// closed.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class DWindowBar;
class labelsc;
class plitLibrary;
class Pocture;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace checkfornewfilesparts {
class List;
class View;
} // namespace checkfornewfilesparts

class CheckForNewFilesWin : public platform::Object {
public:
    static constexpr int windowWidth = 532;
    static constexpr int windowHeight = 320;

    CheckForNewFilesWin();
    ~CheckForNewFilesWin() override;

    // The open window, or a new one.
    static platform::Ref<CheckForNewFilesWin> instance();
    static bool exists();

    // The main window's check for new files: queues the watched folders for
    // its folder-add worker and shows the folder-add progress window. "OK"
    // calls it when the list holds a folder; nothing until one is installed.
    static std::function<void()> CheckForNewFiles;

    // The main window's action buffer: the folder chooser's answer to "Add
    // a Folder" ("check for new files folder", with the chosen item in
    // FileBrowserModule::SingleLocation, or the same followed by " cancel")
    // adds the folder and shows this window again. False for other names.
    static bool ChooserAction(const QString& action);

    // Sets the window up for the current library and draws it.
    void Construct();
    void Show();
    // Appends the folder (nothing for none) and its row.
    void AddFolder(const platform::Ref<platform::FolderItem>& folder);
    // "Add a Folder": opens the folder chooser and hides this window.
    void AddFolderButton_UpActionValid();
    // "Remove": the current row and its folder go.
    void RemoveButton_UpActionValid();
    // "OK": stores the list, runs the check when it is not empty, closes.
    void Done();
    // Return runs Done; false always.
    bool Event_keyDown(const QString& key);

    // The text a folder's row shows: its URL path without
    // "file://localhost" and with "%20" as blanks.
    static QString rowText(const platform::Ref<platform::FolderItem>& folder);
    // The list's current row; -1 for none.
    std::int64_t current() const;

    windowm* window() const;
    bool closed() const { return !win; }

    // The list being edited: the watched folders of the library that was
    // current at Construct, the library's own array; nothing before.
    QList<platform::Ref<platform::FolderItem>>* TempArray() const;
    platform::Ref<plitLibrary> library;
    platform::Ref<Pocture> rowfoldericon;

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> LocationCaption;
    platform::Ref<dialogparts::Button> AddFolderButton;
    platform::Ref<dialogparts::Button> RemoveButton;
    platform::Ref<checkfornewfilesparts::View> FileListView;
    platform::Ref<checkfornewfilesparts::List> FileList;
    platform::Ref<dialogparts::Button> donebutton;

private:
    void layout();
    void Main_adders();
    // The list and its bar let go of the host; the canvas is taken down.
    void Event_cancelClose();

    // While the chooser is up: shows this window again once the chooser
    // has gone without an answer.
    void awaitChooser();

    std::unique_ptr<dialogparts::Frame> win;
    bool built = false;
    bool choosing = false;
};
