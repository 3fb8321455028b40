// A folder waiting to be shown in the file manager: the program's own file
// chooser queues it, and the main window's next slow pass shows it, outside
// the chooser's own event handling.
#pragma once

#include "platform/ref.h"

namespace platform {
class FolderItem;
}

namespace prefmo {

// The queued folder; nothing when none waits.
inline platform::Ref<platform::FolderItem> foldtoreveal;

// The slow pass's share: shows the queued folder once (a missing one
// silently) and empties the queue first.
void timer();

} // namespace prefmo
