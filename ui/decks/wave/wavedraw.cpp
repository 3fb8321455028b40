// The waveform view's drawing pass.
#include "ui/decks/wave/wavec.h"

using platform::Ref;

void wavec::Event_DrawContent(const Ref<GrophicsCustom>&, bool, std::int64_t) {}

void wavec::DrawWC(const Ref<GrophicsCustom>&) {}

void wavec::Drawwc_looparea(const Ref<GrophicsCustom>&) {}
