// A small dialog that hosts one panel of the program's own controls above an
// "OK" and a "Cancel" button. Opening it calls the caller's opening step
// (the panel loads what it shows) before the window appears; either button,
// Return or Escape hands the panel's owner 1 (OK) or 0 (Cancel) and closes
// the window. Closing it by the platform counts as Cancel.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <cstdint>
#include <functional>

class dialogbutton;
class scContainer;

class paneldialog : public DrawnDialog {
public:
    // The panel keeps its own size; the buttons go below it.
    paneldialog(const platform::Ref<scContainer>& panel, std::function<void()> opening,
                std::function<void(std::int64_t)> okCancel);

    // Runs the opening step, builds the window once and shows it.
    void Open();
    // Answers 1 (OK) or anything else (Cancel), then closes.
    void Answer(std::int64_t button);

    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override { Answer(0); }

    platform::Ref<scContainer> panel;
    platform::Ref<dialogbutton> okbutton;
    platform::Ref<dialogbutton> cancelbutton;

private:
    std::function<void()> opening_;
    std::function<void(std::int64_t)> okCancel_;
    bool built_ = false;
};
