// The titles of the list columns of keys 0 to 24, the pools of the songs'
// text tags.
#pragma once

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

// The key of the column title; 0, the title column, for a title not in the
// table.
inline std::int64_t asIndex(const QString& title)
{
    for (std::size_t key = 0; key < titles.size(); ++key)
        if (title == QLatin1String(titles[key]))
            return std::int64_t(key);
    return 0;
}

} // namespace columns_t
