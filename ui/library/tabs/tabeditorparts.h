// The pieces the two tab editors ("Tabs..." and "Sub-Tabs...") build their
// windows from: a caption, a list host scrolled by the wheel without a
// horizontal bar, and a list of one untitled column in the system font.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class labelsc;
class plister;
class plistertsyd;

namespace tabeditorparts {

platform::Ref<labelsc> caption(const QString& text, std::int64_t width);
void setUpHost(plistertsyd& view, const QString& name);
// One untitled column of 800, as wide as no list is.
void setUpList(plistertsyd& view, plister& list, std::int64_t rowHeight, std::int64_t textSize);

} // namespace tabeditorparts
