// A loop panel for an alternative or composition deck view, shared by the
// construction stages that build those views.
#pragma once

#include "platform/ref.h"

class deckaltviewsc;
class Loopsc;

namespace assembly {

// A loop panel of the deck view's own deck, reached from the view, from its
// deck and from its transport strip.
platform::Ref<Loopsc> makeLoopPanel(const platform::Ref<deckaltviewsc>& view);

} // namespace assembly
