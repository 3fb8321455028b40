// The developer tools' task list of the main window, as far as the program
// has it yet: made empty when the window is built; its entries come with the
// developer tools.
#pragma once

#include "platform/ref.h"
#include "tools/tasklistsc.h"

namespace ver75add {

// The developer task list; nothing until the main window is built.
inline platform::Ref<taskListsc> tasklist;

// Makes the task list; there are no stored tasks to load yet.
inline void init()
{
    tasklist = platform::New<taskListsc>();
    tasklist->Constructor();
}

} // namespace ver75add
