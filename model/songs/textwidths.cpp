#include "model/songs/textwidths.h"

namespace textwidths {

namespace {

// Constant-initialized, so an installation made while other files are
// initialized stays.
constinit MeasureAt installed = nullptr;

} // namespace

Measure measureAt(std::int64_t textSize) { return installed ? installed(textSize) : Measure(); }

void install(MeasureAt maker) { installed = maker; }

} // namespace textwidths
