// Placing a window's host canvas in its window from the stored interface
// position.
#pragma once

#include <cstdint>

class QWidget;
class pgui;

namespace prefmo {

// With "interface positioning" 1 and a stored rectangle: the canvas takes
// the rectangle (-1 as left or top centres it in the window, never above or
// left of 0), and with a companion only its top strip of stripHeight, the
// companion the rest. Otherwise the canvas fills the window.
void setpguipos(pgui& host, QWidget* companion, std::int64_t stripHeight);

} // namespace prefmo
