// The note window: a small floating note that reminds the user that an
// editing window (the shortcut editor, the MIDI learn window or the
// recorded-audio review window) is still open behind the main window. A
// press on it brings that window to the front; its timer closes it once that
// window is in front (a recorded-audio note also once no review window is
// left). One shared instance, made afresh after it closed.
#pragma once

#include "ui/kit/windows/windowm.h"

#include <cstdint>

class QLabel;
namespace platform {
class Timer;
}

namespace prefmo {
// True while the note window is open.
inline bool repwinopen = false;
// Run when the main window is activated and from its housekeeping: with the
// main window in front, shows the note for the first editing window open
// (shortcut editor, MIDI learn, recording in the editor) unless the note
// shows it already; gives a skinned window in front other than the main
// window the focus when it has not got it. (ui/kit/dialogs/repwinsetup.cpp)
void setupfloatingwindtimer();
} // namespace prefmo

class repwin : public windowm {
public:
    static constexpr int windowWidth = 190;
    static constexpr int windowHeight = 32;
    static constexpr int timerPeriod = 400; // ms

    // The shared note, made (and shown) on first use; nothing is made by
    // `current`.
    static repwin& instance();
    static repwin* current();

    // Shows the note for the editing window of the mode (0 shortcut editor,
    // 1 MIDI learn, 2 recorded-audio review): text, colour, place.
    void Construct(const QString& text, std::int64_t mode);
    // Closes the note when its editing window is the front one (mode 2: or
    // no review window is left).
    void Clear(platform::Window* front);
    // Brings the note's editing window to the front.
    void Mdown();

    bool mousedown(std::int64_t x, std::int64_t y) override;
    bool cancelClose(bool) override;

    std::int64_t mode = 0;
    QLabel* lb1 = nullptr;

private:
    repwin();
    ~repwin() override;

    platform::Ref<platform::Timer> Timer1;
};
