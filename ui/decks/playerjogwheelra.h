// A deck's jog wheel, as far as the program has it yet: the mask it makes
// from the skin for its turning picture, dropped at a skin change so that
// the wheel makes it again.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class Pocture;

class PlayerJogWheelra : public sc {
public:
    platform::Ref<Pocture> transmask;
};
