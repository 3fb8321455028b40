// The black screen: a borderless black window over the whole current screen,
// closed by a key or a click, with the guide canvas laid exactly over the
// main window's interface canvas. With a destination window named it ignores
// keys and clicks, and when the guide sequence ends it shows the destination
// and closes itself.
#pragma once

#include "platform/gui/window.h"
#include "platform/ref.h"

#include <QPointer>

#include <cstdint>

class guidehide;
class windowm;
namespace platform {
class Timer;
}

class blackScreen : public platform::Window {
public:
    blackScreen();
    ~blackScreen() override;

    // The one black screen: the open one, or a new one after it closed.
    static blackScreen* instance();
    // Covers the current screen, lays the guide canvas over the main
    // window's interface canvas and shows the window.
    void init();

    // Every 40 ms: a tick of the guide canvas; at its end, with a
    // destination, shows the destination and closes.
    void Timer1_Action();
    // Keys close the window while there is no destination; never handled.
    bool Event_KeyDown(const QString& key);
    // A press is kept exactly when there is no destination; the release then
    // closes the window.
    bool Event_MouseDown(std::int64_t x, std::int64_t y);
    void Event_MouseUp(std::int64_t x, std::int64_t y);

    platform::Ref<guidehide> bg;
    platform::Ref<platform::Timer> Timer1;
    QPointer<windowm> dest;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressKept_ = false;
};

namespace picmod {
// The "Black Screen" command: init of the black screen, which shows it.
void initblackscreen();
} // namespace picmod
