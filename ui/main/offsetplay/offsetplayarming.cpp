// Arming the engine's offset play from the Offset Play view: pair 0 for the
// main decks, pair 1 for the transition-preview players. The waiting deck's
// start time and the trigger on the playing deck go over in samples, each at
// its own deck's rate, truncated toward zero; the engine starts the waiting
// player itself when the playing one passes the trigger.
#include "ui/main/maw.h"

#include "base/common/numbertext.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/thread.h"
#include "ui/registry/mawra.h"

#include <cmath>

using platform::Ref;

namespace {

ppla& armingDeck(std::int64_t index) { return platform::need(platform::At(mawra::pla, index), "main deck"); }

ppla& armingPreview(std::int64_t index)
{
    return platform::need(platform::At(mawra::transitionpreview, index), "transition preview player");
}

std::int64_t samples(double seconds, double rate) { return std::int64_t(std::trunc(seconds * rate)); }

// The pair's values from the main decks: the waiting deck's start, and the
// trigger on the other deck (-1 stays -1).
void arm(std::int64_t pair, std::int64_t deck, double position)
{
    ppla& waiting = armingDeck(deck);
    const std::int64_t start = samples(waiting.StartTime(0), waiting.samplerate);
    std::int64_t trigger = -1;
    if (position != -1) {
        ppla& playing = armingDeck(Globals::revin(deck));
        trigger = samples(position, playing.samplerate);
    }
    amo::SetOffsetPlayParametes(pair, deck, trigger, start);
}

} // namespace

bool maw::WaitForPreviewStop(const Ref<ppla>& player)
{
    const std::int64_t begin = platform::Ticks();
    while (!player->IsPaused(true)) {
        if (platform::Ticks() - begin >= offsetPlayStopWaitTicks)
            return false;
        platform::YieldToNextThread();
    }
    return true;
}

void maw::OffsetPlay_Changed(const Ref<OffsetPlaysc>&, std::int64_t deck, double position) { arm(0, deck, position); }

void maw::OffsetPlay_ChangedPreview(const Ref<OffsetPlaysc>&, std::int64_t deck, double position)
{
    if (armingPreview(0).IsPlaying() || armingPreview(1).IsPlaying()) {
        // The change is heard at once: the playing side stops, the waiting
        // side goes back to its start, and the preview runs again.
        const Ref<ppla> playing = platform::At(mawra::transitionpreview, 1 - deck);
        platform::need(playing, "transition preview player").Stop();
        WaitForPreviewStop(playing);
        const Ref<ppla> waiting = platform::At(mawra::transitionpreview, deck);
        platform::need(waiting, "preview player").Cue(false, 0, 0);
        WaitForPreviewStop(waiting);
        offsetplaypreviewbuttonaction(true);
    }
    arm(1, deck, position);
}
