// The one list of fade templates, sorted by name, and the default template:
// the one the transition computation applies to every hand-over without a
// template of its own, and whose transition sample the engine holds ready.
// Names compare without regard to letter case.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class fadtem;

namespace MoreGlobals {

// Every template; sorted after every addition.
extern QList<platform::Ref<fadtem>> fadtemlist;
// The default template, a member of the list; nothing until the templates
// are read.
extern platform::Ref<fadtem> DefaultFadeval;

platform::Ref<fadtem> DefaultFade();
// Makes the template the default and loads its transition sample into the
// running engine, or clears the engine's sample when it has none.
void DefaultFade(const platform::Ref<fadtem>& templ);
std::int64_t fadTemListCount();
// "For Fade Out" and "For Pause Playlist": the first template of that name,
// made (with a fade-out of 2000 or 100 ms) and added when the list has none.
// Nothing for any other name.
platform::Ref<fadtem> getNamedFade(const QString& name);
// Sorts the list by name; equal names keep no particular order.
void SortFades();

} // namespace MoreGlobals
