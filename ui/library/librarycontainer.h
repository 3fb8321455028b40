// The main window's library panel, as far as the program has one yet: its
// strip of playlist tabs; and emptying "Last Added" where it is shown.
#pragma once

#include "platform/ref.h"
#include "ui/library/ptabviesc.h"

class wavec;

class LibraryContainer : public platform::Object {
public:
    platform::Ref<ptabviesc> LibraryTabs = platform::New<ptabviesc>();
    // The panel's wave view; nothing until the panel builds it.
    platform::Ref<wavec> waver;
};

namespace mawra {

// The library panel, while the main window exists.
inline platform::Ref<LibraryContainer> libraryarea;

} // namespace mawra

namespace MoreGlobals {

// Empties "Last Added"; the library list and the drawer list read their
// rows again when they show it.
void lastimportplaylistClear();

} // namespace MoreGlobals
