// The transition offset view's checks beside the window's own handlers
// (maw::OffsetPlay_*): the decks' content state and the slow pass's checks.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class OffsetPlaysc;
class ppla;

namespace mawoffsetplay {

// The content state of the two main decks: 0 when both hold an entry with a
// fully decoded file, 3 while both hold one and a file is still decoding, 1
// otherwise.
std::int64_t ContentState(const platform::Ref<ppla>& deck0, const platform::Ref<ppla>& deck1);
// The view's check of the slow periodic pass: a fresh Reset once the decks'
// content state changed (a file finished decoding, a deck was emptied). The
// pass refreshes the view's resample read-out, its coming start time and its
// preview in steps of their own.
void SlowPass(const platform::Ref<OffsetPlaysc>& view);

} // namespace mawoffsetplay
