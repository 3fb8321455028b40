// The system services of the wrappers that need no window or picture: the
// menu bar's fixed measures, the user's special folders, the byte-order and
// number conversions of AIFF recordings, a timed wait and URLs. The window,
// picture and movie wrappers are in ui/kit/platform/mbsrep.h.
#pragma once

#include "platform/color.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class CFURLMBSv;
class CGrect;
namespace platform {
class MemoryBlock;
}

namespace mbsrep {

// The menu bar's height: 22.
std::int64_t MenuBarHeightMBSv();
// The double-click interval in ticks: 16.
std::int64_t GetDoubleClickIntervalMBSv();

// The user's folders; the domain code plays no part. Nothing where the
// system names none.
platform::Ref<platform::FolderItem> ApplicationSupportFolderMBSv(std::int64_t domain);
platform::Ref<platform::FolderItem> MusicDocumentsFolderMBSv(std::int64_t domain);
platform::Ref<platform::FolderItem> TrashFolderMBSv(std::int64_t domain);
platform::Ref<platform::FolderItem> preferencesFolderMBSv(std::int64_t domain);
platform::Ref<platform::FolderItem> documentsfolderMBSv(std::int64_t domain);

// The 10 bytes of the number as an IEEE 754 80-bit extended-precision value,
// most significant byte first (sign and 15-bit exponent biased by 16383,
// then the 64-bit mantissa with its explicit leading one): 44100 is
// 40 0E AC 44 00 00 00 00 00 00, zero ten zero bytes.
QByteArray DoubleToExtendedStrMBSv(double value);
// Swaps the two bytes of every 16-bit value in the length bytes from the
// offset, in place (an odd last byte stays); the block's byte order setting
// is left as it is. OutOfRangeException for a range outside the block.
void SwapBytes16MBSv(platform::MemoryBlock& block, std::int64_t offset, std::int64_t length);
// Red in the lowest byte, green in the second, blue in the third.
std::int64_t Color2IntegerMBSv(platform::Color colour);

// Returns once the seconds have passed on the tick counter (60 a second),
// letting the application's other threads run between two readings.
void delaymbsv(double seconds);

// A new URL object for the text; the base plays no part. Never nothing.
platform::Ref<CFURLMBSv> NewCFURLMBSStrv(const QString& text, const platform::Ref<platform::FolderItem>& base);
platform::Ref<CGrect> CGMakeRectMBSv(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

} // namespace mbsrep
