// What the model needs to fit a text to a width: the width texts take at a
// text size in the interface's fonts. The interface installs its measure at
// the program's start (ui/kit/skin/textwidthsinstall.cpp); until then no
// text can be measured.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace textwidths {

// The width of a text at one text size.
using Measure = std::function<double(const QString&)>;
// Makes the measure of a text size.
using MeasureAt = Measure (*)(std::int64_t textSize);

// The measure of the text size; an empty one while none is installed.
Measure measureAt(std::int64_t textSize);
// Installs the maker of measures; nullptr takes it away.
void install(MeasureAt maker);

} // namespace textwidths
