// Questions about the platform, the system and files, asked in one place.
// Several have a fixed answer on the one platform the program runs on, and a
// few do nothing but are called from many places.
#pragma once

#include "platform/folderitem.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>

namespace Globals {

// The system's minor version when its major version is 10, else 10; set by
// macOsVersionSet, 0 before.
extern std::int64_t macOSVersion;

// "user": the default artist of recordings.
QString GetUserName();
bool IntelCPU();
void lline();
// Sets macOSVersion from the system's version.
void macOsVersionSet();
// The same from a major and minor version.
void macOsVersionSet(int major, int minor);
// The second text when which is 1, else the first.
QString macwinStr(const QString& first, const QString& second, std::int64_t which);
// Adds 1.
void ppp(std::int64_t& value);
bool QuicktimeAvailable();
void debugModeSetn(std::int64_t, std::int64_t);
// The size of a pointer in bytes.
std::int64_t sizeofptr();

} // namespace Globals

namespace libpaths {

platform::Variant QUALITY_IS_HIGH_AND_LOW_QUALITY_OF_COMPLEX_NUMBERS();
bool carbonevents_enabled();
// The colon-separated absolute path (platform/volumes.h). Nothing raises
// MissingObjectException, here and in the Mac code functions.
QString AbsolutePathd(const platform::Ref<platform::FolderItem>& item);
// Always the empty text.
QString MacTyped(const platform::Ref<platform::FolderItem>& item);
QString MacCreatord(const platform::Ref<platform::FolderItem>& item);
void SetMacCreatord(const platform::Ref<platform::FolderItem>& item, const QString& creator);

} // namespace libpaths
