// An MP4 atom's place in the file, and the type test the reader and the
// writer share.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace mp4 {

struct Atom {
    std::int64_t start = 0;
    std::int64_t size = 0;
    QByteArray type;
    std::int64_t end() const { return start + size; }
};

// Whether the four-character type is `name`, in any letter case.
inline bool isType(const QByteArray& type, const char* name)
{
    return QString::fromLatin1(type).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace mp4
