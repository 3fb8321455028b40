// Dropping dragged items onto the library: what a drag carries from the file
// browser or from outside the program becomes library tracks.
#pragma once

#include "platform/ref.h"

class InternalDragItem;

namespace Globals {

// Each dragged file is read and added to the library at once, its entry's
// song replaced in the drag by the library song (a file that cannot be read
// keeps its entry); the dragged folders then go together, in drag order,
// to the main window's folder import. Entries that are library songs
// already are left alone. A user cancel stops the walk through the entries;
// the folders met so far are still imported. True when a folder went to
// the import.
bool dragItemAddtoLibrary(const platform::Ref<InternalDragItem>& drag);

} // namespace Globals
