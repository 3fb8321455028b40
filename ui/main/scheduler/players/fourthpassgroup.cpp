// The group of the slow pass that runs on every fourth pass: near a
// transition in the automatic modes, the crossfader goes to the middle and
// the deck that is not playing is cued to its entry's start, its lock
// ignored for that cue; the transition view, the transition-sample view and
// the offset-play panel learn the coming entry's start time; the artwork
// browser and the five further decks get their timers; then the first
// player event pumps.
#include "ui/main/scheduler/slowpassparts.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/main/scheduler/players/playerpumps.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;
using slowpass::present;

namespace {

// The main deck that is not the now-playing one, looked up afresh.
Ref<ppla> otherDeck(const maw& window)
{
    const Ref<ppla> deck = mawra::deckPlayer(Globals::otherdeck);
    if (!present(window, deck))
        return nullptr;
    return deck;
}

void approachTransition(const maw& window)
{
    if (!present(window, mawra::fadeview))
        return;
    mawra::fadeview->timer();
    if (!amo::IsCloseToTransition(nullptr))
        return;
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    if (present(window, mixer) && present(window, mixer->crossfaderslider) &&
        mixer->crossfaderslider->value() != 0.5)
        mixer->crossfaderslider->value(0.5);
    const Ref<ppla> deck = otherDeck(window);
    if (!deck || deck->IsCued || deck->IsPlaying())
        return;
    deck->BypassLock = true;
    deck->Cue(false, 0, 0);
    deck->BypassLock = false;
}

} // namespace

void maw::SlowTimer_FourthPassGroup()
{
    if (Globals::mmoAS())
        approachTransition(*this);
    if (const Ref<ppla> deck = otherDeck(*this); deck && deck->TheItem && present(*this, mawra::fadeview))
        mawra::fadeview->IsComingNextStartTimeChanged(deck->TheItem->StartTime(0, false));
    if (present(*this, Globals::Prefs) && Globals::Prefs->Int(QStringLiteral("transition sample"), 0) == 1 &&
        present(*this, smpmod::smpPlayViewp))
        smpmod::smpPlayViewp->hasStartChanged();
    if (present(*this, OffsetPlay))
        OffsetPlay->IsComingNextStartTimeChanged();
    if (present(*this, mawra::libraryarea) && present(*this, mawra::libraryarea->ArtworkBrowser))
        mawra::libraryarea->ArtworkBrowser->timer();
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview) {
        if (!present(*this, view) || !present(*this, view->pla) || !present(*this, view->placue))
            continue;
        view->pla->Cpp_playEvents();
        view->placue->Cpp_playEvents();
        view->timer();
    }
    playerpumps::FirstGroup(*this);
}
