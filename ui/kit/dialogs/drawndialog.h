// The skeleton every drawn dialog shares: a fixed-size window titled
// "Zembrio" in one of three frame kinds, filled by one host canvas `Main`
// made with both drawing locks on. `ConstructCanvas` gives the canvas its
// background picture of the window's size, builds it (which raises
// `adders`, where the dialog places its controls), gives it the keyboard
// focus, clears the locks and draws it once. `CloseWindow` tears the canvas
// down before the window closes and lets the window go (deleteLater).
//
// A dialog runs modally in a nested event loop that ends when its window is
// hidden or closed, or shows modeless and returns at once.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <functional>

class DMenu;
class QEventLoop;
class dialogbutton;
class genbutsc;
class pgui;
class windowm;
namespace platform {
class DragItem;
}

// The window frames of the dialogs.
enum class DialogFrame {
    Modal,    // the modal-dialog frame, application modal
    PlainBox, // no title bar or border
    Floating, // a tool window above the ordinary ones
};

class DrawnDialog : public platform::Object {
public:
    ~DrawnDialog() override;

    // The window's and canvas's size now (the layout step may grow them).
    int Width() const;
    int Height() const;
    // Resizes the window and its canvas, keeping the size fixed.
    void SetSize(int width, int height);
    windowm* window() const;

    // The layout step's end: background picture, build (once), focus,
    // unlock, draw. A picture smaller than the window the layout left is
    // made again at the window's size.
    void ConstructCanvas();
    // A button's caption: set before the canvas is built, rendered again
    // through ReLabel once the button is on it.
    void Caption(const platform::Ref<genbutsc>& button, const QString& caption) const;
    // Attaches the handler to the button's click; the dialog stays alive
    // while it runs, also when the handler closes it.
    void OnClick(const platform::Ref<dialogbutton>& button, std::function<void()> handler);

    // Shows the window modally and returns once it is hidden or closed.
    void RunModal();
    // Shows the window and brings it to the front; returns at once.
    void ShowModeless();
    // Hides the window; a modal run ends.
    void Hide();
    bool IsVisible() const;
    // Tears the canvas down, closes the window and lets it go; runs the
    // close hooks (a shared instance's holder lets go of the dialog). Once
    // only: later calls do nothing.
    void CloseWindow();
    bool IsClosed() const { return closed_; }

    // Called once when the dialog closes (its holder resets itself).
    std::function<void(DrawnDialog*)> whenClosed;

    // The host canvas that fills the window.
    platform::Ref<pgui> Main;

    // ---- Events for the dialogs --------------------------------------
    // The canvas's adders event: place the controls; the answer is returned
    // to the canvas.
    virtual bool adders() { return false; }
    // Every key that reaches the canvas, before its focused control.
    virtual void keydown(const QString&) {}
    // A press of one of the canvas's standard buttons (pgui::AddTwoButtons),
    // by its label.
    virtual void buttonpressede(const QString&) {}
    // A press on the canvas that hit no control, at that point.
    virtual bool mousedownps(std::int64_t, std::int64_t) { return false; }
    // A choice in a menu the canvas showed that no control takes back.
    virtual void MenuSelection(const platform::Ref<DMenu>&, const platform::Ref<DMenu>&) {}
    // Files or folders dragged in from outside the program and dropped on
    // the window (the canvas takes drops of every file type, "any"); the
    // default ignores them.
    virtual void DropObject(const platform::Ref<platform::DragItem>&) {}
    // A close of the window by the platform (not through CloseWindow); the
    // default closes the dialog.
    virtual void closeRequested() { CloseWindow(); }
    // The window became the active window, or stopped being it.
    virtual void activated() {}
    virtual void deactivated() {}

protected:
    // The layout step's start: the window in its frame at that size, title
    // "Zembrio", and its canvas with both drawing locks on.
    DrawnDialog(int width, int height, DialogFrame frame);

private:
    friend class dialogframe;
    void windowHidden();

    windowm* win_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    bool closed_ = false;
    bool shown_ = false; // shown by the dialog and not hidden since
};
