// The slow pass's play times: the now-playing panel's read-outs of the track
// that plays now and of the main playlist, and the main playlist's play
// clock, which stops once nothing has played for "manual counter reset"
// seconds and, in manual mixing, starts when a main deck plays. The track's
// time left, the count down to the next song, goes to the panel's own
// read-out before the next song's title and to the window's read-out.
#include "ui/main/scheduler/slowpassparts.h"

#include "base/common/timetext.h"
#include "base/settings/prefmo.h"
#include "model/bridge/audiomodule.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "ui/decks/readouts/timedisplayra.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/mixer/playingsonginfosc.h"

using platform::Ref;
using slowpass::present;

void maw::SlowTimer_PlayTimes()
{
    const Ref<playingsonginfosc> info = mawra::playingsonginfo;
    if (!present(*this, info) || !present(*this, remtimefield(0)) || !present(*this, mawra::sublist) ||
        !present(*this, mawra::sublist->listTimeAdd))
        return;
    const Ref<ppla> deckA = slowpass::mainDeck(*this, 0);
    const Ref<ppla> deckB = slowpass::mainDeck(*this, 1);
    if (!deckA || !deckB || !present(*this, AudioModule::nowp()))
        return;
    const Ref<tlistTimeAdd> times = mawra::sublist->listTimeAdd;

    const auto timeLeft = [&](const QString& digits) {
        remtimefield(0)->Digits(digits);
        if (info->remtimefield[0])
            info->remtimefield[0]->Digits(digits);
    };
    // Manual mixing has no track of the mix and no planned rest of the list.
    if (Globals::mmoMan()) {
        info->showremaining->Digits(QString());
        info->timefield[0]->Digits(QString());
        timeLeft(QString());
    } else {
        info->showremaining->Digits(Globals::FormTimeHMSDigit(times->TotalRemain()));
        info->timefield[0]->Digits(Globals::FormTimeHMSDigit(AudioModule::nowp()->playedPercSec(0, 1)));
        timeLeft(Globals::FormTimeHMSDigit(AudioModule::nowp()->playedPercSec(1, 1)));
    }
    info->showelapsed->Digits(Globals::FormTimeHMSDigit(times->TotalElaps()));

    // The clock stops (reads zero) once the tick counter, read afresh, is
    // more than the limit past the last time music was seen playing; the
    // stop repeats on every pass while nothing plays.
    const double limit = 60.0 * prefmo::manualcounterreset;
    const auto idleTooLong = [&] { return double(platform::Ticks() - displays.cloelt) > limit; };
    if (Globals::mmoAS()) {
        if (AudioModule::nowp()->IsPlaying())
            displays.cloelt = platform::Ticks();
        else if (idleTooLong())
            times->playStart = 0;
        return;
    }
    // Deck B is asked only when deck A does not play.
    if (deckA->IsPaused(false) && deckB->IsPaused(false)) {
        if (idleTooLong())
            times->playStart = 0;
        return;
    }
    // A main deck plays: the clock starts unless it runs already.
    times->playStartInit(0);
    displays.cloelt = platform::Ticks();
}
