// The song or the linked playlist of a list entry: a reference that counts,
// for the whole program, every time an entry's target changes (set anew or
// let go when the entry ends). A list's search column (entrysearchcolumn.h)
// holds what it read of its entries' songs only while the count stands still,
// so it never answers for an entry whose song was swapped under it.
#pragma once

#include "platform/ref.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace entrytargets {

inline std::atomic<std::uint64_t> changeCount{0};

inline void changed() { changeCount.fetch_add(1, std::memory_order_relaxed); }

} // namespace entrytargets

template <class T>
class EntryTarget : public platform::Ref<T> {
public:
    using Base = platform::Ref<T>;

    // How many times any entry's target changed so far.
    static std::uint64_t changes() { return entrytargets::changeCount.load(std::memory_order_relaxed); }

    EntryTarget() noexcept = default;
    EntryTarget(std::nullptr_t) noexcept {}
    EntryTarget(const Base& target) noexcept : Base(target) {}
    EntryTarget(const EntryTarget& other) noexcept = default;
    // The entry moved from loses its target.
    EntryTarget(EntryTarget&& other) noexcept : Base(std::move(static_cast<Base&>(other)))
    {
        if (this->get())
            entrytargets::changed();
    }
    // An entry that ends frees its place for another at the same address.
    ~EntryTarget()
    {
        if (this->get())
            entrytargets::changed();
    }

    EntryTarget& operator=(const Base& target) noexcept
    {
        if (this->get() != target.get()) {
            Base::operator=(target);
            entrytargets::changed();
        }
        return *this;
    }
    EntryTarget& operator=(const EntryTarget& other) noexcept { return *this = static_cast<const Base&>(other); }
    EntryTarget& operator=(EntryTarget&& other) noexcept
    {
        if (this != &other) {
            *this = static_cast<const Base&>(other);
            if (other.get()) {
                static_cast<Base&>(other) = nullptr;
                entrytargets::changed();
            }
        }
        return *this;
    }
    EntryTarget& operator=(std::nullptr_t) noexcept { return *this = Base(); }
};
