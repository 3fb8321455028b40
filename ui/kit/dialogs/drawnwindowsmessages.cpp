#include "ui/kit/dialogs/drawnwindows.h"

// The message windows are not drawn yet.
void DrawnWindows::OpenMessage(const platform::Ref<MessageWindow>& window) { fallback().OpenMessage(window); }

void DrawnWindows::RunMessage(const platform::Ref<MessageWindow>& window) { fallback().RunMessage(window); }
