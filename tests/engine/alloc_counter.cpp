#include "alloc_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Counted per thread: a probe measures the calls made on its own thread (the
// test's, running the callback), never those of the system's background
// threads, which may allocate or free at any moment.
thread_local long allocations = 0;
thread_local long releases = 0;
std::atomic<const void*> watched{nullptr};
std::atomic<bool> watchedGone{false};
}

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size)
{
    ++allocations;
    return __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size)
{
    ++allocations;
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* block, size_t size)
{
    ++allocations;
    return __real_realloc(block, size);
}

void __wrap_free(void* block)
{
    if (block != nullptr) {
        ++releases;
        if (block == watched.load(std::memory_order_relaxed))
            watchedGone.store(true);
    }
    __real_free(block);
}
}

// new and delete go through the counted functions as well.
void* operator new(size_t size)
{
    void* block = __wrap_malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void* operator new[](size_t size)
{
    return operator new(size);
}

void operator delete(void* block) noexcept
{
    __wrap_free(block);
}

void operator delete[](void* block) noexcept
{
    __wrap_free(block);
}

void operator delete(void* block, size_t) noexcept
{
    __wrap_free(block);
}

void operator delete[](void* block, size_t) noexcept
{
    __wrap_free(block);
}

long allocationCount()
{
    return allocations;
}

long releaseCount()
{
    return releases;
}

void watchRelease(const void* block)
{
    watchedGone.store(false);
    watched.store(block);
}

bool watchedReleased()
{
    return watchedGone.load();
}
