// A named action with its values, which a dialog or window hands to the main
// window's action buffer when it is done.
#pragma once

#include "platform/variant.h"

#include <QString>

#include <array>

class ActionContainer {
public:
    ActionContainer() = default;
    explicit ActionContainer(QString action) : Action(std::move(action)) {}
    // The action with its first value in slot 0.
    ActionContainer(QString action, platform::Variant value) : Action(std::move(action)) { Value[0] = std::move(value); }

    QString Action;
    // Positional values 0 to 10, all nothing until the poster sets them.
    std::array<platform::Variant, 11> Value;
};
