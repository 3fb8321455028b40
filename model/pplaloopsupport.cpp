// Sending to the deck's engine players: the one in use, the play command and
// the numbered settings, each to every present player in index order.
#include "model/ppla.h"

#include "platform/softlib.h"

#include "vorta.h"

#include <cmath>

BC* ppla::phana()
{
    // HanUb is the last index, not a count: at 0 the single player is taken without asking whether
    // it is active.
    if (HanUb == 0)
        return phan(0);
    for (std::int64_t i = 0; i <= HanUb; ++i) {
        if (BC* player = phan(i); player && VORTA(BC_getIsActive)(player))
            return player;
    }
    // With no active player the first one stands in, and it may be null, so callers must check the
    // result.
    return phan(0);
}

void ppla::player_controls(std::int64_t mode, double position, double repeat, double fade)
{
    for (std::int64_t i = 0; i <= HanUb; ++i) {
        // Position and repeat are scaled to samples and lose their fraction: 1.5 at a samplerate
        // of 44100 becomes 66150.
        if (BC* player = phan(i))
            VORTA(player_controls)(player, int(mode), int(position * samplerate), int(repeat * samplerate),
                                   float(fade));
    }
}

void ppla::BC_Setfval(std::int64_t index, double value)
{
    for (std::int64_t i = 0; i <= HanUb; ++i) {
        if (BC* player = phan(i))
            VORTA(BC_setfval)(player, int(index), float(value));
    }
}

void ppla::BC_setIVal(std::int64_t setting, std::int64_t index, std::int64_t value)
{
    for (std::int64_t i = 0; i <= HanUb; ++i) {
        if (BC* player = phan(i))
            VORTA(BC_setIVal)(player, int(setting), int(index), int(value));
    }
}

bool ppla::DeckAB() const
{
    // These connectors rule the deck out whatever its indd; for the others 0 and 1 pass, 2 and
    // above fail.
    if (connector == QLatin1String("none") || connector == QLatin1String("deckalt") ||
        connector == QLatin1String("deckalt cue"))
        return false;
    return indd != 10 && indd != 11 && indd < 2;
}
