/*
 * Keeps a count of threads waiting for a lock and holds the output callback back until one has
 * taken it. Each ask() needs its took(), or the callback would keep waiting.
 */
#include "system/mixturns.h"

MixTurns::MixTurns()
{
    pthread_mutex_init(&gate_, nullptr);
    pthread_cond_init(&taken_, nullptr);
}

MixTurns::~MixTurns()
{
    pthread_cond_destroy(&taken_);
    pthread_mutex_destroy(&gate_);
}

void MixTurns::ask()
{
    pthread_mutex_lock(&gate_);
    anyAsking_.store(++asking_, std::memory_order_release);
    pthread_mutex_unlock(&gate_);
}

void MixTurns::took()
{
    pthread_mutex_lock(&gate_);
    anyAsking_.store(--asking_, std::memory_order_release);
    ++turns_;
    pthread_cond_broadcast(&taken_);
    pthread_mutex_unlock(&gate_);
}

void MixTurns::letAskersIn()
{
    // One who asks after this look waits at most for this block.
    if (anyAsking_.load(std::memory_order_acquire) == 0)
        return;
    pthread_mutex_lock(&gate_);
    // Looks again under gate_, since the last asker may have had its turn after the atomic read.
    if (asking_ > 0) {
        // Waits for turns_ to change, not for asking_ to reach 0, so new askers cannot prolong the
        // wait.
        const unsigned long before = turns_;
        while (turns_ == before)
            pthread_cond_wait(&taken_, &gate_);
    }
    pthread_mutex_unlock(&gate_);
}
