// The main deck players' event handlers: each brings the main window up to
// date with what the deck just did.
#include "ui/main/registry/mawpla.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/checked.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/transitions/offsetplaysc.h"

namespace {

// The main window's Offset Play view rebuilt from the decks it shows.
void resetOffsetPlay() { Globals::mainWindow->OffsetPlay->Reset(); }

// The main playlist's transitions recomputed a second from now.
void recomputeTransitionsSoon() { mawra::sublist->transiResetList->timedReset(60); }

} // namespace

mawpla::mawpla()
{
    events.PrePlayEvent = [this] { Event_PrePlayEvent(); };
    events.Resetted = [this] { Event_Resetted(); };
    events.SaveBPM = [this](double bpm) { Event_SaveBPM(bpm); };
    events.SongLoaded = [this] { Event_SongLoaded(); };
    events.updatetransitiondevice = [this](bool flag) { Event_updatetransitiondevice(flag); };
}

void mawpla::Event_PrePlayEvent()
{
    // The date of the loaded entry's first start; a start after a pause
    // keeps it.
    auto& date = platform::At(mawra::playdate, index);
    if (!date)
        date = platform::Date::Now();

    const bool nowPlaying = index == Globals::NowPlaying;
    // In automatic mixing the crossfader goes fully to the starting deck.
    if (Globals::mmoAuto() && nowPlaying) {
        const platform::Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared()));
        mixer->crossfaderslider->value(double(Globals::NowPlaying));
    }
    if (!Globals::mmoAuto() || nowPlaying)
        mawra::sublist->listTimeAdd->playStartInit(0);
}

void mawpla::Event_Resetted()
{
    maw::UpdTransPlay(0);
    recomputeTransitionsSoon();
    resetOffsetPlay();
    maw::UpdTransPlay(0);
    const std::int64_t slot = mawra::TrueIndexBack(index);
    if (slot != -1)
        mawra::playerbackground(slot)->percent->Digits(QString());
}

void mawpla::Event_SaveBPM(double)
{
    mawra::tlist->UpdateAll();
    mawra::sublist->UpdateAll();
}

void mawpla::Event_SongLoaded()
{
    resetOffsetPlay();
    maw::CheckLoadTransitionPlayers(0);
    mawra::SetPlayerStateGUI(0);
}

void mawpla::Event_updatetransitiondevice(bool)
{
    recomputeTransitionsSoon();
    if (!amo::IsCloseToTransition(nullptr))
        maw::UpdTransPlay(0);
    resetOffsetPlay();
}
