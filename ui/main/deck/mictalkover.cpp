// The microphone and talk-over switches of the main controls panel, kept in
// step with each other while the user links them, the record button's
// light, and a deck's level as heard through the crossfader. The buttons
// only mirror the states the engine bridge holds; each operation sets a
// button's light right after the state it shows changed.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/maincontrolssc.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// The main controls panel; it lives as long as the window, so a missing one
// raises.
Ref<maincontrolssc> controls() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }

} // namespace

void maw::ToggleMic(bool linked)
{
    if (!amo::IsMic) {
        amo::MicStart(false);
        // Unlit when the engine did not start it (no sound system).
        controls()->micbutton->Toggle(amo::IsMic);
    } else {
        amo::MicStop();
        controls()->micbutton->Toggle(false);
    }
    if (!linked && Globals::LinkMicandTalkover && AudioModule::IsTalkover() != amo::IsMic)
        ToggleTalkOver();
}

void maw::ToggleTalkOver()
{
    AudioModule::IsTalkover(Globals::TalkoverAmount, !AudioModule::IsTalkover());
    // The microphone follows without switching talk-over back.
    if (Globals::LinkMicandTalkover && AudioModule::IsTalkover() != amo::IsMic)
        ToggleMic(true);
    controls()->talkoverbutton->Toggle(AudioModule::IsTalkover());
}

void maw::togglebothmicandtalkover()
{
    if (!amo::IsMic) {
        amo::MicStart(false);
        controls()->micbutton->Toggle(amo::IsMic);
        AudioModule::IsTalkover(Globals::TalkoverAmount, amo::IsMic);
    } else {
        amo::MicStop();
        controls()->micbutton->Toggle(false);
        AudioModule::IsTalkover(Globals::TalkoverAmount, false);
    }
    controls()->talkoverbutton->Toggle(AudioModule::IsTalkover());
}

void maw::UpdateRec()
{
    recordButtonLit = amo::IsRecording;
    // The engine bridge reports recordings also where no window stands.
    const Ref<sc>& panel = mawra::maincontrolsp;
    if (platform::IsA<maincontrolssc>(panel))
        if (const Ref<genbutra>& button = platform::Cast<maincontrolssc>(panel)->ltrecbutton)
            button->Toggle(amo::IsRecording);
}

double maw::DeckActualVolume(std::int64_t player)
{
    const double gain = mawra::deckPlayer(player)->GetDisplayLastGain();
    const double x = platform::Cast<cfmixersc>(mawra::cfmixerp)->crossfaderslider->value();
    // Each side is at full level from its own end to the middle and falls
    // linearly to silence at the far end.
    const double factor = player == 0 ? 1.0 - 2.0 * std::max(0.0, x - 0.5) : 1.0 - std::abs(2.0 * std::min(x - 0.5, 0.0));
    return factor * gain;
}
