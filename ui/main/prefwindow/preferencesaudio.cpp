// The output side of the preferences window's "Audio" page. A device row is
// a position in the engine bridge's output list as the window filled it; a
// row outside the list leaves the stored device as it was.
#include "app/appobject.h"

#include "base/globals/globalsettings.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "ui/dialogs/prefwin/prefwin.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"

using platform::Ref;

namespace {

// A copy of the list entry at the row; the current device when the row is
// outside the list.
Ref<Device> deviceAt(std::int64_t row, const Ref<Device>& current)
{
    if (row >= 0 && row < amo::OutputDevice.size() && amo::OutputDevice[row])
        return amo::OutputDevice[row]->Duplicate();
    return current;
}

} // namespace

void App::OpenPreferencesAudio()
{
    const Ref<PrefWin> w = PrefWin::instance();
    const bool mono = w->monobox->Value();
    const bool split = w->SplitBox->Value();
    const std::int64_t mainChannels = w->ChannelPopup[0]->listn();
    const std::int64_t cueChannels = w->ChannelPopup[1]->listn();
    const std::int64_t buffer = w->BufferSlider[0]->Value();
    const bool external = w->ExternalBox->Value();
    const std::int64_t out = w->AudioPopup[0]->listn();
    const std::int64_t cue = w->AudioPopup[1]->listn();

    // Everything compared before anything is stored.
    const bool changed = mono != amo::sysmonomix || split != Globals::IsSplit
                         || mainChannels != amo::MainChannelAssignment || cueChannels != amo::CueChannelAssignment
                         || buffer != Globals::BufferSize[0] || external != amo::UseExternalMixer
                         || (out != cue && (amo::CueChannelAssignment != 0 || amo::MainChannelAssignment != 0))
                         || out != amo::CurrentOutputIndex || cue != amo::CurrentCueOutputIndex;
    if (changed && !RestartSoundSystemAsk())
        return;

    Globals::IsSplit = split;
    amo::sysmonomix = mono;
    // Two devices carry one channel pair each.
    amo::MainChannelAssignment = out != cue ? 0 : mainChannels;
    amo::CueChannelAssignment = out != cue ? 0 : cueChannels;
    Globals::BufferSize[0] = buffer;
    amo::CurrentOutput = deviceAt(out, amo::CurrentOutput);
    amo::CurrentCueOutput = deviceAt(cue, amo::CurrentCueOutput);
    amo::UseExternalMixer = amo::ChannelCount() == 4 && external;
    if (changed)
        RestartSoundSystem();
    amo::preventRec = 0;
}
