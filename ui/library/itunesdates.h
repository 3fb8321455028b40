// Dates of the iTunes library file.
#pragma once

#include "platform/date.h"

#include <QString>

namespace Globals {

// An iTunes date text, "YYYY-MM-DDTHH:MM:SS" in universal time (the fields
// read by position), as a local date. A text too short for a field reads 0
// there.
platform::Date iTunesDatetoDate(const QString& text);
// The same date as the total seconds the platform's date counts.
double iTunesDatetoSeconds(const QString& text);

} // namespace Globals
