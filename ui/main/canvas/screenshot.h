// The screenshot of the main window: the picture of its canvas copied into a
// new picture, which the screenshot window shows. Until that window is
// drawn, the copy is kept here with a count of the shots taken.
#pragma once

#include <QImage>

#include <cstdint>

namespace Module1 {

// Nothing without a main window or its canvas picture.
void takeScreenshot();
inline QImage lastScreenshot;
inline std::int64_t screenshots = 0;

} // namespace Module1
