// The web tools' test program makes its web views over the real web engine,
// as the program does: the page view is installed before main() makes the
// application object.
#include "ui/pictures/web/engine/webengineview.h"

namespace {

const bool webEngineViewInstalled = [] {
    webengineview::install();
    return true;
}();

} // namespace
