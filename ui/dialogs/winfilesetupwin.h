// The first run's choice of music sources: "Songs and Playlists from
// iTunes" (iTunesRadio) or files and folders chosen by hand (ManualRadio),
// one of them selected at a time, with "Cancel" and "Done". Done and Return
// answer App::AfterFileSetupWin(0), Cancel and Escape
// App::AfterFileSetupWin(1), which reads the choice and closes the window.
// One shared instance.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

class dialogbutton;
class labelsc;
class Radiosc;

class winfilesetupwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 420;
    static constexpr int windowHeight = 150;

    static platform::Ref<winfilesetupwin> instance();
    static bool exists();

    winfilesetupwin();

    // Builds and draws the canvas; the manual choice is selected.
    void Construct();
    bool adders() override;
    void keydown(const QString& key) override;

    platform::Ref<labelsc> capt;
    platform::Ref<Radiosc> iTunesRadio;
    platform::Ref<Radiosc> ManualRadio;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> donebutton;
};
