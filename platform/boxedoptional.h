// An optional value kept on the heap: a pointer's size while it holds
// nothing, for values that large numbers of objects may hold but few do (the
// play date of a list entry, say). It reads and compares as std::optional
// does, and copies copy the value.
#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace platform {

template <class T>
class BoxedOptional {
public:
    BoxedOptional() noexcept = default;
    BoxedOptional(std::nullopt_t) noexcept {}
    BoxedOptional(const T& value) : value_(std::make_unique<T>(value)) {}
    BoxedOptional(const std::optional<T>& value) : value_(value ? std::make_unique<T>(*value) : nullptr) {}
    BoxedOptional(const BoxedOptional& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr)
    {
    }
    BoxedOptional(BoxedOptional&&) noexcept = default;
    BoxedOptional& operator=(const BoxedOptional& other)
    {
        if (this != &other)
            value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
        return *this;
    }
    BoxedOptional& operator=(BoxedOptional&&) noexcept = default;

    operator std::optional<T>() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }

    bool has_value() const noexcept { return bool(value_); }
    explicit operator bool() const noexcept { return bool(value_); }
    // As with std::optional, only when a value is held.
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return value_.get(); }
    T* operator->() { return value_.get(); }

    friend bool operator==(const BoxedOptional& a, const BoxedOptional& b)
    {
        return a.value_ && b.value_ ? *a.value_ == *b.value_ : !a.value_ == !b.value_;
    }
    friend bool operator==(const BoxedOptional& a, const std::optional<T>& b)
    {
        return a.value_ && b ? *a.value_ == *b : !a.value_ == !b;
    }
    friend bool operator==(const BoxedOptional& a, const T& b) { return a.value_ && *a.value_ == b; }
    friend bool operator==(const BoxedOptional& a, std::nullopt_t) noexcept { return !a.value_; }

private:
    std::unique_ptr<T> value_;
};

} // namespace platform
