// The play-log settings: removal of old entries, writing the daily logs to
// disk, and the share of a song that must have played for it to count.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

namespace LoggingModule {

inline bool ClearPlayLogsValue = false;          // old entries are removed
inline std::int64_t ClearPlaylogsDaysValue = 0;  // from this age in days
inline bool LogToDiskvalue = false;              // daily logs are written into LoggingFolder
inline platform::Ref<platform::FolderItem> LoggingFolder;
inline double LogPercentvalue = 0;               // 0 to 1

} // namespace LoggingModule
