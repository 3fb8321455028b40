// The question dialog: a message of a few lines, one to three buttons and,
// when asked for, the check box "Select For Any Following Items". A button,
// Escape or Return stores the chosen index in savem and hides the window,
// which ends the modal showing its opener waits in; the opener reads the
// answer and closes it with Closer. Each question makes a new one.
#pragma once

#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <array>
#include <cstdint>

class CheckBoxsc;
class labelscMultiLine;

class messaskwin : public DrawnDialog {
public:
    // A member of the button row; its index is its place in bb.
    class bb : public dialogbutton {
    public:
        using dialogbutton::dialogbutton;
    };

    static constexpr int windowWidth = 430;
    static constexpr int windowHeight = 150;

    messaskwin();

    // Background, message, check box mode, build, focus, unlock, draw.
    void Construct(const QString& message, std::int64_t checkMode);
    // Stores the index and hides the window.
    void Save(std::int64_t index);
    // Tears the canvas down and closes the window.
    void Closer();

    bool adders() override;
    void keydown(const QString& key) override;
    // Closed by the platform, the dialog answers as Escape does.
    void closeRequested() override;

    // ---- Properties ----------------------------------------------------
    std::int64_t addcheckboxv = 0; // 1: the check box shows
    std::int64_t escn = 1;         // the button Escape chooses
    std::int64_t returnn = 0;      // the button Return chooses
    std::int64_t savem = 0;        // the chosen button

    // ---- Controls --------------------------------------------------------
    std::array<platform::Ref<bb>, 3> buttons;
    platform::Ref<labelscMultiLine> tt;
    platform::Ref<CheckBoxsc> checker;
};
