/*
 * Turns the range texts of a unit type's parameters into numeric bounds and uses them to map
 * linearly between a 0-to-1 value and its text. The constructor fills the parallel lists once, one
 * entry per parameter; both conversions only read them and check the index against them.
 */
#include "model/effects/effeparamdefinition.h"

#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "model/effects/effparamdefine.h"
#include "platform/format.h"
#include "platform/text.h"

#include <cmath>

effeparamdefinition::effeparamdefinition(const effe& unit)
{
    if (!effm::effparamdefinep)
        return;
    const platform::Ref<effParamDefineItem> definition = effm::effparamdefinep->effectbyname(unit.GetName());
    for (std::int64_t i = 0; i < definition->paramCount(); ++i) {
        // "+-M" is -M to M, "M" 0 to M, nothing 0 to 100; a "." asks for
        // decimals and its digits never change the bound.
        const QString given = definition->parambyidx(i)->rangestr;
        const bool both = given.startsWith(QLatin1String("+-"));
        const QString number = both ? given.mid(2) : given;
        // Only the digits before the "." count: "+-24.0" gives the bounds -24 and 24 with
        // decimals, "12" gives 0 and 12 without.
        const std::int64_t bound =
            given.isEmpty() ? 100 : std::int64_t(std::trunc(platform::Val(number.section(QLatin1Char('.'), 0, 0))));
        maxim.push_back(bound);
        minim.push_back(both ? -bound : 0);
        float_.push_back(given.isEmpty() || number.contains(QLatin1Char('.')));
        name.append(definition->paramnamebyidx(i));
    }
}

QString effeparamdefinition::param_to_str(std::int64_t index, double value) const
{
    if (index < 0 || index >= std::int64_t(minim.size()))
        return QString();
    const std::size_t i = std::size_t(index);
    const QString pattern = minim[i] < 0 ? (float_[i] ? QStringLiteral("+#.###") : QStringLiteral("+#"))
                                         : (float_[i] ? QStringLiteral("#.###") : QStringLiteral("#"));
    // On a scale of -24 to 24 the value 0.75 becomes 48 * 0.75 - 24 = 12.
    double shown = double(maxim[i] - minim[i]) * value + double(minim[i]);
    if (!float_[i])
        shown = std::round(shown);
    return platform::Format(shown, pattern);
}

double effeparamdefinition::str_to_param(std::int64_t index, const QString& text) const
{
    if (index < 0 || index >= std::int64_t(minim.size()))
        return 0;
    const std::size_t i = std::size_t(index);
    // A scale without width has no value to give.
    if (maxim[i] == minim[i])
        return 0;
    // The inverse of param_to_str: on -24 to 24 the text "12" gives 36 / 48 = 0.75, and "36" gives
    // 1.25.
    return (platform::CDbl(text) - double(minim[i])) / double(maxim[i] - minim[i]);
}
