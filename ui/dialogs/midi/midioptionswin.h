// The MIDI options window: the jog wheel adjustment while a deck plays and
// while it is paused (kept in whole milliseconds, edited in seconds, 0.01 to
// 29 s) and the delays after which MIDI wave scrolling ends for a playing
// and for a paused deck (seconds, 0 = off). Every keystroke stores the
// field's value at once; there is no cancel. "Done" or Return writes the
// learn window's selected set-up, which carries these options, and closes.
// One shared instance, opened from the learn window's "Options" button.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class DWindowBar;
class dialogbutton;
class hookedField;
class labelsc;
namespace platform {
class Timer;
}

class midioptionswin : public DrawnDialog {
public:
    static constexpr int windowWidth = 455;
    static constexpr int windowHeight = 222;

    static platform::Ref<midioptionswin> instance();
    static bool exists();
    // The learn window's "Options": the shared window constructed and shown;
    // writeSetup is the learn window's Write.
    static platform::Ref<midioptionswin> open(std::function<void()> writeSetup);

    midioptionswin();
    ~midioptionswin() override;

    // Builds the canvas and fills the four fields from the options, each
    // as "#.##" (which stores it back as read: 25 ms becomes 30). The
    // learn window's Write, run when the window closes.
    void Construct(std::function<void()> writeSetup);
    // Writes the set-up, then closes.
    void closeWithSave();

    // A jog field's text as stored milliseconds: the number x 1000 within
    // 10 ... 29000, truncated.
    static std::int64_t jogMilliseconds(const QString& text);

    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override { closeWithSave(); }

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> captiontext, playingtext, pausedtext;
    platform::Ref<hookedField> playingfield, pausedfield;
    std::array<platform::Ref<labelsc>, 2> fiet;
    std::array<platform::Ref<hookedField>, 2> fie;
    platform::Ref<dialogbutton> DoneButton;
    platform::Ref<platform::Timer> Timer1;

private:
    std::function<void()> writeSetup_;
};
