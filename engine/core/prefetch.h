// Asks the processor to bring frames of a ring buffer into its caches before
// they are used, so that a loop over many rings does not wait for each one
// in turn. A hint only: it changes no result and never faults.
#pragma once

// `count` frames of a ring of `size` frames from frame `at` on (wrapping), a
// cache line at a time; `forWriting` for frames about to be overwritten.
inline void prefetchRing(const float* ring, int size, int at, int count, bool forWriting)
{
    constexpr int kLine = 64 / sizeof(float);
    if (ring == nullptr || size <= 0 || count <= 0)
        return;
    if (count > size)
        count = size;
    auto lines = [&](int from, int n) {
        for (int i = 0; i < n; i += kLine) {
            if (forWriting)
                __builtin_prefetch(ring + from + i, 1);
            else
                __builtin_prefetch(ring + from + i, 0);
        }
        if (forWriting)
            __builtin_prefetch(ring + from + n - 1, 1);
        else
            __builtin_prefetch(ring + from + n - 1, 0);
    };
    const int head = count < size - at ? count : size - at;
    lines(at, head);
    if (count > head)
        lines(0, count - head);
}
