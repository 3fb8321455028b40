// Asking for a name with the name dialog on behalf of a control: the answer
// comes back to that control as its action with code 54, the request tag
// and the text as entered; a cancel sends nothing.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class sc;
class windowm;

namespace Module1 {

// Shows the name dialog with the preset text, all of it selected, placed at
// the offsets from the window's left and top edges (from the screen's
// corner without a window), and returns at once.
void askforname_opts(const windowm* window, const QString& preset, const QString& tag,
                     const platform::Ref<sc>& receiver, std::int64_t xOffset, std::int64_t yOffset);

} // namespace Module1
