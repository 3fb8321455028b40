// Deleting items of the settings folders without following links: a link is
// removed as a link and what it points to stays.
#pragma once

#include "platform/ref.h"

namespace platform {
class FolderItem;
}

namespace lifecycle {

// Removes a file or a link; a folder (a real one, not a link to one) goes
// with everything in it. What cannot be removed stays, silently.
void deleteItem(const platform::Ref<platform::FolderItem>& item);

} // namespace lifecycle
