// The modal colour picker: shown with a colour and a prompt, it answers
// whether the user confirmed and then holds the chosen colour in the one
// passed. Tests install an answer of their own instead of the dialog.
#pragma once

#include "platform/color.h"

#include <QString>

#include <functional>

namespace platform::colorpicker {

bool SelectColor(Color& colour, const QString& prompt);

using Answer = std::function<bool(Color& colour, const QString& prompt)>;
// Installs the answer (none: the dialog again) and gives the one before.
Answer SetAnswer(Answer answer);

} // namespace platform::colorpicker
