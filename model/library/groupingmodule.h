// The run-time numbers that songs in memory are told apart by: every song the
// library or a record reader makes takes the next one. The counter starts at
// 0 at every start of the program and is never stored.
#pragma once

#include <cstdint>

namespace GroupingModule {

// The next number to hand out.
extern std::int64_t LastUniqueID;

// Answers LastUniqueID, then raises it by 1.
std::int64_t lastUniqueIdp();

} // namespace GroupingModule
