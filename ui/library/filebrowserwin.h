// The file browser window, as far as the program has it yet: it offers the
// items its caller chose (`selection`; browsing comes with the browser
// itself), with "Cancel" and "Done". Both store the import mode
// ("filebrowser modepop") and copy it to FileBrowserModule's import mode.
// Done moves the selection into FileBrowserModule::AddList; opened for the
// first launch, Done and Cancel both go on with App::StartFileImportThread,
// otherwise they close the window. Escape answers Cancel, Return Done. One
// shared instance.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QList>

#include <cstdint>

class dialogbutton;
class labelsc;

class FileBrowserWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 500;
    static constexpr int windowHeight = 140;

    static platform::Ref<FileBrowserWin> instance();
    static bool exists();
    // Closes the window when it is open.
    static void Closewin();

    FileBrowserWin();

    // Builds and draws the canvas; firstLaunch sets FirstLaunch.
    void Construct(bool firstLaunch);
    void Done();
    void Cancel();

    bool adders() override;
    void keydown(const QString& key) override;

    bool FirstLaunch = false;
    // The mode pop-up's choice: 0 "Normal", 1 "Skip Tags", 2 "Skip Tags and
    // Duration", 3 "Skip Duration".
    std::int64_t modepop = 0;
    // The chosen files and folders, in order.
    QList<platform::Ref<platform::FolderItem>> selection;

    platform::Ref<labelsc> capt;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> donebutton;

private:
    void storeMode();
};
