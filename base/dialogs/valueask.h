// The modal value window: one entry field that opens with a text selected.
#pragma once

#include <QString>

namespace prefmo {

// Waits for the window: the text entered, or `text` itself when it is
// cancelled.
QString valueAsk(const QString& text);

} // namespace prefmo
