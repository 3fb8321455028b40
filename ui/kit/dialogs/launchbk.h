// The backdrop shown while the program starts: a borderless window over the
// place where the main window will appear (the whole current screen in a
// full-screen start), showing the skin picture "full_opening" centred on
// the window colour (skin colour 17). It carries no host canvas, only a
// picture view that follows the window's size.
#pragma once

#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

#include <QRect>

class maskedimageview;

class LaunchBk : public windowm {
public:
    LaunchBk();

    // The shared backdrop, made (laid out, hidden) on first use.
    static LaunchBk* instance();
    static bool exists();

    // The start-up step's showing: the window colour, the frame (the current
    // screen in a full-screen start, which also switches the main window's
    // full-screen presentation on; else the main window's last frame kept
    // on that screen), then shown and painted at once.
    void ShowAtStart();
    // The frame for a start on that screen, with the main window's last
    // frame relative to the screen's origin: at least 50 pixels of width and
    // 70 of height stay on the screen, the left edge no nearer than 10
    // pixels to the screen's left and the top not above the screen's top.
    static QRect StartFrame(const windowmod::Screen& screen, bool fullscreen, int left, int top, int width,
                            int height);

    // Loads "full_opening" into the picture view.
    void pic_Open();

    maskedimageview* pic = nullptr;

protected:
    void Closed() override;
};
