// Settings support: the settings folder of the running version and the
// display switches that the applied settings set.
#pragma once

#include "platform/folderitem.h"

#include <QString>

#include <array>
#include <cstdint>

namespace prefmo {

// Kind 0: the settings folder of the running program version,
// "vers_<major>_<minor>_<patch>" inside "<user-data name> settings" in the
// user's preferences folder; both are made when missing. Nothing for any other
// kind, and when the system names no preferences folder.
platform::Ref<platform::FolderItem> GetSettingsFolder(int kind);

// Whether the text is exactly one of the digits "0" to "9".
bool isNum(const QString& text);

// The next control identifier: the counter newscidp, raised first.
std::int64_t newscid();
extern std::int64_t newscidp;

// Forgets which once-texts were shown, so that each shows again.
void messBReset();

// Display switches, all off until settings are applied: 0 no meters, 1 no
// effect meters, 2 no tenths of seconds in the time displays ("no ms").
extern std::array<bool, 10> uidisables;

} // namespace prefmo
