#include "platform/exceptions.h"

#include "platform/checked.h"
#include "platform/ref.h"

namespace platform {

namespace {

std::string functionNotFoundMessage(const std::string& function, const std::string& library,
                                    const std::string& reason)
{
    std::string text = "Function not found: " + function + " in " + library;
    if (!reason.empty())
        text += " (" + reason + ")";
    return text;
}

} // namespace

FunctionNotFoundException::FunctionNotFoundException(std::string function, std::string library,
                                                     const std::string& reason)
    : RuntimeException(functionNotFoundMessage(function, library, reason)),
      function_(std::move(function)),
      library_(std::move(library))
{
}

void throwMissingObject()
{
    throw MissingObjectException("An object was used through a reference that holds nothing");
}

void throwIllegalCast()
{
    throw IllegalCastException("An object was cast to a class it does not belong to");
}

void throwOutOfRange(std::int64_t index, std::int64_t count)
{
    throw OutOfRangeException("Index " + std::to_string(index) + " is outside a list of " + std::to_string(count) +
                              " elements");
}

} // namespace platform
