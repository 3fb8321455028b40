// The skin pieces that buttons compose their faces from: a piece the skin
// lacks is the missing-object failure, which reaches whoever asked for the
// build (a draw, an open, an owner's call). Callers look the piece up with
// imageModul::giff and a literal name, so the skin's manifest check sees it.
#pragma once

#include "platform/ref.h"

class Pocture;

namespace buttons {

// The picture itself; the missing-object failure for none.
platform::Ref<Pocture> skinPiece(const platform::Ref<Pocture>& picture);

} // namespace buttons
