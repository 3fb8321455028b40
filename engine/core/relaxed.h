// A single value that one thread writes while others read it without a lock
// (a parameter the audio thread takes once per block, a flag it polls): an
// atomic in relaxed order, which costs a plain load or store, used as the
// value itself. A reader may see the old value or the new one, never a torn
// one; values that must change together need a lock instead. The compound
// assignments load and store separately: only one thread may write.
#pragma once

#include <atomic>
#include <type_traits>

template <class T>
class Relaxed {
public:
    Relaxed(T value = T{}) : v_(value) {}
    Relaxed(const Relaxed& other) : v_(other.load()) {}
    Relaxed& operator=(const Relaxed& other) { return *this = other.load(); }

    operator T() const { return v_.load(std::memory_order_relaxed); }
    T load() const { return v_.load(std::memory_order_relaxed); }
    T operator->() const requires std::is_pointer_v<T> { return load(); }
    Relaxed& operator=(T value)
    {
        v_.store(value, std::memory_order_relaxed);
        return *this;
    }
    Relaxed& operator+=(T d) { return *this = load() + d; }
    Relaxed& operator-=(T d) { return *this = load() - d; }
    Relaxed& operator*=(T d) { return *this = load() * d; }
    Relaxed& operator++() { return *this = load() + 1; }
    Relaxed& operator--() { return *this = load() - 1; }

private:
    std::atomic<T> v_;
};
