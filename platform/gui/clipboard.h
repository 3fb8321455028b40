// The system clipboard's text.
#pragma once

#include <QString>

namespace platform::clipboard {

// Empty without a window system.
QString Text();
bool TextAvailable();
void SetText(const QString& text);

} // namespace platform::clipboard
