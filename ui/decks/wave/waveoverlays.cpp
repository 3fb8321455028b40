// The composition-layer overlays of the waveform view.
#include "ui/decks/wave/wavec.h"

using platform::Ref;

void wavec::clpDrawSilentAB_bkfile(const Ref<GrophicsCustom>&) {}

void wavec::clpDrawGrid(const Ref<GrophicsCustom>&) {}

void wavec::clpDrawSilentAb(const Ref<GrophicsCustom>&) {}

void wavec::Clp_waveparam_test(std::int64_t, bool) {}
