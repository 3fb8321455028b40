// Which deck state a deck uses: the loaded entry's own, made on the deck's
// first use of the entry, or the deck's default state while it holds none;
// and the deck's registration with that state, through which the state's
// setters reach it.
#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "platform/text.h"

using platform::Ref;

Ref<pplastate> ppla::PlayerState()
{
    const Ref<ppla> self = platform::Self(this);
    if (!TheItem) {
        if (DefaultPlayerState)
            DefaultPlayerState->ap[0] = self;
        return DefaultPlayerState;
    }
    const bool main = platform::TextEquals(connector, QStringLiteral("main"));
    if (!TheItem->PlayerState) {
        auto state = platform::New<pplastate>(self);
        TheItem->PlayerState = state;
        // The transition preview players start each new entry from a neutral
        // mixer, every other deck from its own current mixer.
        if (DefaultPlayerState)
            state->Copy(DefaultPlayerState, false, isTransitionPreview);
        // A new entry plays on at the deck's tempo, except where the user
        // asked for a fresh tempo, and on the main decks while they mix
        // automatically. A deck that was never constructed has no tempo
        // state to give.
        const bool automaticMain = main && Globals::MixModeValue == 2;
        if (!Globals::resetdecktempoval && !automaticMain && tempostate)
            state->Copytemporatepitch(tempostate, 2);
    }
    pplastate& state = *TheItem->PlayerState;
    if (indd == 0 || indd == 1) {
        if (main)
            state.ap[0] = self;
        state.ap[2] = self;
    } else {
        state.ap[1] = self;
    }
    return TheItem->PlayerState;
}
