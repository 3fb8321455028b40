// An effect preset, as far as the program has one yet: its name and kind.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class effepres : public platform::Object {
public:
    QString nname;
    // The effect type, or 20 for an effect chain preset.
    std::int64_t ntype = 0;
};
