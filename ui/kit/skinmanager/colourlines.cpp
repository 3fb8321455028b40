/*
 * Converts between a colour and its comma-separated text line, accepting incomplete or
 * out-of-range input without failing.
 */
#include "ui/kit/skinmanager/colourlines.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <QStringList>

#include <algorithm>

namespace imageModul {

namespace {

std::uint8_t lineChannel(const QString& field)
{
    // Clamped before narrowing to a byte, so "300" becomes 255 and does not wrap to 44.
    return std::uint8_t(std::clamp<std::int64_t>(platform::Trunc(platform::Val(field)), 0, 255));
}

} // namespace

platform::Color ColorFromLine(const QString& line)
{
    const QStringList fields = line.split(QLatin1Char(','));
    // QStringList::value returns an empty string past the end, so short lines need no length
    // check.
    return platform::Color{lineChannel(fields.value(0)), lineChannel(fields.value(1)), lineChannel(fields.value(2)), 0};
}

QString ColorLine(platform::Color colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
}

} // namespace imageModul
