/*
 * Hands out consecutive numbers: the first call gives 0.
 */
#include "model/library/groupingmodule.h"

namespace GroupingModule {

std::int64_t LastUniqueID = 0;

std::int64_t lastUniqueIdp() { return LastUniqueID++; }

} // namespace GroupingModule
