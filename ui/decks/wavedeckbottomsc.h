// The wave deck strip under a main deck, as far as the program has it yet:
// a strip (pplaconts) whose background the re-skin pass sets, with its
// deck display.
#pragma once

#include "platform/ref.h"
#include "ui/decks/display/wavedecknwtclasssc.h"
#include "ui/kit/widgets/panels/pplaconts.h"

class wavedeckbottomsc : public pplaconts {
public:
    platform::Ref<WaveDecknwtClasssc> wavedeckdisplay;
};
