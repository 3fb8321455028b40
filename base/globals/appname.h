// The application's name: "zembrixx", or the custom name start-up reads from
// beside the bundle. It names the user's data and settings folders; the app
// object reaches it as App::appname1.
#pragma once

#include <QString>

namespace Globals {

inline QString appname1 = QStringLiteral("zembrixx");

} // namespace Globals
