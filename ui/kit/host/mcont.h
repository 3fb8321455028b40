// One recorded input of a canvas's input queue.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class InternalDragItem;

class mcont {
public:
    // 0 press, 1 drag, 2 release, 3 move, 4 wheel, 5 key, 6 an internal drag
    // item over the canvas, 7 an internal drag item dropped; -1 while built.
    std::int64_t action = -1;
    std::int64_t delta = 0;
    std::int64_t deltax = 0;
    platform::Ref<InternalDragItem> dragitem;
    QString key;
    // Presses: 1 with Command held, 2 with Shift, 0 neither.
    std::int64_t modifierkey = 0;
    bool right = false;
    // Canvas pixels, as the platform reports them.
    std::int64_t x = 0;
    std::int64_t y = 0;
};
