// The main window's registry of its decks and lists, as far as the program
// has them yet.
#pragma once

#include "platform/ref.h"

#include <QList>

class ppla;
class songListsc;
class sourcesext;
class transViewsc;

namespace mawra {

// The main decks' objects: A first, then B.
inline QList<platform::Ref<ppla>> pla;
// The main song list (or nothing), the second song list, which shows the
// main playlist, and the drawer list.
inline platform::Ref<songListsc> tlist;
inline platform::Ref<songListsc> sublist;
inline platform::Ref<songListsc> drawerlist;
// The main window's transition view.
inline platform::Ref<transViewsc> fadeview;
// The source list's extension object, while the main window exists.
inline platform::Ref<sourcesext> sourcesextp;

} // namespace mawra
