// The slideshow window: a thin frame over a whole screen that hosts one
// canvas holding the slideshow view (slideshowview.h), drives the view from
// a 26 ms timer, keeps the display awake while it is open, and turns
// Escape and a double click into the image list panel's start/stop toggle.
// The image list panel (piclistsc) makes it on demand, keeps it in runWin,
// and starts, stops and closes it.
#pragma once

#include "platform/gui/window.h"
#include "platform/ref.h"

#include <QString>

class pgui;
class piclistsc;
class slideShowView;
namespace platform {
class Timer;
}

class slideshowwin : public platform::Window, public platform::Object {
public:
    static constexpr int timerPeriod = 26; // ms

    slideshowwin();
    ~slideshowwin() override;

    // Makes the view and the canvas tree, draws once and fits the window to
    // the chosen screen.
    void Construct(const platform::Ref<piclistsc>& panel);
    // The view's tick, then the display is kept awake.
    void Timer1_Action();
    // Escape toggles the show; every key answers false.
    bool Event_KeyDown(const QString& key);
    // Lets go of the view and the canvas and closes the window.
    void Closer();
    void DoubleClicked();
    // Fits the window to the whole chosen screen, the view to the window,
    // and takes the show's background colour.
    void Resized() override;
    void Started();
    void Stopped() {}
    void UpdColor();
    void UpdLoop();

    platform::Ref<slideShowView> slideshowviewp;
    // The panel that owns the window; weak, since the panel holds the
    // window.
    platform::WeakRef<piclistsc> weblist;
    platform::Ref<pgui> main;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void Closed() override;

private:
    void fit();
    platform::Ref<platform::Timer> Timer1;
    bool fitting_ = false;
};
