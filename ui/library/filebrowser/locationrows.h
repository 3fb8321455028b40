// What the locations lists of the file browser window and the chooser share
// (both show and edit FileBrowserModule::Locations): a row's location icon
// and text, and a location moved to the row it is dropped before.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class GrophicsCustom;

namespace locationrows {

// The location icon (the selected one for a selected row) at the row's text
// start, and the text 12 pixels on, in the list's text colours.
void Paint(const platform::Ref<GrophicsCustom>& g, const QString& text, bool selected, std::int64_t x,
           std::int64_t y, std::int64_t baseline);
// Moves location `from` to stand before drop row `dropRow` of the list; the
// index it has then, or -1 when nothing moved (no such location, a drop
// row outside the list, or a drop on its own row).
std::int64_t Move(std::int64_t from, std::int64_t dropRow);

} // namespace locationrows
