// The main window's library panel, as far as the program has one yet: its
// strip of playlist tabs.
#pragma once

#include "platform/ref.h"
#include "ui/library/ptabviesc.h"

class LibraryContainer : public platform::Object {
public:
    platform::Ref<ptabviesc> LibraryTabs = platform::New<ptabviesc>();
};

namespace mawra {

// The library panel, while the main window exists.
inline platform::Ref<LibraryContainer> libraryarea;

} // namespace mawra
