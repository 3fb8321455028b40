// Counts the heap allocations and releases of the test program (the test's
// own code and the engine objects linked into it), for checks that audio
// processing allocates nothing. The program links with
// -Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free.
#pragma once

long allocationCount();
long releaseCount();

// Watches one block: watchedReleased() tells whether it was released since.
void watchRelease(const void* block);
bool watchedReleased();

// Allocations and releases made on its thread while it lives.
class AllocationProbe {
public:
    AllocationProbe() : allocations_(allocationCount()), releases_(releaseCount()) {}
    long allocations() const { return allocationCount() - allocations_; }
    long releases() const { return releaseCount() - releases_; }

private:
    long allocations_;
    long releases_;
};
