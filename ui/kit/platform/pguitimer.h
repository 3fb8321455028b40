// The timer of a host canvas: every 100 ms it runs the canvas's periodic
// work (pgui::Timer), from init until the canvas is taken down. And the
// registration of an animated control in its canvas's refresh list.
#pragma once

#include "platform/timer.h"

#include <cstdint>

class pgui;

class pguitimer : public platform::Timer {
public:
    explicit pguitimer(pgui* host) : pg(host) {}

    // Repeats every 100 milliseconds from now on.
    void init();
    // Fires no more.
    void Disable();

    // The canvas whose work the timer runs; emptied when the canvas is taken
    // down, after which a firing does nothing.
    pgui* pg = nullptr;

protected:
    void Event_Action() override;

private:
    bool running_ = false;
};

// One animated control of a canvas: ind is the index of the control among
// the canvas's controls, or of the container that holds it, and sind its
// index inside that container (-1 for a control on the canvas itself).
class refreshrateitem : public platform::Object {
public:
    refreshrateitem(std::int64_t ind, std::int64_t sind) : ind(ind), sind(sind) {}

    std::int64_t ind = 0;
    std::int64_t sind = -1;
};
