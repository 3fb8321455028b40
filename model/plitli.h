// A playlist, as far as the program has one yet: an object that playlist
// views refer to, with its ten-by-ten table of effect presets.
#pragma once

#include "platform/ref.h"

#include <array>

class effepres;

class plitli : public platform::Object {
public:
    // Rows and columns 0 to 9, all empty when the playlist is made.
    std::array<std::array<platform::Ref<effepres>, 10>, 10> plainpreset;
};
