// The modifier keys held at the moment of the call, asked by the keyboard
// functions of the shortcut system. One instance, made at start-up
// (Globals::carb).
#pragma once

#include "base/system/fixedobjects.h"

class carbapp : public carbonapplicationeventsmbsv {
public:
    bool Alt() const;
    bool Command() const;
    bool Shift() const;
    bool Control() const;
};
