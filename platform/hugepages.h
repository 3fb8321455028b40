// The heap on transparent huge pages. A library of many thousand songs lies
// in small blocks spread over hundreds of megabytes: reading them one after
// another, as a search or the start-up does, misses the processor's address
// translation caches on nearly every block when the heap is in 4 KiB pages.
// glibc's malloc puts its heap on 2 MiB pages when its tunable
// "glibc.malloc.hugetlb" is 1 (the kernel's transparent huge pages, where
// they are on "madvise" or "always"); glibc reads it from GLIBC_TUNABLES at
// the program's start only, so the program starts itself anew with it. A
// GLIBC_TUNABLES that sets the tunable already (to 0 as well) keeps the
// program from starting anew: for tools that do not follow a new start, such
// as valgrind without --trace-children=yes.
#pragma once

#include <string>

namespace platform {

// GLIBC_TUNABLES with the huge-page tunable added to the present value (null
// when unset); empty when the present value already sets it, so that a
// user's own choice stands.
std::string hugePageTunables(const char* present);

// Starts the program anew, with the same arguments, where GLIBC_TUNABLES does
// not yet set the tunable: called first in main, before any thread starts.
// Returns when there is nothing to do or the new start fails (the program
// then runs on as it is).
void useHugePages(char** argv);

} // namespace platform
