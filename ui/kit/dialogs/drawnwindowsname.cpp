#include "ui/kit/dialogs/drawnwindows.h"

void DrawnWindows::ShowNameWindow(const platform::Ref<NameWindow>& window) { fallback().ShowNameWindow(window); }
