// The program's exception kinds. Whatever no handler catches reaches the
// application's unhandled-exception handler.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Base of every exception kind the program raises itself.
class RuntimeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object was used through a reference that holds nothing.
class MissingObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// What a pointer or reference holds; a missing object raises
// MissingObjectException naming what was looked for.
template <class Pointer>
auto& need(const Pointer& object, const char* what)
{
    if (!object)
        throw MissingObjectException(what);
    return *object;
}

// An element was asked for outside the bounds of its array or list.
class OutOfRangeException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// A dictionary was asked for a key it does not hold.
class KeyNotFoundException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// An object was converted to a class it does not belong to.
class IllegalCastException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// A function bound by name at run time is missing, or its library is.
class FunctionNotFoundException : public RuntimeException {
public:
    FunctionNotFoundException(std::string function, std::string library, const std::string& reason = {});

    const std::string& function() const { return function_; }
    const std::string& library() const { return library_; }

private:
    std::string function_;
    std::string library_;
};

} // namespace platform
