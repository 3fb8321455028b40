// A drawn window that carries one panel below a skinned title strip, sized
// to the panel (its width, its height plus the strip's 16 pixels), with a
// repeating timer that drives the panel's periodic pass. The record-to-new-
// file and batch export windows are made of it.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <functional>

class DWindowBar;
class scContainer;
namespace platform {
class Timer;
}

class PanelWindow : public DrawnDialog {
public:
    static constexpr int barHeight = 16;

    ~PanelWindow() override;

    // Sizes the window to the built panel, builds the canvas (the strip at
    // 0, 0, the panel at 0, 16), draws it and gives it the keyboard focus.
    void placePanel(const platform::Ref<scContainer>& panel);
    // Stops the timers and closes the window.
    void closePanelWindow();

    bool adders() override;

    platform::Ref<DWindowBar> bar;
    platform::Ref<scContainer> panel;
    platform::Ref<platform::Timer> Timer1;

protected:
    // The window in its frame, with Timer1 at the period running pass.
    PanelWindow(DialogFrame frame, int width, int height, std::int64_t period, std::function<void()> pass);
};
