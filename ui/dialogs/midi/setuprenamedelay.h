// The learn window's rename delay: every edit of the set-up name field
// (while the window is open, and not while the program fills the field)
// starts a 600 ms single shot anew; when it fires, the rename is applied
// once, with the text the field holds then (the window writes the set-up,
// which takes its file name from the field, and reopens it). Typing a name
// letter by letter therefore renames the file once.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <functional>

namespace platform {
class Timer;
}

class SetupRenameDelay {
public:
    static constexpr int delayMs = 600;

    // apply: the window's CloseCurrent(0).
    explicit SetupRenameDelay(std::function<void()> apply);
    ~SetupRenameDelay();
    SetupRenameDelay(const SetupRenameDelay&) = delete;
    SetupRenameDelay& operator=(const SetupRenameDelay&) = delete;

    // The name field's text changed; windowOpen is keybmod::midiwinopen,
    // ignname the window's flag (1 while it fills the field itself).
    void textChanged(bool windowOpen, std::int64_t ignname);
    // Switches the delay off without applying.
    void off();
    bool armed() const;

    platform::Ref<platform::Timer> setupnametimer;
};
