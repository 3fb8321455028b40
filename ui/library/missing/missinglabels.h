// The labels of the missing-files windows: left-aligned, one line, in the
// system font, bold, in the skin's icon colour.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class labelsc;

namespace missinglabels {

platform::Ref<labelsc> make(const QString& text, std::int64_t width, std::int64_t height, std::int64_t size);

} // namespace missinglabels
