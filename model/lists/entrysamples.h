// The two transition samples of a list entry (slots 0 and 1): each an entry
// or none. Few entries of a library hold a sample, so the slots are made
// when a sample is first set; until then both read as none. A slot reached
// through a changeable entry is a handle that reads as the slot's reference
// and takes assignments, so reading it makes nothing. Copies hold the same
// sample entries, as the two places of an array would.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

class plit;

class EntrySamples {
public:
    using Slots = std::array<platform::Ref<plit>, 2>;

    class Slot {
    public:
        Slot(EntrySamples& owner, std::size_t slot) : owner_(owner), slot_(slot) {}
        Slot(const Slot&) = default;

        operator const platform::Ref<plit>&() const { return std::as_const(owner_)[slot_]; }
        Slot& operator=(const platform::Ref<plit>& entry)
        {
            owner_.set(slot_, entry);
            return *this;
        }
        Slot& operator=(const Slot& other) { return *this = static_cast<const platform::Ref<plit>&>(other); }

        plit* get() const noexcept { return ref().get(); }
        plit* operator->() const { return ref().operator->(); }
        plit& operator*() const { return *ref(); }
        explicit operator bool() const noexcept { return bool(ref()); }

        friend bool operator==(const Slot& a, const platform::Ref<plit>& b) noexcept { return a.get() == b.get(); }
        friend bool operator==(const Slot& a, const Slot& b) noexcept { return a.get() == b.get(); }
        friend bool operator==(const Slot& a, std::nullptr_t) noexcept { return !a.get(); }

    private:
        const platform::Ref<plit>& ref() const { return std::as_const(owner_)[slot_]; }

        EntrySamples& owner_;
        std::size_t slot_;
    };

    EntrySamples() = default;
    EntrySamples(const platform::Ref<plit>& first, const platform::Ref<plit>& second)
    {
        set(0, first);
        set(1, second);
    }
    EntrySamples(const EntrySamples& other) : slots_(other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr)
    {
    }
    EntrySamples(EntrySamples&&) noexcept = default;
    EntrySamples& operator=(const EntrySamples& other)
    {
        if (this != &other)
            slots_ = other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr;
        return *this;
    }
    EntrySamples& operator=(EntrySamples&&) noexcept = default;

    static constexpr std::size_t size() { return 2; }

    const platform::Ref<plit>& operator[](std::size_t slot) const
    {
        static const Slots none;
        return (slots_ ? *slots_ : none)[slot];
    }
    Slot operator[](std::size_t slot) { return Slot(*this, slot); }

    // Setting none into a slot of an entry without samples makes nothing.
    void set(std::size_t slot, const platform::Ref<plit>& entry)
    {
        if (!slots_) {
            if (!entry && slot < size())
                return;
            slots_ = std::make_unique<Slots>();
        }
        slots_->at(slot) = entry;
    }

private:
    std::unique_ptr<Slots> slots_;
};
