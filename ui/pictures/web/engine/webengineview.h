// The picture window's page view over Qt WebEngine. Only the program and the
// web tools' tests link this library: every other test process stays free of
// the engine's libraries.
#pragma once

namespace webengineview {

// Installs the engine's page view as the one the web view is made with. Call
// before the application object is made: the engine shares its GL contexts
// with the program's, which Qt must be told first.
void install();

} // namespace webengineview
