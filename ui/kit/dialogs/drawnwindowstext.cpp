#include "ui/kit/dialogs/drawnwindows.h"

// The text area window is not drawn yet.
void DrawnWindows::OpenTextWindow(const platform::Ref<textareawin>& window) { fallback().OpenTextWindow(window); }
