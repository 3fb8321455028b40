// The wording of an interface text that the base itself names (the folder it
// makes for microphone recordings, for instance): the user's word
// replacements apply to it as to every text the interface shows. The tools
// install the step at the program's start; until then a text stays as it is.
#pragma once

#include <QString>

#include <functional>

namespace Globals {

using InterfaceWordingHook = std::function<QString(const QString&)>;

// Installs the step (an empty one removes it).
void setInterfaceWordingHook(InterfaceWordingHook hook);
// The text as the interface shows it: the installed step's answer, or the
// text itself while none is installed.
QString interfaceWording(const QString& text);

} // namespace Globals
