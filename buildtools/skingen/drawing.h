// The drawing of one manifest row: the kind and its parameters for the
// grey set (variant 0) or the white set (variant 1), on white for a stencil
// and on black for art.
#pragma once

#include <QImage>

namespace skingen {

struct Row;

QImage drawRow(const Row& row, int variant, bool stencil);

} // namespace skingen
