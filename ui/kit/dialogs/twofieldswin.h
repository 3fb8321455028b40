// The preset name and group window: "Name" and "Group" fields and the check
// box "Reset Fade Out Start", "OK" and "Cancel". It shows a two-field
// request (Globals::twoFieldsWinShow makes one): both texts selected whole,
// the check box as the request has it. OK or Return in either field answers
// the request as confirmed, Cancel or Escape as cancelled; the answer is
// handled while the window is still open, and a failure raised there leaves
// it open and usable. Tab moves between the fields. One shared instance,
// made afresh after each close.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <array>

class CheckBoxsc;
class TwoFieldsWindow;
class dialogbutton;
class dialogfield;
class labelsc;
namespace platform {
class Timer;
}

class twofieldswin : public DrawnDialog {
public:
    static constexpr int windowWidth = 500;
    static constexpr int windowHeight = 180;

    static platform::Ref<twofieldswin> instance();
    static bool exists();

    twofieldswin();
    ~twofieldswin() override;

    // Builds the canvas (once) and gives the first field the focus.
    void Construct();
    // Shows the request in this window.
    void Open(const platform::Ref<TwoFieldsWindow>& request);
    // Answers the request (true: OK or Return) with both texts and the
    // check box, then closes.
    void Save(bool confirmed);

    bool adders() override;
    // Closed by the platform: nothing is answered.
    void closeRequested() override { CloseWindow(); }

    platform::Ref<dialogbutton> donebutton;
    std::array<platform::Ref<dialogfield>, 2> NameField;
    std::array<platform::Ref<labelsc>, 2> nametitle;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<platform::Timer> Timer1;
    platform::Ref<CheckBoxsc> selectbool;

private:
    platform::Ref<TwoFieldsWindow> request_;
};
