// A private X server for tests that run the program itself: starts Xvfb on a
// free display, finds the program's windows by title, grabs them and sends
// them pointer clicks and close requests as the window system would.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace xtest {

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Whether the server runs and this session is connected to it.
    bool ok() const { return display_ != nullptr; }
    // ":N", for the program's DISPLAY.
    QString displayName() const { return name_; }

    // The largest mapped window with that title; 0 for none.
    unsigned long findWindow(const QString& title) const;
    // How many mapped windows have that title.
    int countWindows(const QString& title) const;
    // The titles of all mapped windows that have one, each once: the
    // windows a user sees.
    QStringList titles() const;
    // Waits up to the time for such a window; 0 when none came.
    unsigned long waitForWindow(const QString& title, int milliseconds) const;
    QString title(unsigned long window) const;
    // The window's content as it shows on the screen.
    QImage grab(unsigned long window) const;
    // A left button press and release at x, y of the window.
    void click(unsigned long window, int x, int y) const;
    // The window manager's close request (WM_DELETE_WINDOW).
    void requestClose(unsigned long window) const;
    // A first start's two questions answered as a user answers them:
    // "Agree" in the licence window (its right button, 100 x 24, 10 pixels
    // from the window's right and bottom edges), then "Continue" in "Audio
    // Setup" (126 x 22 at 393, 404). A click that comes before a slow start
    // takes input is clicked again until the window goes. False when either
    // window does not come within the time, or stays; the windows as they
    // were asked go to the images given.
    bool answerFirstStart(int milliseconds, QImage* licence = nullptr, QImage* setup = nullptr) const;

private:
    QProcess server_;
    QString name_;
    void* display_ = nullptr;
};

} // namespace xtest
