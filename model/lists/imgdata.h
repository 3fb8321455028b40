// The edits made to a picture of an image list, kept by its entry: three
// lists of polygons, a colour with the switch that puts it in force, a
// rotation in quarter turns, mirror switches, a position pair and option
// values.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QList>

#include <array>
#include <cstdint>

class polyg;

// A list of polygons, in the order they were drawn.
class polygar : public platform::Object {
public:
    void Clear() { item.clear(); }
    std::int64_t Count() const { return item.size(); }
    // A list of copies of the polygons.
    platform::Ref<polygar> Duplicate() const;
    // OutOfRangeException for an empty list.
    platform::Ref<polyg> lastitem() const;

    QList<platform::Ref<polyg>> item;
};

class imgData : public platform::Object {
public:
    // Three empty polygon lists; iv(3) is -1.
    imgData();

    // colorv while iv(2) is 1, else the fallback.
    platform::Color Colorva(platform::Color fallback) const { return iv[2] == 1 ? colorv : fallback; }
    // A copy of slide(0) to (4), the position pair, the polygon lists (the
    // polygons copied), iv(0) to (3), the colour, the rotation and the mirror
    // switches; the other values start afresh.
    platform::Ref<imgData> Duplicate() const;
    // The position pair to -1, slide to 1, 0, 0, iv(0), (1) and (3) to 0, 0
    // and -1, and the polygon lists emptied.
    void reset();

    std::array<platform::Ref<polygar>, 3> arList;
    platform::Color colorv;
    std::array<std::int64_t, 10> iv{};
    std::array<std::int64_t, 4> mods{};
    std::int64_t posl = 0;
    std::int64_t post = 0;
    std::int64_t rotate = 0;
    std::array<double, 10> slide{};
};
