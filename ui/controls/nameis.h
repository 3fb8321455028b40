// The name test of the main window's and the decks' event handlers: a
// control's, item's or action's name against the wanted one, letter case
// aside.
#pragma once

#include "platform/text.h"

#include <QLatin1String>
#include <QString>

inline bool is(const QString& name, const QString& wanted) { return platform::TextEquals(name, wanted); }
inline bool is(const QString& name, const char* wanted) { return platform::TextEquals(name, QLatin1String(wanted)); }
