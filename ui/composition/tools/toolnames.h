// What the document and tool controls share: how they compare control
// names, menu names and item texts (as whole texts, letter case aside), and
// the dispatcher's answer for an event it carried out or does not know.
#pragma once

#include <QString>

#include <cstdint>

constexpr std::int64_t clToolDecline = -100;

inline bool clToolIs(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}
