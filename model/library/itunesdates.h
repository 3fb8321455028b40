// Dates of the iTunes library file.
#pragma once

#include "platform/date.h"

#include <QString>

namespace Globals {

// An iTunes date text, "YYYY-MM-DDTHH:MM:SSZ" in universal time (the fields
// read by position, each its leading number), as a local date: shifted by
// the local zone's offset at that moment. A text too short for a field
// reads 0 there.
platform::Date iTunesDatetoDate(const QString& text);
// The same local time as a sort number: minute + 60 hour + 1440 day +
// 44640 month + 535680 year, minutes on a calendar of twelve 31-day months.
// It grows with the time; seconds do not count.
double iTunesDatetoSeconds(const QString& text);

} // namespace Globals
