// The screenshot of the main window: a copy of the back buffer into which
// its host canvas draws the whole interface, opened in the screenshot
// window (screenshotwin.h). It holds the program's own drawing of the main
// window only, also while other windows cover it. The copy last taken and
// the number of shots are kept.
#pragma once

#include <QImage>

#include <cstdint>

namespace Module1 {

// Nothing without a main window or its canvas picture.
void takeScreenshot();
inline QImage lastScreenshot;
inline std::int64_t screenshots = 0;

} // namespace Module1
