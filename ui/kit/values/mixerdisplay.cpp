/*
 * Holds the one installed MixerDisplay answer, which the getter hands out and the setter swaps.
 */
#include "ui/kit/values/mixerdisplay.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<MixerDisplay> mixerDisplayAnswer;

} // namespace

MixerDisplay& mixerDisplay() { return mixerDisplayAnswer.get(); }

MixerDisplay* setMixerDisplay(MixerDisplay* display) { return mixerDisplayAnswer.set(display); }
