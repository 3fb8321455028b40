// The tag editor's host canvas: the dialog canvas with the Return and
// Escape events, which reach the window even while an edit field has the
// focus.
#pragma once

#include "platform/color.h"
#include "ui/kit/dialogs/dialogparts.h"

#include <functional>

namespace tageditor {

// The window's own background, which shows wherever no control draws.
constexpr platform::Color windowColour{24, 24, 24};

class Canvas : public dialogparts::Canvas {
public:
    void returnPressed() override
    {
        if (const auto hook = onReturn)
            hook();
    }
    void escPressed() override
    {
        if (const auto hook = onEscape)
            hook();
    }
    std::function<void()> onReturn;
    std::function<void()> onEscape;
};

} // namespace tageditor
