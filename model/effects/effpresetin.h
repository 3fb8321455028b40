// The stored settings of one effect inside an effect preset: what an effect
// unit keeps of itself in a preset and takes back from one.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

class pointarrc;

class effpresetin : public platform::Object {
public:
    static constexpr std::int64_t floatCount = 100;
    static constexpr std::int64_t intRows = 5;
    static constexpr std::int64_t intColumns = 75;

    // An independent copy, with copies of the point sets that exist.
    platform::Ref<effpresetin> Duplicate() const;

    // The starts of every envelope of point set 1 move by -offset (to the
    // preset) or +offset (from it); point set 0 is not touched.
    void points_adjuststart_topreset(double offset);
    void points_adjuststart_frompreset(double offset);
    // The smallest of 0 and the start of every envelope of point set 1 that
    // has a positive length; 0 without point set 1.
    double points_adjuststart_frompreset_getfirstparamstart() const;

    bool EnabledVal = false;
    std::array<double, floatCount> fParamVal{};
    std::array<std::array<std::int64_t, intColumns>, intRows> iParamVal{};
    QString name;
    std::array<platform::Ref<pointarrc>, 2> pPoints;
    // The effect type 0 to 19, or 9924 for a multiband dynamics entry.
    std::int64_t type = 0;
    std::int64_t iparamCount = 21;
    std::int64_t iparamDimcount = 1;
};
