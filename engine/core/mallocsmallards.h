// Memory and mutex helpers used throughout the engine, its effects and its
// composition layers. Blocks from these helpers are freed with freethru only.
#pragma once

#include <pthread.h>

void* mallocthru(unsigned size, int tag);
void freethru(void* block);
void* smallocthru(int size);
// At least 882000 bytes: large scratch blocks are never smaller.
void* gmallocthru(int size);
float* fmal(int count);
char* copyString(const char* text);

// Plain, non-recursive mutexes in blocks of their own.
using mutex = pthread_mutex_t;
mutex* newmut();
void destroymut(void* m);
int mutlo(void* m);
int mutun(void* m);
int DMutexLock(mutex* m);
int DMutexUnlock(mutex* m);

// Holds a helper mutex for one scope.
class MutLock {
public:
    explicit MutLock(void* m) : m_(m) { mutlo(m_); }
    ~MutLock() { mutun(m_); }
    MutLock(const MutLock&) = delete;
    MutLock& operator=(const MutLock&) = delete;

private:
    void* m_;
};
