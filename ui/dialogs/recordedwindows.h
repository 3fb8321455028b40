// The settings and editor windows that the main menu opens before the
// program builds their content: each keeps what it was asked to do (how
// often its content was built, with which argument, how often it was
// shown), so that the commands that open them can be followed.
#pragma once

#include <cstdint>

class RecordedWindow {
public:
    virtual ~RecordedWindow() = default;
    // Builds the content; the argument is the one the window takes (-1 for
    // a window that takes none).
    void Construct(std::int64_t argument = -1)
    {
        ++constructs;
        lastArgument = argument;
    }
    virtual void Show() { ++shows; }

    std::int64_t constructs = 0;
    std::int64_t shows = 0;
    std::int64_t lastArgument = -1;
};

namespace menuwindows {

// The window that shows what a key or a controller control just fired.
inline RecordedWindow forgotwin;

} // namespace menuwindows
