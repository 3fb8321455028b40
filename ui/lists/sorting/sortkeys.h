// How song lists sort by a column (its column key, 0 to 55), and the value of
// a list entry under it: a text that orders entries by the column when texts
// are compared, and a number. Numbers become texts of fixed width ("0000",
// "000.00" ...), so that a text sort of them orders the entries numerically.
#pragma once

#include <QString>

#include <cstdint>

class plit;

namespace Globals {

// The sort kind of the column: -1 no sort value (key 0, and any key outside
// 0 to 55), 0 by number, 1 by the values of the column's string pool, 2 by
// text.
std::int64_t SortModeByKey(std::int64_t key);
// The text sort value of the entry under the column. With single 0 the
// values under the column's second and third sort keys follow, each behind
// "_", and an empty result reads "AAAAAAA"; any other single gives the
// column's value alone.
QString SortValueByKey(const plit& entry, std::int64_t key, std::int64_t single);
// The numeric sort value of the entry under the column; 0 for the columns
// that sort by text.
double SortValueByKeyD(const plit& entry, std::int64_t key);

} // namespace Globals
