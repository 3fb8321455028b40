/*
 * Records a session's start on construction and measures the time since then on each SetDuration
 * call.
 */
#include "ui/kit/sessiondate.h"

SessionDateClass::SessionDateClass(double start) : StartDate(platform::Date::Now())
{
    if (start != 0)
        StartDate.SetTotalSeconds(start);
}

void SessionDateClass::SetDuration() { DurationSeconds = platform::Date::Now().TotalSeconds() - StartDate.TotalSeconds(); }
