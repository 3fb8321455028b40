/*
 * Wraps malloc, free and pthread mutexes. The allocating helpers all go through mallocthru, which
 * is why freethru can release their blocks; a mutex goes through destroymut instead, which
 * destroys it before freeing its block.
 */
#include "core/mallocsmallards.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void* mallocthru(unsigned size, int /*tag*/)
{
    return std::malloc(size);
}

void freethru(void* block)
{
    std::free(block);
}

void* smallocthru(int size)
{
    return mallocthru(static_cast<unsigned>(size), 0);
}

void* gmallocthru(int size)
{
    return mallocthru(static_cast<unsigned>(std::max(size, 882000)), 0);
}

// Counts floats, not bytes: 100 gives 400 bytes, uninitialised.
float* fmal(int count)
{
    return static_cast<float*>(mallocthru(static_cast<unsigned>(count) * 4u, 0));
}

// The text must not be null. The copy includes the terminator and belongs to the caller; a failed
// allocation gives null.
char* copyString(const char* text)
{
    size_t length = std::strlen(text) + 1;
    char* copy = static_cast<char*>(mallocthru(static_cast<unsigned>(length), 0));
    if (copy != nullptr)
        std::memcpy(copy, text, length);
    return copy;
}

mutex* newmut()
{
    // A 64-byte block, as large as or larger than a system mutex.
    static_assert(sizeof(mutex) <= 64);
    auto* m = static_cast<mutex*>(mallocthru(64, 0));
    pthread_mutex_init(m, nullptr);
    return m;
}

// Accepts null. No thread may still hold the mutex or wait for it.
void destroymut(void* m)
{
    if (m == nullptr)
        return;
    pthread_mutex_destroy(static_cast<mutex*>(m));
    freethru(m);
}

int mutlo(void* m)
{
    pthread_mutex_lock(static_cast<mutex*>(m));
    return 0;
}

int mutun(void* m)
{
    pthread_mutex_unlock(static_cast<mutex*>(m));
    return 0;
}

int DMutexLock(mutex* m)
{
    return mutlo(m);
}

int DMutexUnlock(mutex* m)
{
    return mutun(m);
}
