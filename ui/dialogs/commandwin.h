// The command selector ("Misc Functions..."): a group ("Functions" or
// "Other") and a command of that group in two pop-ups; "OK" or Return runs
// the command and closes, "Cancel" or Escape only closes. It always opens
// on "Functions" with its first command; the setting "command selector"
// follows the command row. The two deleting commands act only inside a
// settings root that may be deleted (prefmo::isDeletableSettingsRoot), and
// remove links found there as links. One shared instance, in the modal
// frame.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"
#include "ui/kit/menus/popupsc.h"

#include <functional>

class DWindowBar;
class dialogbutton;

class commandwin : public DrawnDialog {
public:
    static platform::Ref<commandwin> instance();
    static bool exists();

    commandwin();

    // Prepares the window; the opener shows it afterwards.
    void Construct();
    void Show() { ShowModeless(); }
    // Fills the command pop-up with the group's commands, the first chosen.
    void loadselector();
    // Runs the command the command pop-up shows.
    void Save();
    // Runs the command first when run is true; then closes.
    void Close(bool run);

    // "Delete previous version user data folders" and "Erase App Data and
    // Close...".
    static void DeleteOldVersionFolders();
    static void EraseAppDataAndClose();

    bool adders() override;
    void keydown(const QString& key) override;

    class Choice : public Popupsc {
    public:
        void Changed(std::int64_t row) override
        {
            if (changed)
                changed(row);
        }
        std::function<void(std::int64_t)> changed;
    };

    platform::Ref<DWindowBar> Bar;
    platform::Ref<Choice> mainpop;
    platform::Ref<Choice> selector;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> donebutton;
};
