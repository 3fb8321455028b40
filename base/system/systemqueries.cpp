/*
 * Answers questions about the system and files, some with constants and some through platform
 * objects. macOSVersion is shared state that holds 0 until macOsVersionSet has run, so that call
 * must come before any test of the version.
 */
#include "base/system/systemqueries.h"

#include "base/files/fileops.h"
#include "platform/ref.h"
#include "platform/volumes.h"
#include "base/system/fixedobjects.h"

#include <QSysInfo>
#include <QVersionNumber>

namespace Globals {

std::int64_t macOSVersion = 0;

QString GetUserName() { return SystemInformationMBSv::username(); }

bool IntelCPU() { return true; }

void lline() {}

void macOsVersionSet()
{
    // A text that does not start with a number parses to major version 0, which the two-argument
    // form turns into 10.
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::productVersion());
    macOsVersionSet(version.majorVersion(), version.minorVersion());
}

// Version 10.6 gives 6 and 10.15 gives 15, while 11.2 gives 10, so the result does not grow
// steadily with the system's version.
void macOsVersionSet(int major, int minor) { macOSVersion = major == 10 ? minor : 10; }

QString macwinStr(const QString& first, const QString& second, std::int64_t which) { return which == 1 ? second : first; }

void ppp(std::int64_t& value) { ++value; }

bool QuicktimeAvailable() { return true; }

void debugModeSetn(std::int64_t, std::int64_t) {}

// Follows the build: 8 for a 64-bit program, 4 for a 32-bit one.
std::int64_t sizeofptr() { return sizeof(void*); }

} // namespace Globals

namespace libpaths {

platform::Variant QUALITY_IS_HIGH_AND_LOW_QUALITY_OF_COMPLEX_NUMBERS() { return {}; }

bool carbonevents_enabled() { return false; }

QString AbsolutePathd(const platform::Ref<platform::FolderItem>& item)
{
    return platform::AbsolutePath(Globals::requiredItem(item));
}

QString MacTyped(const platform::Ref<platform::FolderItem>&) { return {}; }

QString MacCreatord(const platform::Ref<platform::FolderItem>& item) { return Globals::requiredItem(item).MacCreator(); }

void SetMacCreatord(const platform::Ref<platform::FolderItem>& item, const QString& creator)
{
    // Tested here because the item is used directly below, without requiredItem.
    if (!item)
        platform::throwMissingObject();
    item->SetMacCreator(creator);
}

} // namespace libpaths
