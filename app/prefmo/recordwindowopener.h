// Opening the record-to-new-file window from the main menu or a key action
// of the window's shortcut group. Whether it is open: prefmo::micrecwinopen
// (recording/micrecwin.h).
#pragma once

#include <QString>

namespace prefmo {

// Brings the open window to the front, or opens it; a non-empty action name
// then goes to the window as its key action. A window that refused to open
// (it has told the user why) is not shown and gets no action.
void micrecwininit(const QString& actionName);

} // namespace prefmo
