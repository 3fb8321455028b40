// The silent-track window: minutes and seconds of a silent entry for the
// main playlist. The fields start at the length confirmed last
// (Globals::SilentTrackLength). OK or Return takes the total, posts
// "addsilenttrack" to the main window and closes; Cancel or Escape only
// closes. One shared instance, made afresh after each close.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <cstdint>

class DWindowBar;
class dialogbutton;
class dialogfield;
class labelsc;
namespace platform {
class Timer;
}

class SilentTrackWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 259;
    static constexpr int windowHeight = 178;
    static constexpr std::int64_t maximumSeconds = 28800;

    // The open window, else a new one.
    static platform::Ref<SilentTrackWin> instance();
    static bool exists();

    SilentTrackWin();
    ~SilentTrackWin() override;

    // Builds the canvas and fills the fields from the last length, the
    // minutes selected whole.
    void Construct();
    void Show();
    // OK (true): the total of the fields, truncated to whole seconds and
    // kept within 0 ... 8 hours, becomes Globals::SilentTrackLength, and
    // "addsilenttrack" goes to the main window with the whole minutes in
    // value 0 and the remaining seconds in value 1. Both ends then release
    // the canvas and close the window; Cancel (false) posts nothing.
    void Save(bool ok);
    // The length in seconds the two field texts give.
    static std::int64_t TotalSeconds(const QString& minutes, const QString& seconds);

    bool adders() override;
    void closeRequested() override { Save(false); }

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> maincaption;
    platform::Ref<labelsc> minutetitle;
    platform::Ref<dialogfield> minutefield;
    platform::Ref<labelsc> secondtitle;
    platform::Ref<dialogfield> secondfield;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<platform::Timer> Timer1;
};
