// The main window's library panel, as far as the program has one yet: its
// strip of playlist tabs, its letter bar, search field and waveform view,
// which a skin change asks to rebuild their pictures; and emptying "Last
// Added" where it is shown.
#pragma once

#include "platform/ref.h"
#include "ui/library/ptabviesc.h"

class AlphabetCanvasClasssc;
class searchfieldsc;
class wavec;

class LibraryContainer : public platform::Object {
public:
    platform::Ref<ptabviesc> LibraryTabs = platform::New<ptabviesc>();
    // Nothing until the panel builds them.
    platform::Ref<AlphabetCanvasClasssc> Alphabets;
    platform::Ref<searchfieldsc> SearchField;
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
