// One picture to be drawn, with its destination and source rectangles: the
// host canvas keeps a list of them.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class Pocture;

class Grophicsbufferclass : public platform::Object {
public:
    Grophicsbufferclass() = default;
    Grophicsbufferclass(platform::Ref<Pocture> picture, std::int64_t x, std::int64_t y, std::int64_t w1,
                        std::int64_t h1, std::int64_t sx, std::int64_t sy, std::int64_t w2, std::int64_t h2)
        : h1(h1), h2(h2), image(std::move(picture)), sx(sx), sy(sy), w1(w1), w2(w2), x(x), y(y)
    {
    }

    // The same drawing: the same picture object (not equal pixels) and the
    // same rectangles. Missing-object failure for no record.
    bool Compare(const platform::Ref<Grophicsbufferclass>& other) const
    {
        if (!other)
            platform::throwMissingObject();
        return image == other->image && x == other->x && y == other->y && w1 == other->w1 && h1 == other->h1
               && sx == other->sx && sy == other->sy && w2 == other->w2 && h2 == other->h2;
    }

    std::int64_t h1 = 0; // destination height
    std::int64_t h2 = 0; // source height
    platform::Ref<Pocture> image;
    std::int64_t sx = 0;
    std::int64_t sy = 0;
    std::int64_t w1 = 0; // destination width
    std::int64_t w2 = 0; // source width
    std::int64_t x = 0;
    std::int64_t y = 0;
};
