// The window that steps through the dated copies of the default main
// playlist and keeps the one chosen. Opening takes a copy of the playlist
// as it stands (the newest, "Current") and restores the copy chosen at the
// previous closing; every step ("<", ">", ten back "0", ten on "> 10", the
// arrow keys) wraps around and restores the copy shown at once. OK or
// Return keeps it; closing on "Current" drops that copy again. One shared
// instance, in the modal frame.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <cstdint>

class DWindowBar;
class dialogbutton;
class labelsc;

class defaultplaylistrestorewin : public DrawnDialog {
public:
    static constexpr int windowWidth = 362;

    static platform::Ref<defaultplaylistrestorewin> instance();
    static bool exists();

    defaultplaylistrestorewin();

    // Takes the copy of the main playlist, lays the window out and restores
    // the copy to open on. The argument is not used.
    void Construct(std::int64_t mode);
    void Show() { ShowModeless(); }
    // Shows copy ind1 and restores it into the main playlist.
    void load();
    void nextled(std::int64_t steps);
    void prevled(std::int64_t steps);
    // Keeps the copy shown and closes.
    void closewindow();

    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override { closewindow(); }

    std::int64_t ind1 = 0;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> datetext;
    platform::Ref<labelsc> IndexText;
    platform::Ref<dialogbutton> PrevLedButton1;
    platform::Ref<dialogbutton> PrevLedButton;
    platform::Ref<dialogbutton> OKButton;
    platform::Ref<dialogbutton> NextLedButton;
    platform::Ref<dialogbutton> NextLedButton1;

private:
    std::int64_t lastIndex() const;
};
