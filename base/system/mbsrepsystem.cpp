/*
 * Answers system queries with fixed measures or the platform's special folders, and converts
 * numbers, bytes and colours for callers. The functions share no state. Two of them, the byte swap
 * and the delay, act by changing the caller's block or by holding up the caller; the others return
 * a value.
 */
#include "base/system/mbsrepsystem.h"

#include "base/system/cfurlmbsv.h"
#include "base/system/fixedobjects.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/memoryblock.h"
#include "platform/thread.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace mbsrep {

std::int64_t MenuBarHeightMBSv() { return 22; }

std::int64_t GetDoubleClickIntervalMBSv() { return 16; }

platform::Ref<platform::FolderItem> ApplicationSupportFolderMBSv(std::int64_t)
{
    return platform::SpecialFolder::ApplicationData();
}

platform::Ref<platform::FolderItem> MusicDocumentsFolderMBSv(std::int64_t) { return platform::SpecialFolder::Music(); }

platform::Ref<platform::FolderItem> TrashFolderMBSv(std::int64_t) { return platform::SpecialFolder::Trash(); }

platform::Ref<platform::FolderItem> preferencesFolderMBSv(std::int64_t)
{
    return platform::SpecialFolder::Preferences();
}

platform::Ref<platform::FolderItem> documentsfolderMBSv(std::int64_t) { return platform::SpecialFolder::Documents(); }

QByteArray DoubleToExtendedStrMBSv(double value)
{
    std::uint16_t signAndExponent = std::signbit(value) ? 0x8000 : 0;
    std::uint64_t mantissa = 0;
    const double magnitude = std::fabs(value);
    if (value == 0) {
        // Zero is handled apart because frexp gives it a fraction of 0, which has no leading one
        // to store.
        signAndExponent = 0; // minus zero too
    } else if (std::isnan(value)) {
        signAndExponent |= 0x7FFF;
        // The top two mantissa bits mark a quiet NaN; infinity below sets only the top one.
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        signAndExponent |= 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else {
        int exponent = 0;
        const double fraction = std::frexp(magnitude, &exponent); // 0.5 <= fraction < 1
        // frexp's fraction starts at one half while the format's mantissa starts at 1, hence the
        // minus 1. For 44100 frexp gives exponent 16, so 16 - 1 + 16383 = 16398, which is 0x400E.
        signAndExponent |= std::uint16_t(exponent - 1 + 16383);
        // A fraction of at least one half sets the top bit, the explicit leading one. A double's
        // 53 significant bits fit in 64, so nothing is rounded.
        mantissa = std::uint64_t(std::ldexp(fraction, 64));
    }
    QByteArray bytes(10, '\0');
    bytes[0] = char(signAndExponent >> 8);
    bytes[1] = char(signAndExponent);
    // The shift runs from 56 down to 0, putting the highest byte first whatever the machine's byte
    // order.
    for (int i = 0; i < 8; ++i)
        bytes[2 + i] = char(mantissa >> (56 - 8 * i));
    return bytes;
}

void SwapBytes16MBSv(platform::MemoryBlock& block, std::int64_t offset, std::int64_t length)
{
    // A length of 5 gives 2 pairs, and a negative length gives none. With no pair the function
    // returns before the range check, whatever the offset.
    const std::int64_t pairs = std::max<std::int64_t>(length, 0) / 2;
    if (pairs == 0)
        return;
    // Checked before the first swap, so a bad range leaves the block untouched.
    if (offset < 0 || offset + 2 * pairs > block.Size())
        platform::throwOutOfRange(offset + 2 * pairs - 1, block.Size());
    char* bytes = block.Data() + offset;
    for (std::int64_t i = 0; i < pairs; ++i)
        std::swap(bytes[2 * i], bytes[2 * i + 1]);
}

std::int64_t Color2IntegerMBSv(platform::Color colour)
{
    // Each channel is widened before its shift: red 255, green 128 and blue 0 give 255 + 32768 =
    // 33023.
    return std::int64_t(colour.red) | std::int64_t(colour.green) << 8 | std::int64_t(colour.blue) << 16;
}

void delaymbsv(double seconds)
{
    // A tick between two readings: the wait ends within a tick of its time.
    constexpr int tickMilliseconds = 17;
    const std::int64_t start = platform::Ticks();
    // Half a second is 30 ticks. The fraction is cut off, so less than a sixtieth of a second
    // returns without sleeping.
    const auto limit = std::int64_t(seconds * 60);
    for (std::int64_t elapsed = platform::Ticks() - start; elapsed < limit; elapsed = platform::Ticks() - start)
        platform::SleepYielding(tickMilliseconds);
}

platform::Ref<CFURLMBSv> NewCFURLMBSStrv(const QString& text, const platform::Ref<platform::FolderItem>&)
{
    auto url = platform::New<CFURLMBSv>();
    url->setAbsoluteURL(text);
    return url;
}

platform::Ref<CGrect> CGMakeRectMBSv(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    return platform::New<CGrect>(x, y, width, height);
}

} // namespace mbsrep
