// The steps of the settings pass that reach the main window and its views:
// the interface position, the interface zoom, the wave views' played-part
// width, the drawn pointer's picture and the cursors. Each compares with
// what the previous pass left and touches the window only on a change; a
// part of the window that is not built yet is passed over.
#pragma once

#include <cstdint>

class QString;

namespace prefmo {

// "interface pos" into interfaceltwh, clamped to the current screen; on a
// change once launched, the main canvas is placed again.
void applyInterfacePosition(const QString& text);
// "resizedevicesf2" as the interface zoom; a value of 0 or below or not
// finite counts as 1. A change reopens the main canvas.
void applyGUIZoom(double stored);
// "wave show past" times the zoom into wsp1; a change in mode 1 has every
// wave view make its picture anew.
void applyWaveShowPast(std::int64_t stored, std::int64_t mode);
// The drawn pointer's picture from the skin's "curs", scaled by magn / 10
// when magn is above 0.
void applyPointerPicture(std::int64_t magn);
// The main window and its canvas get the ordinary cursor and the canvas
// forgets its pointer cursor.
void applyCursors();

} // namespace prefmo
