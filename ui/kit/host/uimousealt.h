// A host canvas's parts of the alternative pointer position that MIDI
// controls set through the host: coarse x and y and their fine offsets.
// Every change recomputes the program's one alternative position and redraws
// the drawn pointer over the host.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class pgui;

class uimousealt : public platform::Object {
public:
    // The host lets go of its holder at teardown, so the holder no longer
    // refers to it.
    void resolveLostAllocations() { pg = nullptr; }
    // nv[index] = value (indices 0 to 9; the index-out-of-range failure
    // otherwise, the position unchanged); the alternative position becomes
    // (nv[0] + nv[2], nv[1] + nv[3]) and the pointer is redrawn over the host.
    void access(std::int64_t index, std::int64_t value);

    // The host canvas, set by the host when it makes the holder; it owns the
    // holder, so this is a plain back-pointer.
    pgui* pg = nullptr;
    // 0 horizontal, 1 vertical position, 2 horizontal, 3 vertical fine
    // offset, in pixels; 4 to 9 unused.
    std::array<std::int64_t, 10> nv{};
};
