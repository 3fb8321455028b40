#include "ui/kit/values/mixerdisplay.h"

namespace {

MixerDisplay none;
MixerDisplay* installed = nullptr;

} // namespace

MixerDisplay& mixerDisplay() { return installed ? *installed : none; }

MixerDisplay* setMixerDisplay(MixerDisplay* display)
{
    MixerDisplay* const before = installed;
    installed = display;
    return before;
}
