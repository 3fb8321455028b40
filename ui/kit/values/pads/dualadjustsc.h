// The X/Y adjust pad's panel. Until the pad itself comes, it is an empty
// container that keeps the pad's two assignments: for each axis (first
// index 0 and 1) and each of the three pad modes (second index 0 to 2), the
// control adjusted (ControlValue) and its side (ControlLeftRight).
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class DualAdjustsc : public scContainer {
public:
    // Redraws the pad's controls while it is shown.
    void RedrawControls()
    {
        if (s_Visibleget())
            DrawControls();
    }
    // Brings the pad in line with the parameters it adjusts; the pad has
    // nothing to show until it comes.
    void UpdateValues() {}
    // The assignable-controls menu's choice: the control of that index goes
    // to the pad axis and slot the menu was opened for. Until the pads'
    // assignments are built, each choice is recorded: the count and the
    // last index.
    using sc::MenuSelection;
    void MenuSelection(std::int64_t index)
    {
        ++menuChoices;
        lastMenuChoice = index;
    }
    std::int64_t menuChoices = 0;
    std::int64_t lastMenuChoice = -1;
    std::array<std::array<std::int64_t, 3>, 2> ControlValue{};
    std::array<std::array<std::int64_t, 3>, 2> ControlLeftRight{};
};
