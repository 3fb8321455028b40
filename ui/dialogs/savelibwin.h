// The copy to folder window: the options of copying (or moving) the audio
// files of one playlist into a base folder arranged by artist and album.
// "Copy" or Return asks for the base folder (a sub-folder named after the
// playlist's letters and digits, "Audio file copy" when none, with "Create
// Sub Folder" on), runs the copy and closes; "Cancel" or Escape only
// closes. Every opening starts from the same states: "Create Sub Folder" on,
// the other boxes off, the first folder scheme. One shared instance, in the
// modal frame.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include "platform/folderitem.h"

#include <array>
#include <cstdint>

class CheckBoxsc;
class DWindowBar;
class Popupsc;
class dialogbutton;
class dtProgressBarsc;
class labelsc;
class plitli;

class savelibwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 390;
    static constexpr int windowHeight = 293;

    static platform::Ref<savelibwin> instance();
    static bool exists();

    savelibwin();

    // Remembers the playlist, sets the initial states and shows the window.
    void Construct(const platform::Ref<plitli>& playlist);
    // Asks for the base folder and runs the copy into it.
    void Start();
    void Closer();
    // The copy run into the base folder; with quiet 0 it ends with its
    // messages for failed copies and missing files.
    void StCont(const platform::Ref<platform::FolderItem>& base, std::int64_t quiet);

    bool adders() override;
    void keydown(const QString& key) override;

    platform::Ref<plitli> pl;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<Popupsc> modepop;
    platform::Ref<CheckBoxsc> deletebox;
    platform::Ref<CheckBoxsc> changebox;
    platform::Ref<CheckBoxsc> duplbox;
    platform::Ref<CheckBoxsc> compbox;
    platform::Ref<CheckBoxsc> movebox;
    platform::Ref<CheckBoxsc> subbox;
    platform::Ref<dtProgressBarsc> prog;
    platform::Ref<labelsc> label1;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> copybutton;

private:
    void copyAndClose();
};
