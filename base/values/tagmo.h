// The column ids of song lists: one per column or tag name, numbered from 0
// (no column) to 49.
#pragma once

#include <QString>

namespace tagmo {

// The number of column ids: 50.
int TagCount();
// The name of a column id; the empty text for 0, for the unused ids 22 to 32
// and for any id outside 0 to 49.
QString TagIndexToString(int id);
// The id of a column name, letter case aside; 0 for the empty text and every
// name it does not know. "Img WxH" names the same column as "URL".
int TagStringToIndex(const QString& name);

} // namespace tagmo
