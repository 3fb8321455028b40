// The automation of one effect for one point set: one envelope per
// parameter place (0 to 99) and a switch that says whether they apply.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class bmStream;
class PointArr;

namespace platform {
class BinaryStream;
}

class pointarrc : public platform::Object {
public:
    static constexpr std::int64_t places = 100;
    // The version a container block is written with.
    static constexpr std::int64_t version = 732;

    // A new empty envelope in every place, the switch on.
    pointarrc();

    // A deep copy, its switch on whatever this one's is.
    platform::Ref<pointarrc> Duplicate() const;

    // One container block: int32 version, the switch (1 byte) and the
    // envelope records. Versions 674 (21 records), 730 and 731 (31) and 732 on
    // (100) are read; any other version below 730 is consumed alone.
    void Read(bmStream& stream);
    void Read(const platform::Ref<platform::BinaryStream>& stream);
    // Writes version 732 and all 100 envelopes.
    void Write(bmStream& stream) const;
    void Write(const platform::Ref<platform::BinaryStream>& stream) const;

    // Empties every envelope (no points, length 0); the switch stays.
    void reset();

    bool isOn = true;
    std::array<platform::Ref<PointArr>, places> params;
};
