// The help window: one floating window at a time, white, on one canvas
// `Main`. "where?" switches the main window's where mode (its labelled
// panels hide their controls until the pointer is over them) and writes the
// panels' help labels; "Minimize" collapses the window to a "Show" button in
// the bottom-right corner of the screen and "Show" brings it back. A text
// view with an empty help document and its scroll bar, a section and a
// topic pop-up (both empty), and a font and a size pop-up whose choices are
// only stored, as "help font" and "help size" when the window closes. The
// placement lives in "help l", "help t" (offsets from the current screen's
// top left, 80 and 120 when unset), "help w" and "help h" (700 x 670),
// stored as the user moves or resizes the normal window.
// windowmod::helpwinVisible is true from Construct until the window closes.
#pragma once

#include "ui/kit/windows/windowm.h"

#include "platform/ref.h"

#include <QRect>
#include <QStringList>

#include <array>
#include <cstdint>

class Popupsc;
class ZembrioScrollbarsc;
class genbutsc;
class helpviewersc;
class pgui;
namespace platform {
class Timer;
}

class helpWin : public windowm {
public:
    helpWin();
    ~helpWin() override;

    // The one instance, made when none is open.
    static helpWin* instance();
    static bool exists();

    // The offered fonts and sizes, in their rows' order.
    static QStringList fonts();
    static QStringList sizes();

    // Links the view and its document, places the window, fills the
    // pop-ups, builds the canvas, lays the window out and marks it open.
    void Construct();
    // True collapses the window to its "Show" button, false restores the
    // stored placement and the full layout.
    void Minimizer(bool value);
    // Writes the help labels of the main window's panels.
    static void UpdateHelpLabels();
    // Unlinks view and document, releases the canvas, stores font and size.
    void Closer();

    bool minimized = false;
    // Set while Minimizer(false) lays the window out: moves and resizes are
    // the layout's own then.
    bool minimtemp1 = false;

    platform::Ref<pgui> Main;
    platform::Ref<ZembrioScrollbarsc> FieldScrollbar;
    platform::Ref<helpviewersc> view;
    // The section (0) and topic (1) pop-ups.
    std::array<platform::Ref<Popupsc>, 2> popup;
    platform::Ref<Popupsc> fpop;
    platform::Ref<Popupsc> spop;
    platform::Ref<genbutsc> minim;
    platform::Ref<genbutsc> whereb;
    // Every 40 ms the view's pending wheel scrolling.
    platform::Ref<platform::Timer> Timer1;

protected:
    // The close request runs Closer and never refuses.
    bool cancelClose(bool quitting) override;
    void Closed() override;
    void Moved() override;
    void Resized() override;

private:
    void Main_adders();
    void minim_UpActionValid();
    void whereb_UpActionValid();
    void placeFromSettings();
    // The window's area (without its frame) as the layout last left it: a
    // move or resize event that finds it so is the layout's own, delivered
    // late (when the window is first shown).
    QRect laidOut_;
};
