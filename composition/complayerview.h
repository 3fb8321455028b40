// A composition editor view, as far as the program has one yet: the effect
// panel of its layers.
#pragma once

#include "platform/ref.h"
#include "ui/transitions/transeffdisp.h"

class complayerview : public platform::Object {
public:
    platform::Ref<transEffDisp> eff;
};
