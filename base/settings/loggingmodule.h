// The play-log settings: removal of old entries, writing the daily logs to
// disk, and the share of a song that must have played for it to count.
#pragma once

#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

namespace LoggingModule {

inline bool ClearPlayLogsValue = false;          // old entries are removed
inline std::int64_t ClearPlaylogsDaysValue = 0;  // from this age in days
inline bool LogToDiskvalue = false;              // daily logs are written into LoggingFolder
inline platform::Ref<platform::FolderItem> LoggingFolder;
inline double LogPercentvalue = 0;               // 0 to 1

// Start-up (app/lifecycle/playlogcleanup.cpp): when ClearPlayLogsValue is
// set, removes from the "Play Log" list every entry played
// ClearPlaylogsDaysValue days or more before now; entries without a play
// date, or played in the future, stay. Only the list in memory changes.
void ClearOldPlaylogSongs();
void ClearOldPlaylogSongs(const platform::Date& now);

} // namespace LoggingModule
