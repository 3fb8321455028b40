// The texts of an effect unit's float parameters.
#include "model/effects/effe.h"

#include "platform/checked.h"
#include "platform/format.h"
#include "platform/text.h"
#include "model/effects/effparamdefine.h"

#include <cmath>

QString effe::fParamString(std::int64_t index, double value) const
{
    if (xh[0] == nullptr)
        return QString();
    if (value == -1)
        value = platform::At(fParamVal, index);
    const bool pitch = Type == 15 && definep && index <= definep->paramCount() - 1 &&
                       platform::TextEquals(definep->parambyidx(index)->group, QStringLiteral("semitones"));
    if (!pitch)
        return platform::Format(100 * value, QStringLiteral("-#.##"));
    // A pitch parameter, by its range setting: 0 and 1 a ratio of one or two
    // octaves each way as a percentage, 2 and 3 semitones of one or two
    // octaves.
    const std::int64_t range = IParam(0, 1);
    const double s = 2 * value - 1;
    if (range == 2)
        return platform::Format(std::round(12 * s), QStringLiteral("+#"));
    if (range == 3)
        return platform::Format(std::round(24 * s), QStringLiteral("+#"));
    if (range == 0)
        value = value < 0.5 ? 100 * (0.5 + value) : 100 * (1 + 2 * (value - 0.5));
    else if (range == 1)
        value = value < 0.5 ? 100 * (0.25 + value * 2 * 0.75) : 100 * (1 + (value - 0.5) * 2 * 3);
    return platform::Format(value, QStringLiteral("-#.##"));
}

QString effe::fParamStringB(std::int64_t index) const { return fParamString(index, -1); }
