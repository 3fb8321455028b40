// Shared objects: the program's objects live as long as a reference to them
// does. Ref<T> is such a reference; using one that holds nothing raises
// MissingObjectException instead of crashing.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Base of the program's shared classes: what a Variant can hold as an object
// and what Cast and IsA test. Self() gives an object a reference to itself.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
};

[[noreturn]] void throwMissingObject();

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    explicit Ref(std::shared_ptr<T> object) noexcept : object_(std::move(object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) noexcept : object_(other.shared())
    {
    }

    T* operator->() const { return &operator*(); }
    T& operator*() const
    {
        if (!object_)
            throwMissingObject();
        return *object_;
    }

    T* get() const noexcept { return object_.get(); }
    const std::shared_ptr<T>& shared() const noexcept { return object_; }
    explicit operator bool() const noexcept { return bool(object_); }
    bool IsNull() const noexcept { return !object_; }

    // References are equal when they name the same object (or both nothing).
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept
    {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.object_; }

private:
    std::shared_ptr<T> object_;
};

// A reference that does not keep its object alive: the way back from an
// object to its owner. Get gives the object while it lives, else nothing.
template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(std::nullptr_t) noexcept {}
    template <class U>
        requires std::convertible_to<U*, T*>
    WeakRef(const Ref<U>& object) noexcept : object_(object.shared())
    {
    }

    Ref<T> Get() const noexcept { return Ref<T>(object_.lock()); }
    // Whether the object still lives.
    explicit operator bool() const noexcept { return !object_.expired(); }

    // Equal when they name the same living object (or both nothing).
    template <class U>
    friend bool operator==(const WeakRef& a, const Ref<U>& b) noexcept
    {
        return a.Get().get() == b.get();
    }
    friend bool operator==(const WeakRef& a, std::nullptr_t) noexcept { return a.object_.expired(); }

private:
    std::weak_ptr<T> object_;
};

// A new object of class T, shared.
template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A reference to an object that is already shared (made by New), from inside
// its own operations.
template <class T>
    requires std::derived_from<T, Object>
Ref<T> Self(T* object)
{
    if (object == nullptr)
        throwMissingObject();
    return Ref<T>(std::static_pointer_cast<T>(object->shared_from_this()));
}

// Whether the reference holds an object of class T (nothing is no T).
template <class T, class U>
bool IsA(const Ref<U>& object) noexcept
{
    return dynamic_cast<T*>(object.get()) != nullptr;
}

[[noreturn]] void throwIllegalCast();

// The same object as a T. Nothing stays nothing; an object of another class
// raises IllegalCastException.
template <class T, class U>
Ref<T> Cast(const Ref<U>& object)
{
    if (!object)
        return nullptr;
    auto cast = std::dynamic_pointer_cast<T>(object.shared());
    if (!cast)
        throwIllegalCast();
    return Ref<T>(std::move(cast));
}

} // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    std::size_t operator()(const platform::Ref<T>& ref) const noexcept { return std::hash<T*>()(ref.get()); }
};
