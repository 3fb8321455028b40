/*
 * Reports the bytes of memory available, from an installed function if there is one, otherwise
 * from a fresh read of the system's figures on each call.
 */
#include "ui/pictures/availablememory.h"

#include <QFile>
#include <QList>
#include <QByteArray>

namespace picturetools {

namespace {

// A local static is built on first use, so the order of static initialisation does not matter.
std::function<std::int64_t()>& memorySource()
{
    static std::function<std::int64_t()> source;
    return source;
}

std::int64_t memInfoAvailable()
{
    QFile info(QStringLiteral("/proc/meminfo"));
    // Files under /proc report a size of 0, so the whole text is read at once and then split.
    if (info.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (!line.startsWith("MemAvailable:"))
                continue;
            // simplified() folds the padding into single spaces, so "MemAvailable:   8000 kB" has
            // "8000" at index 1, giving 8192000 bytes. A missing number leaves ok false.
            const QList<QByteArray> parts = line.simplified().split(' ');
            bool ok = false;
            const std::int64_t kib = parts.value(1).toLongLong(&ok);
            if (ok)
                return kib * 1024;
        }
    }
    return std::int64_t(1) << 40;
}

} // namespace

std::int64_t AvailableMemory() { return memorySource() ? memorySource()() : memInfoAvailable(); }

std::function<std::int64_t()> SetAvailableMemorySource(std::function<std::int64_t()> source)
{
    std::function<std::int64_t()> before = std::move(memorySource());
    memorySource() = std::move(source);
    return before;
}

} // namespace picturetools
