// The four-mode skinned button, as far as the program has it yet: a control
// whose name (s_name) addresses it from keyboard shortcuts unless its
// noKeybShortcut is 1.
#pragma once

#include "platform/variant.h"
#include "ui/kit/controls/sc.h"

class fourmodebuttonRA : public sc {
public:
    // Pressed by its position: its interface event under its own name with
    // value 0 and code 34.
    virtual void press() { interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 34); }
};
