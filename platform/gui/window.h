// The platform window: a top-level widget with the window events the
// program handles (each entered through the guard), and the program's own
// front-to-back list of its windows, which Qt does not keep. A window comes
// to the front when it is shown, raised through BringToFront or activated,
// and leaves the list when it closes or is destroyed; a hidden window keeps
// its place.
#pragma once

#include <QWidget>

#include <vector>

namespace platform {

class Window : public QWidget {
public:
    // Frame kinds: 0 document, 1 movable modal, 2 modal dialog, 3 floating,
    // 4 plain box, 5 shadowed box, 6 rounded, 7 global floating, 8 sheet,
    // 9 modeless dialog. Floating windows stay above the others; boxes have
    // no title bar.
    explicit Window(int frame = 0, QWidget* parent = nullptr);
    ~Window() override;

    int Frame() const { return frame_; }
    bool IsFloating() const { return frame_ == 3 || frame_ == 7; }

    // Raises and activates the window and puts it first in the list.
    void BringToFront();

    // Events, for subclasses.
    virtual void Opened() {}
    virtual void Activated() {}
    virtual void Deactivated() {}
    // True keeps the window open.
    virtual bool CancelClose();
    virtual void Closed() {}
    virtual void Moved() {}
    virtual void Resized() {}
    // Asked before a menu of the menu bar shows, for the front window.
    virtual void EnableMenuItems() {}

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int frame_;
    bool opened_ = false;
};

namespace WindowStack {

// The program's windows, front first (hidden ones included).
std::vector<Window*> FrontToBack();
// The first window in the list, or nullptr.
Window* Front();

} // namespace WindowStack

} // namespace platform
