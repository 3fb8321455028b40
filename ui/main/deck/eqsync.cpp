// Bringing the two main decks' equalisers in line when the user links them:
// the treble, mid, bass and gain knobs of one mixer channel are copied onto
// the other channel.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

namespace {

bool plays(std::int64_t player)
{
    const Ref<ppla> deck = mawra::deckPlayer(player);
    return deck && deck->IsPlaying();
}

} // namespace

void maw::SyncEQsInitial()
{
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    // Channel 0 leads, except when only main player 1 plays: then that
    // channel leads, unless the automatic mix runs on player 1, where the
    // now-playing deck's channel stays the source.
    std::size_t source = 0;
    if (plays(1) && !plays(0) && !(Globals::mmoAS() && Globals::NowPlaying == 1))
        source = 1;
    const std::size_t target = 1 - source;
    for (const auto row : {&cfmixersc::trebleknob, &cfmixersc::midknob, &cfmixersc::bassknob, &cfmixersc::gainknob}) {
        const cfmixersc::Pair<knob38RA>& knobs = (*mixer).*row;
        knobs[target]->value(knobs[source]->value());
    }
}
