// What the editor view's dispatchers and menus share: control names, menu
// names and item texts compare as whole texts without letter case, and -100
// is the dispatchers' decline.
#pragma once

#include <QString>

#include <cstdint>

namespace clview {

constexpr std::int64_t decline = -100;

inline bool is(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

} // namespace clview
