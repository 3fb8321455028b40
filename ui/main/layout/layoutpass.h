// The working values of one run of the main window's layout pass, handed
// from step to step: the header rows, the room the canvas offers, where the
// device stack starts and how far it reached, the box groups of the list
// boxes and the space left beside the devices.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class scContainerInvisibleG;

struct mawLayoutPass {
    // The pass's arguments; measuredHeight as the short-window step leaves it
    // (a 0 there becomes -1), measuredAtEntry as the caller passed it.
    bool reloadLists = false;
    std::int64_t fromDrag = 0;
    std::int64_t measuredHeight = 0;
    std::int64_t measuredAtEntry = 0;
    // The y below the in-window menu bar and the tab strip.
    std::int64_t headerBottom = 0;
    // The canvas's width and height, each doubled by the tab's options.
    double availWidth = 0;
    double availHeight = 0;
    // Where the device stack starts, and the running top of the device walk:
    // after the walk, the bottom of the stack.
    double deviceTop = 0;
    std::int64_t top = 0;
    // The box groups of this run (no sources group while the sources are
    // merged into the library box) and the width of the last one.
    platform::Ref<scContainerInvisibleG> playlistGroup;
    platform::Ref<scContainerInvisibleG> libraryGroup;
    platform::Ref<scContainerInvisibleG> sourcesGroup;
    double lastBoxWidth = 0;
    // The height of the device stack and the width left beside the mixer.
    std::int64_t stackHeight = 0;
    std::int64_t space = 0;
};

// A box group's smallest width; 0 without the group.
std::int64_t minWidthOf(const platform::Ref<scContainerInvisibleG>& group);
