// The tag keys 0 to 24 and their titles: the keys by which the library is
// browsed and songs are described field by field. Keys 1 to 24 number the
// string pools of the songs' text tags; key 0 is the song's own title. Tabs
// store the titles and the settings some keys as numbers, so neither may
// change. The list-column ids (tagmo) are another numbering: convert
// between the two through the title, never by number.
#pragma once

#include "platform/text.h"

#include <QString>

#include <array>
#include <cstdint>

namespace columns_t {

// "Title", "Artist", ..., "Type 2"; the empty text for any other key.
inline constexpr std::array<const char*, 25> titles = {
    "Title",    "Artist",   "Album",    "Genre",    "Grouping", "Composer",      "Bit Rate",
    "Disc",     "Comment",  "PathA",    "PathB",    "PathC",    "Folder",        "Parent Folder",
    "Custom 1", "Custom 2", "Custom 3", "Custom 4", "Custom 5", "Ext",           "Mins",
    "Volume",   "Year",     "Type 1",   "Type 2"};

inline QString asString(std::int64_t key)
{
    if (key < 0 || key >= std::int64_t(titles.size()))
        return {};
    return QString::fromUtf8(titles[key]);
}

// The key of the title, letter case aside; 0, the key of "Title", for a
// title not in the table and for the empty text.
inline std::int64_t asIndex(const QString& title)
{
    for (std::size_t key = 0; key < titles.size(); ++key)
        if (platform::TextEquals(title, QLatin1String(titles[key])))
            return std::int64_t(key);
    return 0;
}

} // namespace columns_t
