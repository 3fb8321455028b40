#include "model/library/sessiondate.h"

#include "platform/format.h"

#include <cmath>

SessionDateClass::SessionDateClass(double start) : StartDate(platform::Date::Now())
{
    if (start != 0)
        StartDate.SetTotalSeconds(start);
}

QString SessionDateClass::GetString() const
{
    // A duration below 0 (a session stored without one) has no length: taken
    // as it stands, its floor of -1 hours would show as "60 min".
    if (DurationSeconds < 0)
        return QStringLiteral("This Session");
    const double hours = std::floor(DurationSeconds / 60 / 60);
    QString length;
    if (hours > 0)
        length = platform::Format(hours, QStringLiteral("#")) + QStringLiteral(" h");
    // Minutes keep their fraction and show rounded to the nearest whole
    // number, a half going up; a few seconds show as "0 min".
    const double minutes = DurationSeconds / 60 - hours * 60;
    if (minutes > 0) {
        if (!length.isEmpty())
            length += QLatin1Char(' ');
        length += platform::Format(minutes, QStringLiteral("0")) + QStringLiteral(" min");
    }
    if (length.isEmpty())
        return QStringLiteral("This Session");
    return StartDate.ShortDate() + QLatin1Char(' ') + StartDate.ShortTime() + QStringLiteral(" (") + length +
           QLatin1Char(')');
}

void SessionDateClass::SetDuration() { DurationSeconds = platform::Date::Now().TotalSeconds() - StartDate.TotalSeconds(); }
