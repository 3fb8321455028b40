// The silent-track window: minutes and seconds of a silent entry for the
// main playlist. Until its drawn window is built it has no controls: the
// two fields are plain numbers, Construct and Show are counted, and Save
// does what the OK button does.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class SilentTrackWin : public platform::Object {
public:
    // The single window, made on first use.
    static platform::Ref<SilentTrackWin> instance();

    // Prepares the fields (they start at the last length saved) and opens
    // the window.
    void Construct();
    void Show();
    // OK (true): the total minutes * 60 + seconds, capped at 8 hours,
    // becomes Globals::SilentTrackLength and the action "addsilenttrack"
    // goes to the main window with the whole minutes in value 0 and the
    // remaining seconds in value 1. Cancel (false) posts nothing.
    void Save(bool ok);

    static constexpr std::int64_t maximumSeconds = 28800;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t constructs = 0;
    std::int64_t shows = 0;
};
