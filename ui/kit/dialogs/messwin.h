// The message window: one line or a short paragraph on the skin's window
// colour, in a platform text label rather than on a host canvas. Any key or
// a press on the window closes it; so does its timer step once the record's
// auto-hide time has passed. Each message opens a window of its own, which
// deletes itself when it closes.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <functional>

class MessageWindow;
class QLabel;
namespace platform {
class Timer;
}

class messWin : public windowm {
public:
    static constexpr int windowWidth = 457;
    static constexpr int windowHeight = 217;
    static constexpr int timerPeriod = 200; // ms

    // The layout step and the record's colours and text; the window is
    // centred on the screen and shown.
    explicit messWin(const platform::Ref<MessageWindow>& record);
    ~messWin() override;

    // What both timers run: the record's step, and closing when it says so.
    void TimerStep();

    bool keyDown(const QString& key) override;
    bool mousedown(std::int64_t x, std::int64_t y) override;

    const platform::Ref<MessageWindow>& record() const { return record_; }
    QLabel* Label1 = nullptr;

    // Called once when the window has closed.
    std::function<void()> whenClosed;

protected:
    void Closed() override;

private:
    platform::Ref<MessageWindow> record_;
    platform::Ref<platform::Timer> Timer1;
    platform::Ref<platform::Timer> autohidetimer;
};
