// A control that holds controls, as far as the program has one yet: its
// background skin picture.
#pragma once

#include "platform/ref.h"
#include "ui/kit/sc.h"

class giffext;

class scContainer : public sc {
public:
    // The background skin picture (read through BD).
    platform::Ref<giffext> bdval;
};
