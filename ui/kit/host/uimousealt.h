// The host canvas's record of the alternative pointer, as far as the
// program has it yet: the way back to its canvas, given up at teardown.
#pragma once

#include "platform/ref.h"

class pgui;

class uimousealt : public platform::Object {
public:
    void resolveLostAllocations() { pg = nullptr; }
    pgui* pg = nullptr;
};
