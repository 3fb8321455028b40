// The program's one pinned font family. Skins and settings name Mac fonts
// ("Geneva", "System"); all of them, and every name the system does not
// know, draw in DejaVu Sans, which the bundle carries (and the set-up
// installs), so text measures the same on every machine.
#pragma once

#include <QString>

class QFont;

namespace platform::fonts {

// Whether text can be measured and drawn: the window system's fonts need the
// interface application object. Without it text measures 0 and draws nothing.
bool Available();

// The family that draws for the name: the name itself when the system knows
// it, else the pinned family. The first call loads the bundled font files.
QString Family(const QString& name);

// The pinned family, "DejaVu Sans" once its file is loaded.
QString PinnedFamily();

// The font of the name at a size in pixels (not points, so text is as large
// at every screen resolution); a size below 1 gives the default size 12.
QFont Font(const QString& name, double pixelSize, bool bold, bool underline);

} // namespace platform::fonts
