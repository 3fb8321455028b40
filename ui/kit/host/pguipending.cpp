// The host canvas's operations that the standard button rows, the window
// bar and the drawn pointer give their behaviour: for now they draw nothing.
#include "ui/kit/host/pgui.h"

void pgui::AddThreeButtons() {}
void pgui::AddTwoButtons() {}
void pgui::AddWindBar() {}
void pgui::uimousealtaccess() {}
