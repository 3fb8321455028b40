// The loop panel's operations.
#include "app/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "ui/decks/deckcontrols.h"

void Loopsc::Setloopcrossfade(double fade)
{
    // Stored even when no deck is attached or the deck is empty; only a loaded deck is told.
    Globals::loopcrossfade = fade;
    const platform::Ref<ppla> deck = pla.Get();
    if (deck && deck->HasContent())
        deck->player_loopcrossfade(fade);
}
