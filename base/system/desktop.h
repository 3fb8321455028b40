// The desktop's services: URLs open in the user's browser or, for folders,
// in the file manager. Tests put an opener of their own in place of the
// desktop's.
#pragma once

#include <QUrl>

#include <functional>

namespace Globals {

// Hands the URL to the opener; false when it could not be opened.
bool OpenURL(const QUrl& url);

// Installs the opener and returns the one it replaces; an empty opener brings
// back the desktop's (QDesktopServices).
std::function<bool(const QUrl&)> SetURLOpener(std::function<bool(const QUrl&)> opener);

} // namespace Globals
