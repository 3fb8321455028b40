// The single-location chooser: one folder (form 1, confirmed with "Select")
// or one file to save (form 2, "Save"), picked in the program's file chooser
// (FileBrowserModule::UIselectFolder). One shared instance; showing it
// returns at once, and the chooser comes up from the event loop. A
// confirmation with an action name keeps where the user was in
// FileBrowserModule::LastSingleLocation, and, unless the name is
// "returnto", keeps the chosen item in FileBrowserModule::SingleLocation and
// posts the action with the chooser to the main window's action buffer; with
// "returnto" the item goes straight to the receiving control's action.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class sc;
namespace platform {
class Timer;
}

class SingleFileBrowserWin : public platform::Object {
public:
    // The shared chooser, made on first use; it lets go of itself once the
    // user has answered.
    static platform::Ref<SingleFileBrowserWin> instance();
    static bool exists();

    SingleFileBrowserWin();
    ~SingleFileBrowserWin() override;

    // Prepares form 1 (a folder) or form 2 (a file to save).
    void Construct(std::int64_t form);
    // Prepares a named mode: "openfile" picks one file to open for the
    // control, under the action tag.
    void Construct(const QString& mode, const platform::Ref<sc>& receiver, const QString& tag);
    // Shows the chooser without waiting for the answer.
    void Show();
    // The user's answer: the chosen item, or nothing for a cancel.
    void Confirm(const platform::Ref<platform::FolderItem>& chosen);

    QString action;
    std::int64_t form = 1;
    // The named mode ("openfile"), and the control that receives the file.
    QString mode;
    platform::Ref<sc> returnTo;
    // With the action "returnto" the chosen item goes to returnTo's action
    // as code 55 with this key (the named mode).
    QString returnto_id;
    // The caption of the confirm button of the form.
    QString confirmCaption = QStringLiteral("Select");

private:
    void run();

    platform::Ref<platform::Timer> opener;
};
