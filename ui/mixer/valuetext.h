// The text the value display shows while a mixer or master adjust control
// moves: the value as a whole percent.
#pragma once

#include "platform/format.h"

#include <QString>

namespace mixervalues {

inline QString percent(double value) { return platform::Format(value, QStringLiteral("#%")); }

} // namespace mixervalues
