// What the editing controls' branches share: names compare without letter
// case, and -100 is the dispatchers' decline.
#pragma once

#include <QString>

#include <cstdint>

namespace clcontrols {

constexpr std::int64_t decline = -100;

inline bool is(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

} // namespace clcontrols
