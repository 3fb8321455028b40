#include "ui/kit/dialogs/drawnwindows.h"

void DrawnWindows::AskConfirmation(ConfirmWindow& window) { fallback().AskConfirmation(window); }
