#include "ui/kit/values/mixerdisplay.h"

namespace {

MixerDisplay noDisplay;
MixerDisplay* installedDisplay = nullptr;

} // namespace

MixerDisplay& mixerDisplay() { return installedDisplay ? *installedDisplay : noDisplay; }

MixerDisplay* setMixerDisplay(MixerDisplay* display)
{
    MixerDisplay* const before = installedDisplay;
    installedDisplay = display;
    return before;
}
