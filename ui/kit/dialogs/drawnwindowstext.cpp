#include "ui/kit/dialogs/drawnwindows.h"

#include "ui/kit/dialogs/textareawindow.h"

void DrawnWindows::OpenTextWindow(const platform::Ref<textareawin>& window) { TextAreaWindow::Open(window); }
