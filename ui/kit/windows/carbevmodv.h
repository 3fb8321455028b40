// The main window's window mouse listener ("mouslisten"): it relays the
// presses, drags, releases and moves its base reports for a window to the
// owner's handlers, remembers the last press the owner took, and can end
// that press with a release when the window loses focus. Nothing feeds the
// base yet, so the listener stays silent.
#pragma once

#include "base/system/fixedobjects.h"

#include <array>
#include <cstdint>
#include <functional>

class carbevModv : public CarbonWindowsEventsMBSv {
public:
    void listen(QWidget*) {}

    // ---- Handlers of the base's events -------------------------------
    bool MouseDown(float x, float y, std::int64_t modifiers, std::int64_t button, std::int64_t, std::int64_t) override;
    bool MouseDragged(float x, float y, std::int64_t modifiers, float a, float b, std::int64_t button, std::int64_t,
                      std::int64_t) override;
    bool MouseUp(float x, float y, std::int64_t modifiers, std::int64_t button, std::int64_t, std::int64_t) override;
    bool MouseMoved(float x, float y, std::int64_t modifiers, float a, float b) override;

    // Ends the tracked press with a release at its place; then nothing is
    // tracked.
    void Losfoc();

    // ---- Events for the owner: true when it took the event -----------
    std::function<bool(float, float, std::int64_t, std::int64_t)> mousedown;
    std::function<bool(float, float, std::int64_t, float, float, std::int64_t)> mouseDragged;
    std::function<bool(float, float, std::int64_t, std::int64_t)> mouseup;
    std::function<bool(float, float, std::int64_t, float, float, std::int64_t)> MouseMovedev;

    // The last press: x, y, modifiers, button (0 when none is tracked), and
    // a spare entry.
    std::array<std::int64_t, 5> mdo{};
};
