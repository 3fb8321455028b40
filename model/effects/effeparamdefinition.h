// The scale of each parameter of one effect unit, from the parameter
// definitions of its type: the values shown for 0 and 1 and whether decimals
// show; it turns a 0-to-1 value into a text on that scale and back.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class effe;

class effeparamdefinition : public platform::Object {
public:
    // Takes the scales of the unit type's definition block; a type without
    // one gets empty lists.
    explicit effeparamdefinition(const effe& unit);

    // The text of the 0-to-1 value on the parameter's scale; empty past the
    // last parameter.
    QString param_to_str(std::int64_t index, double value) const;
    // The 0-to-1 value of the text, unclamped; 0 past the last parameter and
    // on a scale whose two bounds are equal.
    double str_to_param(std::int64_t index, const QString& text) const;

    QStringList name;
    std::vector<std::int64_t> minim;
    std::vector<std::int64_t> maxim;
    std::vector<bool> float_;
};
