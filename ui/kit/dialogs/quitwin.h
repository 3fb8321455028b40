// The quit confirmation: "Are you sure you want to quit Zembrio?" with
// "Cancel" and "Yes" over the main window's skin background. Yes records
// the confirmation, hides the window and asks the platform to quit again;
// Cancel or Escape (the only key it takes) closes it and the program runs
// on. One shared instance.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

class DWindowBar;
class FitPoctureToThis;
class dialogbutton;
class labelsc;

class QuitWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 442;
    static constexpr int windowHeight = 155;

    // The shared window, made on first use; nothing is made by `exists`.
    static platform::Ref<QuitWin> instance();
    static bool exists();

    QuitWin();

    // Prepares the window: icon, background, canvas, texts, one draw.
    void Construct();
    void Yes();
    void Cancel();

    bool adders() override;
    void keydown(const QString& key) override;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<FitPoctureToThis> ZembrioLogo;
    platform::Ref<labelsc> capt;
    platform::Ref<labelsc> alert;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> yesbutton;
};
