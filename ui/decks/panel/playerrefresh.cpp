// The deck player panel brought up to date with its deck, and the moves it
// makes on the deck's behalf: the periodic refresh, the rebinding refresh,
// the repeat icon, the timeline's release and the time display mode.
#include "ui/decks/panel/playercontainer.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/checked.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/displays/timelinesc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/decks/panel/repeaticonsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void PlayerContainer::timer()
{
    bm->timer();
    lpp->timer();
    if (mawra::SwitchDeckKeysv != l11) {
        l11 = mawra::SwitchDeckKeysv;
        keybsel->Draw(nullptr, false, false);
    }
    pla->timer();
}

void PlayerContainer::UpdatePlayer()
{
    Remaining->pla = pla;
    Elapsed->pla = pla;
    Timeline->pla = pla;
    RepeatIcon->pla = pla;
    const Ref<plit> entry = pla ? pla->TheItem : nullptr;
    if (entry) {
        Elapsed->ShowMS = Globals::isLongTimeval;
        Artist->Text(entry->Artist());
        Title->Text(entry->Title(0));
        Title->dragPlitItem = entry;
    } else {
        Artist->Text(QString());
        Title->Text(QString());
        Title->dragPlitItem = nullptr;
    }
    if (bm->labeli)
        bm->labeli->Draw(nullptr, false, false);
    Elapsed->Draw(nullptr, false, false);
    Remaining->Draw(nullptr, false, false);
    Timeline->Draw(nullptr, false, false);
    RepeatIcon->Draw(nullptr, false, false);
}

void PlayerContainer::UpdateRepeat() { RepeatIcon->Draw(nullptr, false, false); }

void PlayerContainer::Changetime(double seconds)
{
    platform::At(mawra::horizontalwave, index_for_events)->Position(seconds);
    const Ref<ppla> deck = mawra::GuiPlayer(index_for_events);
    deck->Position(!deck->IsPlaying(), false, 0, seconds);
}

void PlayerContainer::toggleElapsed()
{
    // The unset value -1 (or any other out-of-range value) starts the cycle
    // again at 0.
    const std::int64_t mode = Globals::isLongTimeval;
    Globals::isLongTimeval = mode >= 0 ? (mode + 1) % 3 : 0;
    UpdatePlayer();
}
