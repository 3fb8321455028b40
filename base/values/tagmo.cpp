/*
 * Translates between column ids and names through one table in which the position is the id.
 * Inserting or removing an entry would renumber the ones after it, and the fixed 47 in
 * TagStringToIndex would no longer fit.
 */
#include "base/values/tagmo.h"

#include "platform/text.h"

#include <array>

namespace tagmo {

namespace {

constexpr int tagCount = 50;

const std::array<const char*, tagCount>& names()
{
    static const std::array<const char*, tagCount> table = {
        "", "Time", "BPM", "Genre", "Year", "Comment", "Bit Rate", "Play Count", "My Rating", "Composer",
        "Grouping", "Disc", "Last Play", "Date Added", "Date Modified", "Clock", "Artist", "Album", "Title",
        "Track", "Idx", "Counter", "", "", "", "", "", "", "", "", "", "", "", "Fold", "< Fold",
        "< Fold - Fold", "Artist - Album", "Title - Artist", "Sample Rate", "File Size", "PTime", "Custom1",
        "Custom2", "Custom3", "Custom4", "Custom5", "Ext", "URL", "Type 1", "Type 2"};
    return table;
}

} // namespace

int TagCount() { return tagCount; }

QString TagIndexToString(int id)
{
    if (id < 0 || id >= tagCount)
        return {};
    return QString::fromUtf8(names()[id]);
}

int TagStringToIndex(const QString& name)
{
    // The unused ids hold empty names too, so without this test the search would answer 22 for the
    // empty text.
    if (name.isEmpty())
        return 0;
    // Works one way: id 47 turns back into "URL".
    if (platform::TextEquals(name, QStringLiteral("Img WxH")))
        return 47;
    for (int id = 1; id < tagCount; ++id) {
        if (platform::TextEquals(name, QString::fromUtf8(names()[id])))
            return id;
    }
    return 0;
}

} // namespace tagmo
