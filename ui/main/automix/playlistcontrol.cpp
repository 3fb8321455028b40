// Starting and stopping the automatic mix, the microphone and talk-over
// switches, and the main controls panel's buttons that show them and the
// recording.
#include "ui/main/maw.h"

#include "app/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/controls/genbutra.h"
#include "ui/main/mawra.h"
#include "ui/mixer/maincontrolssc.h"

using platform::Ref;

namespace {

// The main controls panel, when the registry holds the real one.
Ref<maincontrolssc> panel()
{
    return platform::IsA<maincontrolssc>(mawra::maincontrolsp) ? platform::Cast<maincontrolssc>(mawra::maincontrolsp)
                                                               : nullptr;
}

} // namespace

void maw::StartPlaylist()
{
    if (!Globals::mmoAS())
        Globals::SetMixMode(false, 2);
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> player = mawra::deckPlayer(deck); player && player->IsPlaying()) {
            if (deck != Globals::NowPlaying)
                Globals::NowPlayingSet(deck);
            break;
        }
    if (const Ref<ppla> now = mawra::deckPlayer(Globals::NowPlaying); now && !now->IsPlaying())
        now->Play();
}

void maw::StopPlaylist(bool, std::int64_t)
{
    for (std::int64_t deck = 0; deck < 2; ++deck)
        if (const Ref<ppla> player = mawra::deckPlayer(deck); player && player->IsPlaying())
            player->Stop();
    Globals::NowPlayingSet(0);
}

void maw::ToggleMic(bool linked)
{
    if (amo::IsMic)
        amo::MicStop();
    else
        amo::MicStart(false);
    if (const Ref<maincontrolssc> controls = panel(); controls && controls->micbutton)
        controls->micbutton->Toggle(amo::IsMic);
    if (!linked && Globals::LinkMicandTalkover && AudioModule::IsTalkover() != amo::IsMic)
        ToggleTalkOver();
}

void maw::ToggleTalkOver()
{
    AudioModule::IsTalkover(Globals::TalkoverAmount, !AudioModule::IsTalkover());
    if (Globals::LinkMicandTalkover && AudioModule::IsTalkover() != amo::IsMic)
        ToggleMic(true);
    if (const Ref<maincontrolssc> controls = panel(); controls && controls->talkoverbutton)
        controls->talkoverbutton->Toggle(AudioModule::IsTalkover());
}

void maw::UpdateRec()
{
    recordButtonLit = amo::IsRecording;
    if (const Ref<maincontrolssc> controls = panel(); controls && controls->ltrecbutton)
        controls->ltrecbutton->Toggle(amo::IsRecording);
}
