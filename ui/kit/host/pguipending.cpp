// The host canvas's operation that the drawn pointer gives its behaviour:
// for now it draws nothing.
#include "ui/kit/host/pgui.h"

void pgui::uimousealtaccess() {}
