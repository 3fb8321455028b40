#include "platform/exceptions.h"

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

} // namespace platform
