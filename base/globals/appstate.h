// The application's name and launch state, which the app object names
// (App::appname1, App::LaunchFinished) and the base reads.
#pragma once

#include <QString>

namespace Globals {

// "zembrixx", or the custom name start-up reads from beside the bundle. It
// names the user's data and settings folders.
inline QString appname1 = QStringLiteral("zembrixx");
// Set by the last step of the start-up chain.
inline bool LaunchFinished = false;
// Set once the main window is shown.
inline bool launcheddone = false;

} // namespace Globals
